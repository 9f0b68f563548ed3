// Each attack special strikes only its own targets and writes its own line; N in the
// line counts the attacks that struck home.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/soldier.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

// Hits taken by every soldier of the army together: what the strikes of one special
// took away. Nobody here is invulnerable, so every wound that struck home costs a hit.
int HitsLeft(Army& army) {
    // The sum is of the hits still left, so a caller takes it before and after a cast and
    // subtracts. It runs over Total(), not Alive(), so that the dead stay in both sums.
    int hits = 0;
    for (int slot = 0; slot < army.Total(); ++slot) hits += army.SoldierAt(slot).hits;
    return hits;
}

// HasEffect tests a mask, so passing ~0 counts the soldiers under any effect at all.
int WithEffect(Army& army, int effect) {
    int n = 0;
    for (int slot = 0; slot < army.Total(); ++slot)
        if (army.SoldierAt(slot).HasEffect(effect)) ++n;
    return n;
}

// A caster of unit "Caster (7)" against a mixed enemy: 30 vikings, 6 wolves,
// 6 skeletons, 6 imps and 6 illusory wolves, all of one hit except as the tables say.
struct Duel {
    // The sides are filled first because the armies are built from their units: units[0] is the
    // caster and units[1] the host. The special is written into the finished soldier, so the
    // leader need not be a mage and a test can use any number, even one that names no special.
    explicit Duel(int special, int level) {
        sides.Attacker(MakeUnit("Caster", 7, {{I_LEADER, 1}}));
        sides.Defender(MakeUnit("Host", 40,
                                {{I_VIKING, 30}, {I_WOLF, 6}, {I_SKELETON, 6}, {I_IMP, 6}, {I_ILLUSION_WOLF, 6}}));
        caster = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
        enemy = std::make_unique<Army>(random, *sides.units[1], sides.defenders, T_PLAIN);
        Soldier& s = caster->SoldierAt(0);
        s.special = special;
        s.specialLevel = level;
    }
    // Lines pile up in the battle, so the last one belongs to this cast. The placeholder keeps a
    // silent cast apart from every real line and avoids calling back() on an empty list.
    std::string Cast() {
        battle.SpecialAttack(caster->SoldierAt(0), *enemy);
        const auto lines = LinesOf(battle.Lines());
        return lines.empty() ? std::string("<no line>") : lines.back();
    }
    Sides sides;
    // The order of the members matters: random is initialised before the battle that is built on
    // it, and the armies, declared last, are destroyed before the sides they were built from.
    RandomState random;
    Battle battle{random};
    std::unique_ptr<Army> caster;
    std::unique_ptr<Army> enemy;
};

// An empty list matches no race, so a row that spares nobody skips the checks on single soldiers.
bool RaceIn(int race, const std::vector<int>& races) {
    for (int r : races)
        if (r == race) return true;
    return false;
}

}  // namespace

TEST(SpecialAttack, StrikeLinesCountTheStrikesOnValidTargetsOnly) {
    // What N counts: wounds (hits taken) or the effect newly given.
    enum Counts { Wounds, Frightened, Hampered };
    struct Case {
        const char* name;
        int special;
        int level;
        Counts counts;
        std::vector<int> spared;  // races that must come through untouched
        const char* before;       // the line is "Caster (7)" + before + N + after
        const char* after;
    };
    // The spared races define the targets: dispelling reaches only the illusory wolves, banishing
    // only the skeletons or only the imps, and fear only the vikings. The earthquake spares all
    // five, so its line must report 0.
    const Case cases[] = {
        {"fireball", 1, 2, Wounds, {}, " shoots a Fireball, killing ", "."},
        {"dragon fire", 2, 2, Wounds, {}, " breathes Fire, killing ", "."},
        {"hellfire", 3, 1, Wounds, {}, " blasts the enemy with Hellfire, killing ", "."},
        {"fear spares monsters", 4, 2, Frightened, {I_WOLF, I_SKELETON, I_IMP, I_ILLUSION_WOLF},
         " strikes fear into the hearts of ", " men."},
        {"lightning", 5, 1, Wounds, {}, " unleashes a mighty lightning strike, killing ", "."},
        {"mind blast", 6, 1, Wounds, {}, " mind blasts ", " to death."},
        {"earthquake strikes nobody", 7, 3, Wounds, {I_VIKING, I_WOLF, I_SKELETON, I_IMP, I_ILLUSION_WOLF},
         " invokes a mighty Earthquake, killing ", "."},
        {"dispel illusions", 11, 1, Wounds, {I_VIKING, I_WOLF, I_SKELETON, I_IMP},
         " casts Dispel Illusions, dispelling ", " illusions."},
        {"storm", 12, 1, Hampered, {}, " summons a terrible storm, reducing the effectiveness of ", " troops."},
        {"tornado", 13, 1, Wounds, {}, " summons a wild tornado, killing ", "."},
        {"black wind spares undead and demons", 15, 1, Wounds, {I_SKELETON, I_IMP},
         " summons the black wind, killing ", "."},
        {"banish undead", 16, 1, Wounds, {I_VIKING, I_WOLF, I_IMP, I_ILLUSION_WOLF},
         " casts Banish Undead, banishing ", " undead."},
        {"banish demons", 17, 1, Wounds, {I_VIKING, I_WOLF, I_SKELETON, I_ILLUSION_WOLF},
         " casts Banish Demons, banishing ", " demons."},
    };
    for (const Case& c : cases) {
        Duel duel(c.special, c.level);
        const int hitsBefore = HitsLeft(*duel.enemy);
        const std::string line = duel.Cast();
        // The number printed is checked against the state of the army, not against a fixed figure:
        // if the hits fall from 54 to 50, the line must say 4. Fear and storm take no hits, so for
        // them the soldiers carrying the effect are counted instead.
        int n = hitsBefore - HitsLeft(*duel.enemy);
        if (c.counts == Frightened) n = WithEffect(*duel.enemy, SoldierEffect::Frightened);
        if (c.counts == Hampered) n = WithEffect(*duel.enemy, SoldierEffect::Hampered);
        EXPECT_EQ(line, std::string("Caster (7)") + c.before + std::to_string(n) + c.after) << c.name;
        // Without this check a special that did nothing would pass by printing 0. The earthquake
        // is left out because 0 is its right answer here.
        if (c.special != 7) {
            EXPECT_GT(n, 0) << c.name << ": a strike this strong should land";
        }
        for (int slot = 0; slot < duel.enemy->Total(); ++slot) {
            const Soldier& s = duel.enemy->SoldierAt(slot);
            if (!RaceIn(s.race, c.spared)) continue;
            EXPECT_EQ(s.effects, 0) << c.name << ": slot " << slot;
            // This is the number of hits a soldier starts with: a monster's from its table but at
            // least 1, since illusion rows hold 0, and 1 for a man. Equality means that he was not
            // wounded.
            EXPECT_EQ(s.hits, ItemTypes[s.race].kind & KIND_MONSTER
                                  ? std::max(1, MonsterTypes[ItemTypes[s.race].subIndex].hits)
                                  : 1)
                << c.name << ": slot " << slot;
        }
    }
}

TEST(SpecialAttack, DeflectedSpecialsWriteTheirDeflectionLine) {
    struct Case {
        const char* name;
        int special;
        int shieldKind;
        const char* line;
    };
    // Energy shields stop the fire specials, spirit shields stop fear, mind blast and black wind,
    // and weather shields stop storm and tornado. Each line is compared whole, because the wording
    // differs from one special to another.
    const Case cases[] = {
        {"fireball", 1, Energy, "Caster (7) shoots a Fireball, but it is deflected."},
        {"dragon fire", 2, Energy, "Caster (7) breathes Fire, but it is deflected."},
        {"hellfire", 3, Energy, "Caster (7) blasts the enemy with Hellfire, but it is deflected."},
        {"fear", 4, Spirit, "Caster (7) attempts to strike fear into the enemy, but the spell is deflected."},
        {"mind blast", 6, Spirit, "Caster (7) attempts to blast the minds of the enemy, but the spell is deflected."},
        {"storm", 12, Weather, "Caster (7) summons a terrible storm, but it is deflected."},
        {"tornado", 13, Weather, "Caster (7) summons a wild tornado, but it is deflected."},
        {"black wind", 15, Spirit, "Caster (7) attempts to summon the black wind, but the spell is deflected."},
    };
    for (const Case& c : cases) {
        Duel duel(c.special, 1);
        // Level 1 against strength 20: the spell loses with odds of 1 to 2^19.
        duel.enemy->Shields().Append(new Shield(c.shieldKind, 20));
        // A deflected special must leave no trace but its line: no hits lost, no effect given and
        // the shield still up.
        const int hitsBefore = HitsLeft(*duel.enemy);
        EXPECT_EQ(duel.Cast(), c.line) << c.name;
        EXPECT_EQ(HitsLeft(*duel.enemy), hitsBefore) << c.name;
        EXPECT_EQ(WithEffect(*duel.enemy, ~0), 0) << c.name;
        EXPECT_EQ(duel.enemy->Shields().Count(), 1) << c.name << ": a deflecting shield stands";
    }
}

TEST(SpecialAttack, CertainAndMeleeSpecialsPassEveryShield) {
    // One strong shield of each kind is raised, so whichever kind a special might answer to, level
    // 1 would almost surely lose to it. A line without "deflected" and four shields left show that
    // these specials neither stop at a shield nor break one.
    for (int special : {7, 11, 16, 17}) {
        Duel duel(special, 1);
        for (int kind : {Melee, Energy, Spirit, Weather}) duel.enemy->Shields().Append(new Shield(kind, 20));
        EXPECT_EQ(duel.Cast().find("deflected"), std::string::npos) << special;
        EXPECT_EQ(duel.enemy->Shields().Count(), 4) << special;
    }
}

TEST(SpecialAttack, ShieldBreaksOnlyUnderAWoundThatGetsThrough) {
    struct Case {
        const char* name;
        int special;
        int shieldKind;
        int shieldsLeft;
    };
    // Level 30 against strength 1: the spell gets through with odds of 2^29 to 1.
    const Case cases[] = {
        {"fireball breaks an energy shield", 1, Energy, 0},
        {"mind blast breaks a spirit shield", 6, Spirit, 0},
        {"tornado breaks clear skies", 13, Weather, 0},
        {"fear leaves a spirit shield standing", 4, Spirit, 1},
        {"storm leaves clear skies standing", 12, Weather, 1},
    };
    // Each army starts with one shield, so 0 left means it broke. All five specials get through;
    // the difference is that fear and storm give an effect instead of a wound.
    for (const Case& c : cases) {
        Duel duel(c.special, 30);
        duel.enemy->Shields().Append(new Shield(c.shieldKind, 1));
        const std::string line = duel.Cast();
        EXPECT_EQ(line.find("deflected"), std::string::npos) << c.name << ": " << line;
        EXPECT_EQ(duel.enemy->Shields().Count(), c.shieldsLeft) << c.name;
    }
}

TEST(SpecialAttack, LightningIsDeflectedOnlyWhenBothHalvesAre) {
    {
        // Lightning strikes once as weather and once as energy, so it takes a shield of each kind
        // to stop it completely.
        Duel duel(5, 1);
        duel.enemy->Shields().Append(new Shield(Weather, 20));
        duel.enemy->Shields().Append(new Shield(Energy, 20));
        EXPECT_EQ(duel.Cast(), "Caster (7) unleashes a mighty lightning strike, but it is deflected.");
        EXPECT_EQ(LinesOf(duel.battle.Lines()).size(), 1u) << "one line for both halves";
    }
    {
        // The weather half is deflected; the line shows what the energy half struck.
        Duel duel(5, 1);
        // Only the weather half meets a shield. The energy half goes through, so the line must
        // give its count and not mention the deflection.
        duel.enemy->Shields().Append(new Shield(Weather, 20));
        const int hitsBefore = HitsLeft(*duel.enemy);
        const std::string line = duel.Cast();
        const int struck = hitsBefore - HitsLeft(*duel.enemy);
        EXPECT_GT(struck, 0);
        EXPECT_EQ(line, "Caster (7) unleashes a mighty lightning strike, killing " + std::to_string(struck) + ".");
        EXPECT_EQ(duel.enemy->Shields().Count(), 1) << "the weather shield deflected and stands";
    }
}

TEST(SpecialAttack, DrawsCountsFirstThenTheAttack) {
    // An earthquake of level 3 draws its count (two draws below 150), then every one
    // of its attacks tries 10 targets in vain: 2 + 10 x count draws in all.
    Duel duel(7, 3);
    // The copy must be made after the armies are built and before the cast, so that it starts from
    // the very state the cast will use.
    RandomState replay = duel.random;
    duel.Cast();
    // The count lies between 0 + 2 + 0 = 2 and 149 + 2 + 149 = 300. The compiler may evaluate the
    // two calls in either order, but both draw below 150, so the sum is the same.
    const int count = static_cast<int>(RandomBelow(replay, 150)) + 2 + static_cast<int>(RandomBelow(replay, 150));
    // Only the number of draws matters here, so the values are thrown away. With a count of 100
    // this makes 1000 draws on top of the first two.
    for (int i = 0; i < 10 * count; ++i) RandomBelow(replay, 1);
    EXPECT_TRUE(SameState(replay, duel.random));
    // An attack counts as made even if it found no target.
    EXPECT_EQ(duel.battle.AttacksMade(), count);
}

TEST(SpecialAttack, ShieldsAndNoSpecialWriteNothing) {
    // 8, 9, 10 and 14 are the shield specials, which CastShields handles; -1 is no special, and 0,
    // 18 and 1000 lie outside the numbers in use. All of them must return before the first draw,
    // or the rolls that follow in a battle would change.
    for (int special : {-1, 0, 8, 9, 10, 14, 18, 1000}) {
        Duel duel(special, 3);
        RandomState before = duel.random;
        EXPECT_EQ(duel.Cast(), "<no line>") << special;
        EXPECT_TRUE(SameState(before, duel.random)) << special << ": no draw";
    }
}
