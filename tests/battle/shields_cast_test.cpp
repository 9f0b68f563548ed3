// Casting shields: one line per caster in slot order, a shield per caster for its whole
// army, and the force shield's melee bonus each time the army casts before its first round.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/soldier.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

struct ShieldField {
    ShieldField() {
        sides.Attacker(MakeUnit("Wall", 1, {{I_LEADER, 1}}));
        sides.Attacker(MakeUnit("Foot", 2, {{I_VIKING, 1}}));
        sides.Attacker(MakeUnit("Ward", 3, {{I_LEADER, 1}}));
        sides.Attacker(MakeUnit("Soul", 4, {{I_LEADER, 1}}));
        sides.Attacker(MakeUnit("Sky", 5, {{I_LEADER, 1}}));
        for (int i = 0; i < 20; ++i) sides.Defender(MakeUnit("Host", 40 + i, {{I_VIKING, 5}}));
        own = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
        enemy = std::make_unique<Army>(random, *sides.units[5], sides.defenders, T_PLAIN);
        Give(0, 8, 3);
        Give(2, 9, 2);
        Give(3, 10, 4);
        Give(4, 14, 1);
    }
    void Give(int slot, int special, int level) {
        own->SoldierAt(slot).special = special;
        own->SoldierAt(slot).specialLevel = level;
    }
    std::vector<std::pair<int, int>> Shields() const {
        std::vector<std::pair<int, int>> out;
        for (const Shield* s = own->Shields().First(); s; s = ShieldList::Next(s))
            out.emplace_back(s->attackKind, s->strength);
        return out;
    }
    Sides sides;
    RandomState random;
    Battle battle{random};
    std::unique_ptr<Army> own;
    std::unique_ptr<Army> enemy;
};

// The melee defense of the force shield caster, wherever the zones have moved him.
int WallDefense(Army& army) {
    for (int slot = 0; slot < army.Total(); ++slot)
        if (army.SoldierAt(slot).unit.number == 1) return army.SoldierAt(slot).defense[Melee];
    return -100;
}

}  // namespace

TEST(CastShields, OneLineAndOneShieldPerCasterInSlotOrder) {
    ShieldField f;
    const int melee = f.own->SoldierAt(0).defense[Melee];
    const RandomState before = f.random;
    f.battle.CastShields(*f.own);
    EXPECT_EQ(LinesOf(f.battle.Lines()), (std::vector<std::string>{
                                              "Wall (1) casts Force Shield.",
                                              "Ward (3) casts Energy Shield.",
                                              "Soul (4) casts Spirit Shield.",
                                              "Sky (5) casts Clear Skies.",
                                          }));
    EXPECT_EQ(f.Shields(), (std::vector<std::pair<int, int>>{{Melee, 3}, {Energy, 2}, {Spirit, 4}, {Weather, 1}}));
    EXPECT_EQ(f.own->SoldierAt(0).defense[Melee], melee + 3);
    EXPECT_TRUE(SameState(before, f.random)) << "casting draws nothing";
}

TEST(CastShields, ForceShieldBonusOnlyWhileTheArmyHasNotBegunARound) {
    ShieldField f;
    const int melee = f.own->SoldierAt(0).defense[Melee];
    f.battle.CastShields(*f.own);
    f.battle.CastShields(*f.own);
    EXPECT_EQ(f.own->SoldierAt(0).defense[Melee], melee + 6) << "twice at rounds 0";
    f.own->BeginRound();
    f.battle.CastShields(*f.own);
    EXPECT_EQ(f.own->SoldierAt(0).defense[Melee], melee + 6);
    EXPECT_EQ(f.own->Shields().Count(), 12) << "the shields themselves accumulate";
}

TEST(CastShields, TheDeadCastNothing) {
    ShieldField f;
    f.own->Kill(2);  // Ward
    f.battle.CastShields(*f.own);
    for (const std::string& line : LinesOf(f.battle.Lines())) EXPECT_EQ(line.find("Ward"), std::string::npos);
    EXPECT_EQ(f.own->Shields().Count(), 3);
}

TEST(CastShields, FreeRoundStartsShieldsAfreshAndTheSufferersForceShieldCountsTwice) {
    // The free round empties both lists and casts for both sides at rounds 0; the side
    // that suffered it casts at rounds 0 once more in round 1, the side that had it not.
    ShieldField f;
    ShieldField g;  // the same casters on the suffering side
    f.own->Shields().Append(new Shield(Energy, 9));
    g.own->Shields().Append(new Shield(Spirit, 9));
    const int melee = f.own->SoldierAt(0).defense[Melee];
    f.battle.FreeRound(*f.own, *g.own);
    EXPECT_EQ(f.Shields(), (std::vector<std::pair<int, int>>{{Melee, 3}, {Energy, 2}, {Spirit, 4}, {Weather, 1}}));
    EXPECT_EQ(g.Shields().size(), 4u);
    EXPECT_EQ(g.Shields()[0], (std::pair<int, int>{Melee, 3})) << "the old spirit shield is gone";
    f.battle.Round(1, *f.own, *g.own);
    EXPECT_EQ(WallDefense(*f.own), melee + 3);
    EXPECT_EQ(WallDefense(*g.own), melee + 6);
    const auto lines = LinesOf(f.battle.Lines());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Wall (1) gets a free round of attacks.");
    EXPECT_EQ(lines[1], "Wall (1) casts Force Shield.");
    EXPECT_EQ(lines[5], "Wall (1) casts Force Shield.") << "the other side's casters follow";
}
