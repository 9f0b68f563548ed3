// What the losers lose: the share of their goods that matches the share of their people
// who died, half of it to the spoils; and the treasure of a slain wild monster.

#include <gtest/gtest.h>


#include "battle/spoil_list.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

/// The generator after n draws, so that one set-up meets different dice.
RandomState After(int n) {
    RandomState random;
    // The values are thrown away and only the advance counts: After(0) is a fresh generator,
    // After(3) the same one three draws later.
    for (int i = 0; i < n; ++i) RandomBelow(random, 2);
    return random;
}

}  // namespace

TEST(TakeSpoils, LossMatchesTheDeadShareRoundedAtRandom) {
    struct Case {
        const char* name;
        int people;  // left after the battle
        int dead;
        int goods;
    };
    const Case cases[] = {
        {"8 men lost 2 of 10 swords: 2.5", 6, 2, 10},
        {"all dead: everything lost", 0, 5, 7},
        {"nobody dead: nothing lost", 4, 0, 9},
        {"one of three dead, one sword", 2, 1, 1},
    };
    for (const Case& c : cases) {
        // people counts the survivors, so the share lost is dead / (people + dead). With 2 dead, 6
        // left and 10 swords that is 20 / 8: low is 2 and high is (20 + 7) / 8 = 3. Where the
        // division is even, as in 35 / 5, both are 7 and no roll can change the loss.
        const int64_t exact = static_cast<int64_t>(c.dead) * c.goods;
        const int low = static_cast<int>(exact / (c.people + c.dead));
        const int high = static_cast<int>((exact + c.people + c.dead - 1) / (c.people + c.dead));
        for (int dice = 0; dice < 8; ++dice) {
            Sides sides;
            Unit& unit = sides.Defender(MakeUnit("Camp", 2000, {{I_VIKING, c.people}, {I_SWORD, c.goods}}));
            unit.casualties = c.dead;
            RandomState random = After(dice);
            // Copied before the battle draws, so that replay can give the same numbers again
            // below.
            RandomState replay = random;
            Battle battle(random);
            SpoilList spoils;
            battle.TakeSpoils(sides.defenders, spoils);

            const int lost = c.goods - unit.GetItem(I_SWORD);
            EXPECT_TRUE(lost == low || lost == high) << c.name << " dice " << dice << ": lost " << lost;
            const int spoil = spoils.GetNum(I_SWORD);
            // An even loss halves exactly; a loss of 3 gives 1 or 2.
            EXPECT_TRUE(spoil == lost / 2 || spoil == (lost + 1) / 2) << c.name << " dice " << dice;
            EXPECT_EQ(unit.GetItem(I_VIKING), c.people) << c.name << ": people are not goods";
            // The share draw, then the half's coin: two draws per kind of goods.
            const int64_t roll = RandomBelow(replay, static_cast<uint32_t>(c.people + c.dead));
            // A roll below the divisor, added before dividing, rounds up as often as the fraction
            // says: (20 + roll) / 8 is 2 for rolls 0 to 3 and 3 for rolls 4 to 7.
            EXPECT_EQ(lost, (roll + exact) / (c.people + c.dead)) << c.name << " dice " << dice;
            const int64_t coin = RandomBelow(replay, 2);
            EXPECT_EQ(spoil, (lost + coin) / 2) << c.name << " dice " << dice;
            // Two draws and no more, also when nobody died and the loss is 0; a draw left out
            // would shift all later dice.
            EXPECT_TRUE(SameState(replay, random)) << c.name;
        }
    }
}

TEST(TakeSpoils, AUnitWithNeitherPeopleNorDeadLosesNothing) {
    Sides sides;
    // With no people and no casualties the share's divisor is 0, so this unit must be passed over
    // without a draw, and the camp after it still handled.
    Unit& empty = sides.Defender(MakeUnit("Empty", 2000, {{I_SWORD, 5}, {I_SILVER, 100}}));
    Unit& camp = sides.Defender(MakeUnit("Camp", 2001, {{I_VIKING, 1}, {I_SILVER, 10}}));
    camp.casualties = 1;
    RandomState random;
    Battle battle(random);
    SpoilList spoils;
    const RandomState before = random;
    battle.TakeSpoils(sides.defenders, spoils);
    EXPECT_EQ(empty.GetItem(I_SWORD), 5);
    EXPECT_EQ(empty.GetItem(I_SILVER), 100);
    EXPECT_EQ(DrawsBetween(before, random), 2) << "only the camp's silver draws";
    // One of two died, so (10 + roll) / 2 is 5 for either roll.
    EXPECT_GE(camp.GetItem(I_SILVER), 5);
}

TEST(AddMonsterSpoils, SilverThenOneTreasureOfTheMonstersKinds) {
    struct Case {
        const char* name;
        int race;
        int draws;       // silver, kind coin, pick, worth, odd piece
        int kinds;       // the treasure's kind bits, 0 for none
    };
    const Case cases[] = {
        {"wolves: silver only", I_WOLF, 1, 0},
        {"illusion: no silver scale, nothing", I_ILLUSION_WOLF, 0, 0},
        {"skeleton: normal goods or trade goods", I_SKELETON, 5, KIND_NORMAL | KIND_TRADE},
        {"undead: advanced goods", I_UNDEAD, 4, KIND_ADVANCED},
        {"lich: magic items", I_LICH, 4, KIND_MAGIC},
    };
    for (const Case& c : cases) {
        for (int dice = 0; dice < 6; ++dice) {
            Sides sides;
            sides.Attacker(MakeUnit("Lair", 50, {{c.race, 1}}, {}, UNIT_MONSTER));
            RandomState random = After(dice);
            Army army(random, *sides.units[0], sides.attackers, T_PLAIN);
            SpoilList spoils;
            // Taken after the army is built, so that only the draws of AddMonsterSpoils are
            // counted.
            const RandomState before = random;
            army.AddMonsterSpoils(spoils, c.race);
            EXPECT_EQ(DrawsBetween(before, random), c.draws) << c.name;
            const MonsterType& m = MonsterTypes[ItemTypes[c.race].subIndex];
            // A scale of 0 leaves a limit of 1, which allows no silver at all.
            EXPECT_LT(spoils.GetNum(I_SILVER), std::max(1, m.spoilSilver)) << c.name;
            for (const SpoilList::Entry& item : spoils) {
                // The silver roll is separate from the treasure and not held to its kinds. For the
                // wolves kinds is 0, so an entry other than silver fails the check below.
                if (item.type == I_SILVER && !(c.kinds & KIND_NORMAL)) continue;
                const ItemType& t = ItemTypes[item.type];
                EXPECT_TRUE(t.kind & c.kinds) << c.name << ": " << t.name;
                EXPECT_FALSE(t.kind & KIND_SPECIAL) << c.name << ": " << t.name;
                // worth below 2 x silver, plus less than one price, in whole pieces
                if (item.type != I_SILVER) {
                    // With a scale of 50 and a price of 30, for example, (99 + 29) / 30 allows at
                    // most 4 pieces.
                    EXPECT_LE(item.num, (2 * m.spoilSilver - 1 + t.basePrice - 1) / t.basePrice) << c.name;
                }
            }
        }
    }
}
