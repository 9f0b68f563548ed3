/*
 * Compares sample rows of the race and monster tables cell by cell, then walks the item table and
 * counts how often each race or monster row is used. The counting tests depend on the kind bits
 * and sub-indexes of the items, so a change there can fail here though these two tables are
 * untouched. The last test fixes the numbers of the attack kinds against the number of defenses.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <string>

TEST(RaceTypes, LimitsAndSpecialSkills) {
    struct Case {
        const char* label;
        int row;
        int specialMax, defaultMax;
        // -1 marks an entry without a skill, as in the leader's four. The peasant row holds 0
        // instead, which is no such marker, and both its limits are 0.
        int skills[4];
    };
    const Case cases[] = {
        {"peasants learn nothing", 0, 0, 0, {0, 0, 0, 0}},
        {"leaders have no special skills", 1, 5, 5, {-1, -1, -1, -1}},
        {"viking", 2, 3, 2, {12, 22, 1, 15}},
        {"nomad", 6, 3, 2, {6, 24, 17, 7}},
        {"orc has one special skill", 17, 4, 1, {15, -1, -1, -1}},
        {"last row, dark elf", 18, 3, 2, {17, 15, 8, 9}},
    };
    for (const auto& c : cases) {
        const RaceType& r = RaceTypes[c.row];
        EXPECT_EQ(r.specialMax, c.specialMax) << c.label;
        EXPECT_EQ(r.defaultMax, c.defaultMax) << c.label;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.specialSkills[i], c.skills[i]) << c.label << " entry " << i;
    }
}

// Each race row is used by exactly the man item that names it.
TEST(RaceTypes, EveryRowBelongsToOneManItem) {
    // Counts items per race row, using subIndex directly as the index, so it must lie in 0 to
    // RACE_COUNT - 1. Demanding exactly 1 catches an unused row as well as one shared by two men.
    int users[RACE_COUNT] = {};
    for (const auto& t : ItemTypes)
        if (t.kind & KIND_MAN) ++users[t.subIndex];
    for (int row = 0; row < RACE_COUNT; ++row) EXPECT_EQ(users[row], 1) << "race row " << row;
    // The counts would still be right if two men swapped races, so the first and last rows are
    // pinned by name.
    EXPECT_EQ(ItemTypes[I_PEASANT].subIndex, 0);
    EXPECT_EQ(ItemTypes[I_DARK_ELF].subIndex, 18);
}

TEST(MonsterTypes, CellsOfKnownRows) {
    struct Case {
        const char* label;
        int row;
        const char* name;
        int v[15];  // attackSkill, six defenses, attacks, hits, tactics, special, level, stealth, silver, kinds
    };
    const Case cases[] = {
        {"first row", 0, "None", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, -1}},
        {"lions", 1, "Pride of Lions", {3, 3, 2, 0, 0, 2, 0, 2, 2, 3, -1, 0, 2, 100, -1}},
        {"dragon fire", 17, "Dragon", {6, 6, 6, 6, 6, 5, 0, 50, 50, 4, 2, 6, 0, 10000, 32}},
        {"demon has tactics -1 and special 0", 32, "Demon", {4, 4, 4, 4, 4, 3, 0, 10, 10, -1, 0, 0, 0, 1000, 2}},
        {"balrog", 33, "Balrog", {6, 6, 6, 6, 6, 5, 0, 200, 200, 5, 3, 6, 5, 50000, 32}},
        {"illusion", 35, "Illusion", {-5, -5, 0, 0, 0, -5, -5, 0, 0, 0, -1, 0, 5, 0, -1}},
        {"hydra hits differ from attacks", 37, "Hydra", {5, 5, 3, 0, 0, 0, 0, 30, 60, 1, 2, 3, 0, 7500, 32}},
        {"mind blast", 42, "Illyrthid", {0, 0, 5, 5, 5, 0, 0, 1, 20, 5, 6, 5, 0, 10000, 32}},
        {"last row", 47, "Ice Dragon", {4, 4, 4, 4, 4, 3, 1, 50, 50, 2, 2, 4, 0, 8000, 32}},
    };
    for (const auto& c : cases) {
        const MonsterType& m = MonsterTypes[c.row];
        EXPECT_EQ(std::string(m.name), c.name) << c.label;
        // Listed in the order of Case::v. The column in a failure message counts from 0 along this
        // list: 7 is attacks, 10 is special, 14 is spoilKinds.
        const int got[15] = {m.attackSkill,    m.defenseMelee,   m.defenseEnergy, m.defenseSpirit,
                             m.defenseWeather, m.defenseMounted, m.defenseMissile, m.attacks,
                             m.hits,           m.tactics,        m.special,        m.specialLevel,
                             m.stealth,        m.spoilSilver,    m.spoilKinds};
        for (int i = 0; i < 15; ++i) EXPECT_EQ(got[i], c.v[i]) << c.label << " column " << i;
    }
}

// None and Ice Dragon belong to no item; the ice dragon item fights with the Dragon row.
TEST(MonsterTypes, RowsWithoutItems) {
    int users[MONSTER_COUNT] = {};
    for (const auto& t : ItemTypes)
        if (t.kind & KIND_MONSTER) ++users[t.subIndex];
    EXPECT_EQ(users[M_NONE], 0);
    EXPECT_EQ(users[M_ICE_DRAGON], 0);
    // The dragon item and the ice dragon item in row 142 share this row; the nine illusions are
    // item rows 106 to 114.
    EXPECT_EQ(users[M_DRAGON], 2);
    EXPECT_EQ(users[M_ILLUSION], 9);
    // The bounds leave out None at row 0 and Ice Dragon at row 47, both checked above to have no
    // users.
    for (int row = 1; row < MONSTER_COUNT - 1; ++row)
        if (row != M_DRAGON && row != M_ILLUSION) { EXPECT_EQ(users[row], 1) << MonsterTypes[row].name; }
}

TEST(AttackKind, KindsAndDefenseSlots) {
    // Values 0 to 5 match the six defenses in number. Certain is 6, equal to DEFENSE_COUNT, so it
    // lies one past the last defense and cannot serve as an index into them.
    const int kinds[] = {Melee, Energy, Spirit, Weather, Mounted, Missile, Certain};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(kinds[i], i);
    EXPECT_EQ(DEFENSE_COUNT, 6);
}
