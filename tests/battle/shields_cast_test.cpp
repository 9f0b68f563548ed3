// Casting shields: one line per caster in slot order, a shield per caster for its whole
// army, and the force shield's melee bonus each time the army casts before its first round.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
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
        own->Refresh(slot);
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

namespace {

// Casters built as mages with their combat spells, as a battle builds them, beside a man
// and a fire mage without a shield.
struct MageField {
    explicit MageField(BattleText text) : battle(random, text) {
        for (auto [name, number, spell, level] : {std::tuple{"Wall", 1, S_FORCE_SHIELD, 3},
                                                  {"Pyro", 2, S_FIRE, 2},
                                                  {"Ward", 3, S_ENERGY_SHIELD, 2},
                                                  {"Soul", 4, S_SPIRIT_SHIELD, 4},
                                                  {"Sky", 5, S_CLEAR_SKIES, 1}}) {
            auto mage = MakeUnit(name, number, {{I_LEADER, 1}}, {}, UNIT_MAGE);
            mage->skills.SetDays(spell, DaysForLevel(level));
            mage->combatSpell = spell;
            sides.Attacker(std::move(mage));
            if (number == 2) sides.Attacker(MakeUnit("Foot", 6, {{I_VIKING, 3}}));
        }
        sides.Defender(MakeUnit("Host", 40, {{I_VIKING, 5}}));
        own = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
    }
    // Gives the first man of Foot (6) a spirit shield after the army was built.
    void GiveFootAShield() {
        for (int slot = 0; slot < own->Alive(); ++slot) {
            Soldier& s = own->SoldierAt(slot);
            if (s.unit.number != 6) continue;
            s.special = 10;
            s.specialLevel = 5;
            own->Refresh(slot);
            return;
        }
    }
    void KillUnit(int number) {
        for (int slot = 0; slot < own->Alive(); ++slot)
            if (own->SoldierAt(slot).unit.number == number) own->Kill(slot);
    }
    // The shields raised, in no particular order.
    std::vector<std::pair<int, int>> SortedShields() const {
        std::vector<std::pair<int, int>> out;
        for (const Shield* s = own->Shields().First(); s; s = ShieldList::Next(s))
            out.emplace_back(s->attackKind, s->strength);
        std::sort(out.begin(), out.end());
        return out;
    }
    Sides sides;
    RandomState random;
    Battle battle;
    std::unique_ptr<Army> own;
};

}  // namespace

TEST(CastShields, WithoutTheTextTheSameShieldsAreRaised) {
    // Without its text the battle casts from the soldiers built with a special rather
    // than from the slots: the shields, the force shield's bonus and the draws (none)
    // must be those of the battle with its text, dead casters and all.
    struct Case {
        const char* name;
        std::vector<int> killed;  // unit numbers of casters dead before the casting
        int castings;             // castings in a row
        bool begun;               // the army begins a round before the last casting
        std::vector<std::pair<int, int>> shields;
        bool given = false;  // a man is given a shield after the army was built
    };
    const Case cases[] = {
        {"every caster", {}, 1, false, {{Melee, 3}, {Energy, 2}, {Spirit, 4}, {Weather, 1}}},
        {"the dead cast nothing", {3, 1}, 1, false, {{Spirit, 4}, {Weather, 1}}},
        {"twice before the first round", {}, 2, false,
         {{Melee, 3}, {Melee, 3}, {Energy, 2}, {Energy, 2}, {Spirit, 4}, {Spirit, 4}, {Weather, 1}, {Weather, 1}}},
        {"after the first round", {4}, 2, true, {{Melee, 3}, {Melee, 3}, {Energy, 2}, {Energy, 2}, {Weather, 1}, {Weather, 1}}},
        {"a shield given after building", {1}, 1, false, {{Energy, 2}, {Spirit, 4}, {Spirit, 5}, {Weather, 1}}, true},
    };
    for (const Case& c : cases) {
        MageField kept(BattleText::Kept);
        MageField skipped(BattleText::Skipped);
        for (MageField* f : {&kept, &skipped}) {
            if (c.given) f->GiveFootAShield();
            for (int number : c.killed) f->KillUnit(number);
            for (int i = 0; i < c.castings; ++i) {
                if (c.begun && i == c.castings - 1) f->own->BeginRound();
                f->battle.CastShields(*f->own);
            }
        }
        EXPECT_EQ(kept.SortedShields(), c.shields) << c.name;
        EXPECT_EQ(skipped.SortedShields(), c.shields) << c.name;
        EXPECT_EQ(WallDefense(*skipped.own), WallDefense(*kept.own)) << c.name;
        for (int slot = 0; slot < skipped.own->Alive(); ++slot) {
            const SoldierRecord& record = skipped.own->RecordAt(slot);
            EXPECT_EQ(record, SoldierRecord::Of(skipped.own->SoldierAt(slot), record.index))
                << c.name << ": the force shield's caster is refreshed";
        }
        EXPECT_TRUE(SameState(kept.random, skipped.random)) << c.name;
        EXPECT_EQ(skipped.battle.Lines().Count(), 0) << c.name;
    }
}

TEST(CastShields, AnArmyWithMoreCastersThanItNotesCastsFromEverySlot) {
    // Beyond what the army notes, with the text and without it, every living caster casts.
    constexpr int casters = SpecialSoldiers::MOST + 20;
    for (const BattleText text : {BattleText::Kept, BattleText::Skipped}) {
        Sides sides;
        auto choir = MakeUnit("Choir", 7, {{I_LEADER, casters}}, {}, UNIT_MAGE);
        choir->skills.SetDays(S_ENERGY_SHIELD, DaysForLevel(2) * casters);
        choir->combatSpell = S_ENERGY_SHIELD;
        sides.Attacker(std::move(choir));
        sides.Defender(MakeUnit("Host", 40, {{I_VIKING, 5}}));
        RandomState random;
        Battle battle(random, text);
        Army own(random, *sides.units[0], sides.attackers, T_PLAIN);
        ASSERT_FALSE(own.Specials().Complete());
        own.Kill(0);
        battle.CastShields(own);
        EXPECT_EQ(own.Shields().Count(), casters - 1);
        EXPECT_EQ(battle.Lines().Count(), text == BattleText::Kept ? casters - 1 : 0);
    }
}
