// One soldier's turn: its special first, a camel rider's charge, then its normal attacks,
// which a soldier behind the lines makes only with a missile weapon.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/soldier.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

// The actor's side: the given unit in front of (or behind) a line of 10 vikings;
// the enemy: 200 vikings, more than any turn here can kill.
struct Turn {
    explicit Turn(std::unique_ptr<Unit> actor) {
        sides.Attacker(std::move(actor));
        sides.Attacker(MakeUnit("Line", 2, {{I_VIKING, 10}}));
        sides.Defender(MakeUnit("Host", 40, {{I_VIKING, 200}}));
        own = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
        enemy = std::make_unique<Army>(random, *sides.units[2], sides.defenders, T_PLAIN);
    }
    // The actor's turn in the army's round; returns the attacks made.
    int64_t Take(int round) {
        const int64_t before = battle.AttacksMade();
        // The actor is the only soldier of unit 1; the zones move it from round to round.
        int slot = 0;
        while (slot < own->Waiting() - 1 && own->SoldierAt(slot).unit.number != 1) ++slot;
        bool behind = false;
        Soldier& s = own->NextActor(slot, behind);
        EXPECT_EQ(s.unit.number, 1);
        battle.SoldierTurn(round, s, *own, *enemy, behind);
        own->EndRound();
        return battle.AttacksMade() - before;
    }
    Sides sides;
    RandomState random;
    Battle battle{random};
    std::unique_ptr<Army> own;
    std::unique_ptr<Army> enemy;
};

}  // namespace

TEST(SoldierTurn, AttacksEveryNthRoundCountTheArmysRounds) {
    struct Case {
        const char* name;
        std::unique_ptr<Unit> (*make)();
        std::vector<int> attacks;  // in the army's rounds 1 to 6
    };
    const Case cases[] = {
        {"crossbow, -2: rounds 1, 3, 5",
         [] { return MakeUnit("Xbow", 1, {{I_VIKING, 1}, {I_CROSSBOW, 1}}, {{S_CROSSBOW, 2}}); },
         {1, 0, 1, 0, 1, 0}},
        {"sword: every round",
         [] { return MakeUnit("Blade", 1, {{I_VIKING, 1}, {I_SWORD, 1}}); },
         {1, 1, 1, 1, 1, 1}},
        {"double bow at longbow 3: three a round",
         [] { return MakeUnit("Bow", 1, {{I_VIKING, 1}, {I_DOUBLE_BOW, 1}}, {{S_LONGBOW, 3}}); },
         {3, 3, 3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        Turn turn(c.make());
        for (int round = 1; round <= 6; ++round)
            EXPECT_EQ(turn.Take(round), c.attacks[static_cast<size_t>(round - 1)]) << c.name << " round " << round;
    }
}

TEST(SoldierTurn, BehindOnlyMissilesStrikeButTheSpecialStillDoes) {
    {
        auto unit = MakeUnit("Blade", 1, {{I_VIKING, 1}, {I_SWORD, 1}});
        unit->SetFlag(FLAG_BEHIND, true);
        Turn turn(std::move(unit));
        const RandomState before = turn.random;
        EXPECT_EQ(turn.Take(1), 0);
        EXPECT_TRUE(SameState(before, turn.random)) << "no draw at all";
    }
    {
        auto unit = MakeUnit("Bow", 1, {{I_VIKING, 1}, {I_LONGBOW, 1}}, {{S_LONGBOW, 1}});
        unit->SetFlag(FLAG_BEHIND, true);
        Turn turn(std::move(unit));
        EXPECT_EQ(turn.Take(1), 1);
    }
    {
        auto unit = MakeUnit("Mage", 1, {{I_LEADER, 1}, {I_SWORD, 1}});
        unit->SetFlag(FLAG_BEHIND, true);
        Turn turn(std::move(unit));
        Soldier& mage = turn.own->SoldierAt(turn.own->Total() - 1);
        mage.special = 1;
        mage.specialLevel = 1;
        const int64_t made = turn.Take(1);
        EXPECT_GE(made, 2) << "the fireball's attacks, and no sword blow";
        EXPECT_LE(made, 10);
        EXPECT_EQ(LinesOf(turn.battle.Lines()).size(), 1u);
    }
}

TEST(SoldierTurn, CamelRiderChargesFromTheFrontOnly) {
    struct Case {
        const char* name;
        bool behind;
        int64_t attacks;
    };
    // Front: the charge and one blow; behind: neither (a sword does not reach).
    const Case cases[] = {{"front", false, 2}, {"behind", true, 0}};
    for (const Case& c : cases) {
        auto unit = MakeUnit("Rider", 1, {{I_NOMAD, 1}, {I_CAMEL, 1}, {I_SWORD, 1}}, {{S_RIDING, 1}});
        unit->SetFlag(FLAG_BEHIND, c.behind);
        Turn turn(std::move(unit));
        ASSERT_EQ(turn.own->SoldierAt(c.behind ? turn.own->Total() - 1 : 0).mount, I_CAMEL) << c.name;
        EXPECT_EQ(turn.Take(1), c.attacks) << c.name;
    }
}

TEST(SoldierTurn, AFreeRoundCountsAsTheActingArmysFirstRound) {
    // A crossbowman (one shot in every second round of his army) whose army had the
    // free round shoots in it and then in the numbered rounds 2, 4, ...; the enemy
    // here never strikes back (attacks -1), so every attack made is his.
    Sides sides;
    sides.Attacker(MakeUnit("Xbow", 1, {{I_VIKING, 1}, {I_CROSSBOW, 1}}, {{S_CROSSBOW, 2}}));
    sides.Defender(MakeUnit("Host", 40, {{I_VIKING, 200}}));
    RandomState random;
    Battle battle(random);
    Army own(random, *sides.units[0], sides.attackers, T_PLAIN);
    Army enemy(random, *sides.units[1], sides.defenders, T_PLAIN);
    for (int slot = 0; slot < enemy.Total(); ++slot) enemy.SoldierAt(slot).attacks = -1;

    std::vector<int64_t> shots;
    battle.FreeRound(own, enemy);
    shots.push_back(battle.AttacksMade());
    for (int round = 1; round <= 4; ++round) {
        battle.Round(round, own, enemy);
        shots.push_back(battle.AttacksMade());
    }
    EXPECT_EQ(shots, (std::vector<int64_t>{1, 1, 2, 2, 3}));
}
