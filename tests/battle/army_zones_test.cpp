#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

enum class Zone { FrontWaiting, BehindWaiting, FrontActed, BehindActed, Dead };

// The zone a slot stands in, read from the army's bounds.
Zone ZoneOfSlot(const Army& army, int slot) {
    if (slot < army.Zones().FrontWaitingEnd()) return Zone::FrontWaiting;
    if (slot < army.Zones().Waiting()) return Zone::BehindWaiting;
    if (slot < army.Zones().FrontActedEnd()) return Zone::FrontActed;
    if (slot < army.Alive()) return Zone::BehindActed;
    return Zone::Dead;
}

// What every soldier should be, kept apart from the army's own bookkeeping.
struct Shadow {
    std::map<const Soldier*, Zone> zone;
    std::map<const Soldier*, int> hits;

    explicit Shadow(const Army& army) {
        for (int i = 0; i < army.Total(); ++i) {
            zone[&army.SoldierAt(i)] = ZoneOfSlot(army, i);
            hits[&army.SoldierAt(i)] = army.SoldierAt(i).hits;
        }
    }
    int Count(Zone z) const {
        int n = 0;
        for (const auto& [s, zz] : zone) n += zz == z;
        return n;
    }
};

// The bounds keep their order, every soldier stands in exactly one slot, and each stands
// in the zone the shadow expects.
void ExpectConsistent(const Army& army, const Shadow& shadow, const char* step) {
    ASSERT_LE(0, army.Zones().FrontWaitingEnd()) << step;
    ASSERT_LE(army.Zones().FrontWaitingEnd(), army.Zones().Waiting()) << step;
    ASSERT_LE(army.Zones().Waiting(), army.Zones().FrontActedEnd()) << step;
    ASSERT_LE(army.Zones().FrontActedEnd(), army.Alive()) << step;
    ASSERT_LE(army.Alive(), army.Total()) << step;
    std::set<const Soldier*> seen;
    for (int i = 0; i < army.Total(); ++i) {
        const Soldier* s = &army.SoldierAt(i);
        ASSERT_TRUE(seen.insert(s).second) << step << ": a soldier in two slots";
        ASSERT_TRUE(shadow.zone.count(s)) << step << ": a stranger in slot " << i;
        ASSERT_EQ(ZoneOfSlot(army, i), shadow.zone.at(s)) << step << ": slot " << i;
        ASSERT_EQ(s->hits, shadow.hits.at(s)) << step << ": slot " << i;
    }
    EXPECT_EQ(army.FrontCount(), shadow.Count(Zone::FrontWaiting) + shadow.Count(Zone::FrontActed)) << step;
    EXPECT_EQ(army.Waiting(), shadow.Count(Zone::FrontWaiting) + shadow.Count(Zone::BehindWaiting)) << step;
}

// A side of front men, invulnerable men, monsters of several hits, and men kept behind.
void FillMixedSide(Side& side, int scale) {
    side.Add(Guard({{I_VIKING, 3 * scale}, {I_SWORD, 2 * scale}}));
    side.Add(Guard({{I_ORC, 2 * scale}, {I_GRIZZLY_BEAR, scale}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    side.Add(Guard({{I_LEADER, scale}, {I_AMULET_OF_INVULNERABILITY, 1}}));
    side.Add(Guard({{I_TRENT, scale}}, {}, UNIT_MONSTER));
    side.Add(Guard({{I_NOMAD, 4 * scale}}, {}, UNIT_NORMAL, FLAG_BEHIND));
}

}  // namespace

// Long random runs of the four zone changes, checked against the shadow after every step.
TEST(ArmyZones, RandomOperationsKeepEveryZoneWhole) {
    for (int seed = 1; seed <= 40; ++seed) {
        Side side;
        FillMixedSide(side, 1 + seed % 3);
        RandomState random = FreshRandom();
        Army army(random, side.Leader(), side.locations, T_PLAIN);
        Shadow shadow(army);
        ExpectConsistent(army, shadow, "construction");
        std::mt19937 ops(static_cast<unsigned>(seed));
        for (int step = 0; step < 600 && !HasFatalFailure(); ++step) {
            switch (ops() % 4) {
            case 0: {  // one soldier acts
                if (army.Waiting() == 0) break;
                const int slot = static_cast<int>(ops() % static_cast<unsigned>(army.Waiting()));
                Soldier* expected = &army.SoldierAt(slot);
                const Zone was = shadow.zone[expected];
                bool behind = false;
                Soldier& actor = army.NextActor(slot, behind);
                ASSERT_EQ(&actor, expected);
                ASSERT_EQ(behind, was == Zone::BehindWaiting);
                shadow.zone[expected] = was == Zone::BehindWaiting ? Zone::BehindActed : Zone::FrontActed;
                ExpectConsistent(army, shadow, "NextActor");
                break;
            }
            case 1: {  // a hit on a living soldier
                if (army.Alive() == 0) break;
                const int slot = static_cast<int>(ops() % static_cast<unsigned>(army.Alive()));
                const Soldier* s = &army.SoldierAt(slot);
                if (!s->invulnerable && --shadow.hits[s] == 0) shadow.zone[s] = Zone::Dead;
                army.Kill(slot);
                ExpectConsistent(army, shadow, "Kill");
                break;
            }
            case 2: {  // a target is chosen; with nobody in front the behind line steps up
                if (shadow.Count(Zone::FrontWaiting) + shadow.Count(Zone::FrontActed) == 0) {
                    for (auto& [s, z] : shadow.zone) {
                        if (z == Zone::BehindWaiting) z = Zone::FrontWaiting;
                        if (z == Zone::BehindActed) z = Zone::FrontActed;
                    }
                }
                const int target = army.ChooseTarget(0);
                if (army.Alive() == 0) {
                    ASSERT_EQ(target, -1);
                } else {
                    ASSERT_GE(target, 0);
                    const Zone z = shadow.zone[&army.SoldierAt(target)];
                    ASSERT_TRUE(z == Zone::FrontWaiting || z == Zone::FrontActed) << "target behind the lines";
                }
                ExpectConsistent(army, shadow, "ChooseTarget");
                break;
            }
            case 3: {  // the round ends: all who have acted wait again, by their line
                // Slots up to the front acted bound become front waiting, the rest behind.
                for (auto& [s, z] : shadow.zone) {
                    if (z == Zone::FrontActed || z == Zone::BehindWaiting) z = Zone::FrontWaiting;
                    if (z == Zone::BehindActed) z = Zone::BehindWaiting;
                }
                army.EndRound();
                ExpectConsistent(army, shadow, "EndRound");
                break;
            }
            }
        }
    }
}

// The game's rounds: everybody acts once and is struck at random, then the round ends.
// Behind soldiers stay behind until the front is gone.
TEST(ArmyZones, FullRoundsKeepTheLines) {
    Side side;
    side.Add(Guard({{I_VIKING, 6}, {I_TRENT, 2}}));
    side.Add(Guard({{I_ORC, 4}, {I_AMULET_OF_INVULNERABILITY, 1}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    side.Add(Guard({{I_NOMAD, 5}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    RandomState random = FreshRandom();
    Army army(random, side.Leader(), side.locations, T_PLAIN);
    Shadow shadow(army);
    int mergedAt = -1;
    // The one invulnerable orc outlives everybody, so the rounds go on to the end.
    for (int round = 0; round < 200 && !HasFatalFailure(); ++round) {
        while (army.Waiting() > 0 && army.Alive() > 0) {
            bool behind = false;
            const int slot = static_cast<int>(RandomBelow(random, static_cast<uint32_t>(army.Waiting())));
            Soldier* s = &army.SoldierAt(slot);
            army.NextActor(slot, behind);
            shadow.zone[s] = behind ? Zone::BehindActed : Zone::FrontActed;
            if (shadow.Count(Zone::FrontWaiting) + shadow.Count(Zone::FrontActed) == 0) {
                for (auto& [x, z] : shadow.zone) {
                    if (z == Zone::BehindWaiting) z = Zone::FrontWaiting;
                    if (z == Zone::BehindActed) z = Zone::FrontActed;
                }
                if (mergedAt < 0) mergedAt = round;
            }
            const int t = army.ChooseTarget(0);
            ASSERT_GE(t, 0);
            const Soldier* victim = &army.SoldierAt(t);
            if (!victim->invulnerable && --shadow.hits[victim] == 0) shadow.zone[victim] = Zone::Dead;
            army.Kill(t);
            ExpectConsistent(army, shadow, "in the round");
        }
        for (auto& [s, z] : shadow.zone) {
            if (z == Zone::FrontActed) z = Zone::FrontWaiting;
            if (z == Zone::BehindActed) z = Zone::BehindWaiting;
        }
        army.EndRound();
        ExpectConsistent(army, shadow, "after the round");
    }
    EXPECT_GE(mergedAt, 1) << "the behind line should step up once the front has fallen";
    EXPECT_EQ(army.Alive(), 1);
}

TEST(ArmyConstruction, MonstersOfABehindUnitStandInFront) {
    Side side;
    Unit& unit = side.Add(Guard({{I_VIKING, 10}, {I_WOLF, 2}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    RandomState random = FreshRandom();
    Army army(random, unit, side.locations, T_PLAIN);
    ASSERT_EQ(army.Total(), 12);
    EXPECT_EQ(army.Zones().FrontWaitingEnd(), 2);
    EXPECT_EQ(army.Zones().Waiting(), 12);
    EXPECT_EQ(army.FrontCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(army.SoldierAt(i).race, I_WOLF) << i;
    for (int i = 2; i < 12; ++i) EXPECT_EQ(army.SoldierAt(i).race, I_VIKING) << i;
    // Only the wolves can be struck.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(army.SoldierAt(army.ChooseTarget(0)).race, I_WOLF);
    EXPECT_EQ(army.FrontCount(), 2);
}

// Front soldiers fill the array from the start in the order built, those behind from the
// end; every unit's casualties start at 0 and the best tactics counts.
TEST(ArmyConstruction, SlotsFollowTheOrderBuilt) {
    Side side;
    Unit& a = side.Add(Guard({{I_VIKING, 2}, {I_WOLF, 1}}, {{S_TACTICS, 2}}, UNIT_NORMAL, 0, 11));
    Unit& b = side.Add(Guard({{I_ORC, 2}}, {{S_TACTICS, 3}}, UNIT_NORMAL, FLAG_BEHIND, 12));
    Unit& c = side.Add(Guard({{I_NOMAD, 1}}, {}, UNIT_NORMAL, 0, 13));
    a.casualties = 4;
    b.casualties = 7;
    RandomState random = FreshRandom();
    Army army(random, a, side.locations, T_PLAIN);
    ASSERT_EQ(army.Total(), 6);
    const Unit* expected[] = {&a, &a, &a, &c, &b, &b};
    const int races[] = {I_VIKING, I_VIKING, I_WOLF, I_NOMAD, I_ORC, I_ORC};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(&army.SoldierAt(i).unit, expected[i]) << i;
        EXPECT_EQ(army.SoldierAt(i).race, races[i]) << i;
    }
    EXPECT_EQ(army.Zones().FrontWaitingEnd(), 4);
    EXPECT_EQ(army.Tactics(), 3);
    EXPECT_EQ(a.casualties, 0);
    EXPECT_EQ(b.casualties, 0);
    EXPECT_EQ(army.Rounds(), 0);
    EXPECT_EQ(army.Shields().Count(), 0);
    EXPECT_EQ(&army.Leader(), &a);
}

TEST(ArmyConstruction, AnArmyAllBehindFightsInFront) {
    Side side;
    Unit& unit = side.Add(Guard({{I_VIKING, 5}, {I_SWORD, 5}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    RandomState random = FreshRandom();
    Army army(random, unit, side.locations, T_PLAIN);
    EXPECT_EQ(army.FrontCount(), 5);
    EXPECT_EQ(army.Zones().FrontWaitingEnd(), 5);
    bool behind = false;
    army.NextActor(0, behind);
    EXPECT_FALSE(behind) << "acts as a front soldier, so any weapon may strike";
}

// When the last front soldier dies, the next target search brings the behind line to
// the front for the rest of the battle.
TEST(ArmyZones, LastFrontDeathMergesTheBehindLine) {
    Side side;
    Unit& front = side.Add(Guard({{I_VIKING, 1}}));
    side.Add(Guard({{I_ORC, 3}}, {}, UNIT_NORMAL, FLAG_BEHIND));
    RandomState random = FreshRandom();
    Army army(random, front, side.locations, T_PLAIN);
    bool behind = false;
    army.NextActor(2, behind);  // one behind soldier has acted
    ASSERT_TRUE(behind);
    army.Kill(0);
    EXPECT_EQ(army.FrontCount(), 0);
    EXPECT_EQ(army.Alive(), 3);
    const int t = army.ChooseTarget(0);
    ASSERT_GE(t, 0);
    EXPECT_EQ(army.SoldierAt(t).race, I_ORC);
    EXPECT_EQ(army.FrontCount(), 3);
    EXPECT_EQ(army.Zones().FrontWaitingEnd(), army.Zones().Waiting());
    EXPECT_EQ(army.Zones().FrontActedEnd(), army.Alive());
    army.EndRound();
    EXPECT_EQ(army.FrontCount(), 3) << "the merge is for good";
    army.NextActor(0, behind);
    EXPECT_EQ(behind, 0);
}

TEST(ArmyRouting, FewerThanHalfAliveIsRouted) {
    struct Case { const char* name; int size; int dead; bool routed; };
    const Case cases[] = {
        {"1 alive", 1, 0, false}, {"1 dead", 1, 1, true},
        {"2, 1 dead", 2, 1, false}, {"2, both dead", 2, 2, true},
        {"7, 4 alive", 7, 3, false}, {"7, 3 alive", 7, 4, true},
    };
    for (const Case& c : cases) {
        Side side;
        Unit& unit = side.Add(Guard({{I_VIKING, c.size}}));
        RandomState random = FreshRandom();
        Army army(random, unit, side.locations, T_PLAIN);
        for (int i = 0; i < c.dead; ++i) army.Kill(0);
        EXPECT_EQ(army.Alive(), c.size - c.dead) << c.name;
        EXPECT_EQ(army.IsRouted(), c.routed) << c.name;
        EXPECT_EQ(unit.casualties, c.dead) << c.name;
    }
}

// A side whose units hold nobody: no soldier, routed from the start, no target and no draw.
TEST(ArmyConstruction, AnArmyOfNobody) {
    Side side;
    Unit& unit = side.Add(Guard({{I_SWORD, 3}}));
    RandomState random = FreshRandom();
    Army army(random, unit, side.locations, T_PLAIN);
    EXPECT_EQ(army.Total(), 0);
    EXPECT_TRUE(army.IsRouted());
    EXPECT_EQ(army.ChooseTarget(0), -1);
    EXPECT_EQ(army.Attack(0, 5, Melee, 3, 0, 0, 0, 0), 0);
    EXPECT_EQ(Used(random), 0);
    army.EndRound();
    EXPECT_EQ(army.Waiting(), 0);
}
