#include <gtest/gtest.h>

#include <vector>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

constexpr int FEAR = 4;
constexpr int EARTHQUAKE = 7;

// A defending side of one unit and its army, drawing from a generator of known state.
struct Defenders {
    explicit Defenders(std::unique_ptr<Unit> unit, int terrain = T_PLAIN)
        : side(terrain), random(FreshRandom()) {
        side.Add(std::move(unit));
        army = std::make_unique<Army>(random, side.Leader(), side.locations, terrain);
    }
    std::vector<int> ShieldStrengths() const {
        std::vector<int> out;
        for (const Shield* s = army->Shields().First(); s; s = ShieldList::Next(s)) out.push_back(s->strength);
        return out;
    }

    Side side;
    RandomState random;
    std::unique_ptr<Army> army;
};

}  // namespace

// The strongest shield of the attack's kind is met first; a wound that gets through breaks
// it, an effect or a missile does not; a failed contest deflects everything.
TEST(ArmyAttack, MagicMeetsTheStrongestShield) {
    struct Raised { int kind; int strength; };
    struct Case {
        const char* name;
        std::vector<Raised> shields;
        int kind, level, effect;
        std::initializer_list<uint32_t> words;
        int result, draws;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"level 5 shield met and broken", {{Energy, 3}, {Energy, 5}}, Energy, 5, 0, {0, 0, 0}, 1, 3, {3}},
        {"then the level 3 one", {{Energy, 3}}, Energy, 1, 0, {0, 0, 0}, 1, 3, {}},
        {"deflected: no target drawn", {{Energy, 3}, {Energy, 5}}, Energy, 5, 0, {1}, -1, 1, {3, 5}},
        {"fear gets through and leaves it", {{Spirit, 3}}, Spirit, 3, SoldierEffect::Frightened, {0, 0, 0}, 1, 3, {3}},
        {"storm leaves clear skies", {{Weather, 2}}, Weather, 2, SoldierEffect::Hampered, {0, 0, 0}, 1, 3, {2}},
        {"other kinds' shields ignored", {{Spirit, 9}, {Weather, 9}, {Melee, 9}}, Energy, 1, 0, {0, 0}, 1, 2, {9, 9, 9}},
        {"a missile never breaks a shield", {{Missile, 1}}, Missile, 3, 0, {0, 0, 0}, 1, 3, {1}},
        {"melee ignores a force shield", {{Melee, 50}}, Melee, 0, 0, {0, 0}, 1, 2, {50}},
        {"a charge is never deflected", {{Mounted, 50}}, Mounted, 0, 0, {0, 0}, 1, 2, {50}},
        {"certain is never deflected", {{Certain, 50}, {Energy, 50}}, Certain, 0, 0, {0}, 1, 1, {50, 50}},
    };
    for (const Case& c : cases) {
        Defenders d(Guard({{I_VIKING, 3}}));
        for (const Raised& s : c.shields) d.army->Shields().Append(new Shield(s.kind, s.strength));
        d.random = FreshRandom();
        Script(d.random, c.words);
        const uint32_t before = d.random.count;
        EXPECT_EQ(d.army->Attack(0, 1, c.kind, c.level, WEAPON_NO_COIN, 5, c.effect, 0), c.result) << c.name;
        EXPECT_EQ(static_cast<int>(before - d.random.count), c.draws) << c.name;
        EXPECT_EQ(d.ShieldStrengths(), c.left) << c.name;
        EXPECT_EQ(d.army->Alive(), c.result == 1 && c.effect == 0 ? 2 : 3) << c.name;
    }
}

TEST(ArmyAttack, AmongEqualShieldsTheEarliestBreaks) {
    Defenders d(Guard({{I_VIKING, 3}}));
    auto* first = new Shield(Energy, 4);
    auto* second = new Shield(Energy, 4);
    d.army->Shields().Append(first);
    d.army->Shields().Append(second);
    Script(d.random, {0, 0, 0});
    EXPECT_EQ(d.army->Attack(1, 1, Energy, 4, WEAPON_NO_COIN, 5, 0, 0), 1);
    ASSERT_EQ(d.army->Shields().Count(), 1);
    EXPECT_EQ(d.army->Shields().First(), second);
}

// Nobody fights inside a building, so an earthquake never finds anyone: ten target draws
// per attack, and nothing struck.
TEST(ArmyAttack, EarthquakeStrikesNobody) {
    Defenders d(Guard({{I_VIKING, 5}}));
    EXPECT_EQ(d.army->Attack(EARTHQUAKE, 4, Melee, 3, WEAPON_NO_COIN, 5, 0, 0), 0);
    EXPECT_EQ(Used(d.random), 40);
    EXPECT_EQ(d.army->Alive(), 5);
}

// Fear finds only men who are not yet afraid; monsters never.
TEST(ArmyAttack, FearNeverStrikesMonsters) {
    Defenders d(Guard({{I_VIKING, 3}, {I_WOLF, 2}}));
    EXPECT_EQ(d.army->Attack(FEAR, 60, Spirit, 40, WEAPON_NO_COIN, 5, SoldierEffect::Frightened, 0), 3);
    for (int i = 0; i < d.army->Total(); ++i) {
        const Soldier& s = d.army->SoldierAt(i);
        if (s.race == I_WOLF) {
            EXPECT_FALSE(s.HasEffect(SoldierEffect::Frightened)) << i;
        } else {
            EXPECT_TRUE(s.HasEffect(SoldierEffect::Frightened)) << i;
            EXPECT_EQ(s.attack, -2) << i;
            EXPECT_EQ(s.defense[Melee], -2) << i;
            EXPECT_EQ(s.defense[Mounted], -2) << i;
        }
    }
    // Everybody who can be frightened is: every attack spends its ten tries in vain.
    d.random = FreshRandom();
    EXPECT_EQ(d.army->Attack(FEAR, 5, Spirit, 40, WEAPON_NO_COIN, 5, SoldierEffect::Frightened, 0), 0);
    EXPECT_EQ(Used(d.random), 50);
    EXPECT_EQ(d.army->Alive(), 5);
}

// A strike counts when it lands, whether or not anybody dies of it.
TEST(ArmyAttack, StrikesThatKillNobodyStillCount) {
    Defenders amulet(Guard({{I_LEADER, 1}, {I_AMULET_OF_INVULNERABILITY, 1}}));
    EXPECT_EQ(amulet.army->Attack(0, 3, Certain, 0, WEAPON_NO_COIN, 5, 0, 0), 3);
    EXPECT_EQ(amulet.army->Alive(), 1);
    EXPECT_EQ(amulet.army->SoldierAt(0).hits, 1);
    EXPECT_EQ(amulet.side.Leader().casualties, 0);
    EXPECT_EQ(Used(amulet.random), 3) << "one target draw each, no armour to roll";

    Defenders trees(Guard({{I_TRENT, 1}}, {}, UNIT_MONSTER));
    ASSERT_EQ(trees.army->SoldierAt(0).hits, 10);
    EXPECT_EQ(trees.army->Attack(0, 9, Certain, 0, WEAPON_NO_COIN, 5, 0, 0), 9);
    EXPECT_EQ(trees.army->Alive(), 1);
    EXPECT_EQ(trees.army->Attack(0, 1, Certain, 0, WEAPON_NO_COIN, 5, 0, 0), 1);
    EXPECT_EQ(trees.army->Alive(), 0);
    EXPECT_EQ(trees.side.Leader().casualties, 1);
    const int used = Used(trees.random);
    EXPECT_EQ(trees.army->Attack(0, 2, Certain, 0, WEAPON_NO_COIN, 5, 0, 0), 0);
    EXPECT_EQ(Used(trees.random), used) << "nobody left: no draw";
}

// A normal blow first tosses a coin, then contests the levels: against an equal defense it
// lands one time in four. Then the armour rolls.
TEST(ArmyAttack, CoinThenContestThenArmour) {
    struct Case { const char* name; std::initializer_list<uint32_t> words; int struck; int draws; };
    const Case unarmoured[] = {
        {"coin lost", {0, 1}, 0, 2},
        {"coin lost, contest would win", {0, 1, 0}, 0, 2},
        {"coin won, contest lost", {0, 0, 1}, 0, 3},
        {"coin won, contest won", {0, 0, 0}, 1, 3},
    };
    for (const Case& c : unarmoured) {
        Defenders d(Guard({{I_VIKING, 1}}));
        Script(d.random, c.words);
        const uint32_t before = d.random.count;
        EXPECT_EQ(d.army->Attack(0, 1, Melee, 0, 0, 0, 0, 0), c.struck) << c.name;
        EXPECT_EQ(static_cast<int>(before - d.random.count), c.draws) << c.name;
    }
    // Chain armour stops half of the class 0 blows: a draw below 100 under 50.
    const Case chain[] = {
        {"armour saves", {0, 0, 0, 49}, 0, 4},
        {"armour fails", {0, 0, 0, 50}, 1, 4},
    };
    for (const Case& c : chain) {
        Defenders d(Guard({{I_VIKING, 1}, {I_CHAIN_ARMOR, 1}}));
        Script(d.random, c.words);
        const uint32_t before = d.random.count;
        EXPECT_EQ(d.army->Attack(0, 1, Melee, 0, 0, 0, 0, 0), c.struck) << c.name;
        EXPECT_EQ(static_cast<int>(before - d.random.count), c.draws) << c.name;
        EXPECT_EQ(d.army->Alive(), 1 - c.struck) << c.name;
    }
    // Chain armour has no chance against class 4: no armour draw.
    Defenders d(Guard({{I_VIKING, 1}, {I_CHAIN_ARMOR, 1}}));
    Script(d.random, {0, 0, 0});
    EXPECT_EQ(d.army->Attack(0, 1, Missile, 9, 0, 4, 0, 0), 1);
    EXPECT_EQ(d.random.count, 0u) << "target, coin and contest only";
}

// Reach, piercing and the bonus against riders change the levels of one contest. The
// words are chosen where the changed and the unchanged contest disagree.
TEST(ArmyAttack, ReachPiercingAndRiders) {
    enum Target { Unarmed, Skilled, Rider };
    struct Case { const char* name; Target target; int kind; int flags; int bonus; uint32_t word; int struck; };
    const Case cases[] = {
        {"equal reach, 1/2 lost at word 1", Unarmed, Melee, 0, 0, 1, 0},
        {"long reach adds a level: 2/3", Unarmed, Melee, WEAPON_LONG, 0, 1, 1},
        {"short reach adds to defense: 1/3", Unarmed, Melee, WEAPON_SHORT, 0, 2, 0},
        {"combat 2 defends at 2: 1/5", Skilled, Melee, 0, 0, 2, 0},
        {"piercing takes the 2 away", Skilled, Melee, WEAPON_PIERCING, 0, 2, 1},
        {"piercing keeps a negative defense", Unarmed, Energy, WEAPON_PIERCING, 0, 3, 1},
        {"a rider defends at 1: 1/3", Rider, Melee, 0, 0, 2, 0},
        {"the bonus against riders", Rider, Melee, 0, 3, 2, 1},
        {"the bonus is for riders only", Unarmed, Melee, 0, 3, 1, 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Unit> unit;
        if (c.target == Unarmed) unit = Guard({{I_VIKING, 1}});
        if (c.target == Skilled) unit = Guard({{I_VIKING, 1}}, {{S_COMBAT, 2}});
        if (c.target == Rider) unit = Guard({{I_VIKING, 1}, {I_HORSE, 1}}, {{S_RIDING, 1}});
        Defenders d(std::move(unit));
        Script(d.random, {0, c.word});
        EXPECT_EQ(d.army->Attack(0, 1, c.kind, 0, c.flags | WEAPON_NO_COIN, 5, 0, c.bonus), c.struck) << c.name;
    }
}

// An effect the target already has does not land and does not count; a camel's charge on
// a soldier without a horse counts but changes nothing.
TEST(ArmyAttack, EffectsLandOnce) {
    Defenders d(Guard({{I_VIKING, 1}}));
    EXPECT_EQ(d.army->Attack(0, 1, Certain, 0, WEAPON_NO_COIN, 5, SoldierEffect::Hampered, 0), 1);
    EXPECT_EQ(d.army->SoldierAt(0).attack, -2);
    EXPECT_EQ(d.army->Attack(0, 1, Certain, 0, WEAPON_NO_COIN, 5, SoldierEffect::Hampered, 0), 0);
    EXPECT_EQ(d.army->SoldierAt(0).attack, -2);
    EXPECT_EQ(d.army->Attack(0, 1, Certain, 0, WEAPON_NO_COIN, 5, SoldierEffect::Spooked, 0), 1);
    EXPECT_FALSE(d.army->SoldierAt(0).HasEffect(SoldierEffect::Spooked));
    EXPECT_EQ(d.army->Alive(), 1);
}

// The specials that choose their victims, by the races they may strike.
TEST(ArmyAttack, SpecialTargets) {
    Defenders d(Guard({{I_VIKING, 1}, {I_WOLF, 1}, {I_ILLUSION_WOLF, 1}, {I_SKELETON, 1}, {I_IMP, 1}}));
    ASSERT_EQ(d.army->Total(), 5);
    struct Case { const char* name; int special; bool viking, wolf, illusion, skeleton, imp; };
    const Case cases[] = {
        {"normal", 0, true, true, true, true, true},
        {"fireball", 1, true, true, true, true, true},
        {"fear", 4, true, false, false, false, false},
        {"earthquake", 7, false, false, false, false, false},
        {"dispel illusions", 11, false, false, true, false, false},
        {"storm", 12, true, true, true, true, true},
        {"black wind", 15, true, true, true, false, false},
        {"banish undead", 16, false, false, false, true, false},
        {"banish demons", 17, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        const bool expected[] = {c.viking, c.wolf, c.illusion, c.skeleton, c.imp};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(d.army->IsValidTarget(c.special, i), expected[i]) << c.name << " " << i;
    }
}
