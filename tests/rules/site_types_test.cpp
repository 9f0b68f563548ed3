/*
 * Checks the tables behind places, namely objects and terrain, together with the healing levels
 * and a few single rule values. Objects refer to other tables by row: buildSkill to the skills and
 * lairMonster to the items, so reordering either of those breaks the expectations here. Terrain
 * and healing are short enough to be compared whole.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <string>

TEST(ObjectTypes, CellsOfKnownRows) {
    struct Case {
        const char* label;
        int row;
        const char* name;
        // -1 means none in buildSkill and lairMonster. 0 is a real skill row, mining, which is why
        // the mine reads 0. lairMonster is an item row, not a monster row: 139 would be far
        // outside the 48 monsters.
        int buildSkill, canEnter, lairMonster;
    };
    const Case cases[] = {
        {"no building", 0, "None", -1, 1, -1},
        {"a ship", 1, "Longboat", 12, 1, -1},
        {"a building", 7, "Citadel", 11, 1, -1},
        {"shaft", 8, "Shaft", -1, 1, -1},
        {"first lair", 9, "Lair", -1, 0, 72},
        {"runes of warding", 16, "Magical Fortress", 11, 1, -1},
        {"mine", 17, "Mine", 0, 1, -1},
        {"apostrophe", 23, "Magician's Tower", -1, 0, 139},
        {"second lair", 26, "Lair", -1, 0, 137},
        {"last row", 29, "Bog", -1, 0, 132},
    };
    for (const auto& c : cases) {
        const ObjectType& o = ObjectTypes[c.row];
        EXPECT_EQ(std::string(o.name), c.name) << c.label;
        EXPECT_EQ(o.buildSkill, c.buildSkill) << c.label;
        EXPECT_EQ(o.canEnter, c.canEnter) << c.label;
        EXPECT_EQ(o.lairMonster, c.lairMonster) << c.label;
    }
    EXPECT_EQ(O_NONE, 0);
    EXPECT_EQ(O_TOWER, 4);
    EXPECT_EQ(O_CITADEL, 7);
    EXPECT_EQ(O_SHAFT, 8);
    EXPECT_EQ(O_LAIR, 9);
    EXPECT_EQ(O_MAGICAL_FORTRESS, 16);
    EXPECT_EQ(O_LAIR_ILLYRTHID, 26);
}

// A site is closed exactly when a monster lives there.
TEST(ObjectTypes, LairsAreClosedAndHoldMonsters) {
    for (const auto& o : ObjectTypes) {
        // Comparing the two conditions checks both directions: a closed site without a monster
        // fails, and so does an open one with a monster.
        EXPECT_EQ(o.canEnter == 0, o.lairMonster != -1) << o.name;
        // The -1 must be ruled out first, because lairMonster is used as an index into ItemTypes.
        if (o.lairMonster != -1) { EXPECT_TRUE(ItemTypes[o.lairMonster].kind & KIND_MONSTER) << o.name; }
    }
}

TEST(TerrainTypes, AllRows) {
    const char* names[TERRAIN_COUNT] = {"ocean",  "plain",  "forest", "mountain", "swamp",   "jungle",
                                        "desert", "tundra", "cavern", "underforest", "tunnels", "nexus"};
    const int both = TERRAIN_RIDE | TERRAIN_FLY;
    // Matched to names by position. Ocean and tunnels allow neither; elsewhere flying is allowed,
    // and riding never comes without it.
    const int flags[TERRAIN_COUNT] = {0, both, TERRAIN_FLY, TERRAIN_FLY, TERRAIN_FLY, TERRAIN_FLY,
                                      both, both, TERRAIN_FLY, TERRAIN_FLY, 0, both};
    for (int row = 0; row < TERRAIN_COUNT; ++row) {
        EXPECT_EQ(std::string(TerrainTypes[row].name), names[row]) << "row " << row;
        EXPECT_EQ(TerrainTypes[row].flags, flags[row]) << names[row];
    }
    EXPECT_EQ(TERRAIN_RIDE, 0x1);
    EXPECT_EQ(TERRAIN_FLY, 0x2);
    EXPECT_EQ(T_OCEAN, 0);
    EXPECT_EQ(T_TUNNELS, 10);
    EXPECT_EQ(T_NEXUS, 11);
}

TEST(HealTable, AllLevels) {
    // The level is the index, so level 0, without any healing, needs its own zero entry. Level 3,
    // for example, is 25 patients at a chance of 75.
    const int patients[HEAL_LEVEL_COUNT] = {0, 10, 15, 25, 60, 100};
    const int chance[HEAL_LEVEL_COUNT] = {0, 50, 60, 75, 80, 90};
    for (int level = 0; level < HEAL_LEVEL_COUNT; ++level) {
        EXPECT_EQ(HealTable[level].patients, patients[level]) << "level " << level;
        EXPECT_EQ(HealTable[level].chance, chance[level]) << "level " << level;
    }
}

TEST(RuleConstants, TheThreeRules) {
    EXPECT_EQ(RuleConstants.herbHealsPerLevel, 5);
    EXPECT_EQ(RuleConstants.nonLeaderOneSkill, 1);
    EXPECT_EQ(RuleConstants.magicAnyRace, 0);
}
