/*
 * Checks the skill table: sample cells, prerequisite lists, the set of combat spells and the named
 * row constants. A skill refers to its prerequisites by their row in this same table, so moving a
 * row also means renumbering the lists that mention it. Some tests compare chosen rows with
 * literal values, while others loop over the whole table to hold a rule for each skill.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <string>

TEST(SkillTypes, CellsOfKnownRows) {
    struct Case {
        const char* label;
        int row;
        const char* name;
        const char* abbr;
        // flags is compared as a whole, so force must be exactly SKILL_MAGIC | SKILL_BASE, 0x1 +
        // 0x8 = 0x9. special is -1 in the sample rows that are no combat spell.
        int flags, special;
    };
    const Case cases[] = {
        {"first row", 0, "mining", "MINI", 0, -1},
        {"fighting skill", 14, "tactics", "TACT", SKILL_FIGHTING, -1},
        {"crossbow", 17, "crossbow", "XBOW", SKILL_FIGHTING, -1},
        {"base of magic", 25, "force", "FORC", SKILL_MAGIC | SKILL_BASE, -1},
        {"combat spell", 28, "fire", "FIRE", SKILL_MAGIC | SKILL_COMBAT_SPELL, 1},
        {"magic, no spell", 33, "magical healing", "MHEA", SKILL_MAGIC, -1},
        {"black wind", 54, "summon black wind", "SBLA", SKILL_MAGIC | SKILL_COMBAT_SPELL, 15},
        {"abbreviation TRUE", 67, "true seeing", "TRUE", SKILL_MAGIC, -1},
        {"last row", 83, "construct portal", "CPOR", SKILL_MAGIC, -1},
    };
    for (const auto& c : cases) {
        const SkillType& s = SkillTypes[c.row];
        EXPECT_EQ(std::string(s.name), c.name) << c.label;
        EXPECT_EQ(std::string(s.abbr), c.abbr) << c.label;
        EXPECT_EQ(s.flags, c.flags) << c.label;
        EXPECT_EQ(s.special, c.special) << c.label;
    }
    // The values are not consecutive, 0x4 is not among these four, so they must not be renumbered
    // as a plain sequence.
    EXPECT_EQ(SKILL_MAGIC, 0x1);
    EXPECT_EQ(SKILL_COMBAT_SPELL, 0x2);
    EXPECT_EQ(SKILL_BASE, 0x8);
    EXPECT_EQ(SKILL_FIGHTING, 0x10);
}

TEST(SkillTypes, Prerequisites) {
    struct Case {
        const char* label;
        int row;
        // Unused entries are spelled out as {-1, 0}, so the level of an empty entry is checked
        // too.
        SkillPrereq want[SKILL_PREREQ_COUNT];
    };
    const Case cases[] = {
        {"none", 0, {{-1, 0}, {-1, 0}, {-1, 0}}},
        {"one", 48, {{47, 3}, {-1, 0}, {-1, 0}}},
        {"spirit shield keeps its order", 32, {{27, 1}, {25, 1}, {-1, 0}}},
        {"teleportation", 36, {{34, 1}, {35, 3}, {-1, 0}}},
        {"artifact lore", 69, {{25, 1}, {26, 1}, {27, 1}}},
        {"engrave runes of warding", 79, {{69, 3}, {31, 3}, {32, 3}}},
        {"last row", 83, {{69, 3}, {37, 3}, {-1, 0}}},
    };
    // Entries are compared position by position, so order counts: spirit shield names skill 27
    // before 25, and a sorted list would fail.
    for (const auto& c : cases)
        for (int i = 0; i < SKILL_PREREQ_COUNT; ++i) {
            EXPECT_EQ(SkillTypes[c.row].prereqs[i].skill, c.want[i].skill) << c.label << " entry " << i;
            EXPECT_EQ(SkillTypes[c.row].prereqs[i].level, c.want[i].level) << c.label << " entry " << i;
        }
}

// Lists end at the first -1 with no gap, and every skill named is a row of the table.
TEST(SkillTypes, PrerequisiteListsHaveNoGaps) {
    for (const auto& s : SkillTypes) {
        // Starts afresh for each skill. A list such as {-1, 0}, {25, 1} sets it at the first entry
        // and fails at the second; a full list of three, as artifact lore has, never sets it.
        bool ended = false;
        for (const auto& p : s.prereqs) {
            if (p.skill == -1) ended = true;
            else {
                EXPECT_FALSE(ended) << s.name;
                EXPECT_TRUE(ValidSkill(p.skill)) << s.name;
            }
        }
    }
}

TEST(SkillTypes, FourteenCombatSpellsWithTheirSpecials) {
    // Pairs of skill row and special. The specials do not follow the row order, row 43 has 5 and
    // row 44 has 14, so they cannot be worked out from the row.
    const int spells[][2] = {{28, 1},  {29, 7},  {30, 8},  {31, 9},  {32, 10}, {41, 12}, {42, 13},
                             {43, 5},  {44, 14}, {53, 4},  {54, 15}, {55, 16}, {60, 17}, {68, 11}};
    // The count closes the list: the 14 pairs name 14 different rows, each checked below to carry
    // the flag, so a total of 14 leaves no room for a spell that is not listed. Adding a spell
    // means changing both the pairs and this number.
    int found = 0;
    for (int row = 0; row < SKILL_COUNT; ++row)
        if (SkillTypes[row].flags & SKILL_COMBAT_SPELL) ++found;
    EXPECT_EQ(found, 14);
    for (const auto& s : spells) {
        EXPECT_TRUE(SkillTypes[s[0]].flags & SKILL_COMBAT_SPELL) << SkillTypes[s[0]].name;
        EXPECT_EQ(SkillTypes[s[0]].special, s[1]) << SkillTypes[s[0]].name;
    }
}

TEST(SkillTypes, NamedRowsAreTheRulesRows) {
    struct Named {
        int constant;
        int row;
        const char* name;
    };
    const Named named[] = {
        {S_MINING, 0, "mining"},
        {S_BUILDING, 11, "building"},
        {S_SHIPBUILDING, 12, "shipbuilding"},
        {S_ENTERTAINMENT, 13, "entertainment"},
        {S_TACTICS, 14, "tactics"},
        {S_COMBAT, 15, "combat"},
        {S_RIDING, 16, "riding"},
        {S_CROSSBOW, 17, "crossbow"},
        {S_LONGBOW, 18, "longbow"},
        {S_STEALTH, 19, "stealth"},
        {S_OBSERVATION, 20, "observation"},
        {S_HEALING, 21, "healing"},
        {S_MAGICAL_HEALING, 33, "magical healing"},
        {S_PHANTASMAL_ENTERTAINMENT, 62, "phantasmal entertainment"},
        {S_TRUE_SEEING, 67, "true seeing"},
        {S_CONSTRUCT_PORTAL, 83, "construct portal"},
    };
    for (const auto& n : named) {
        // The constant is held against a literal row and the row against its name, so a constant
        // and its row moving together still fail.
        EXPECT_EQ(n.constant, n.row) << n.name;
        EXPECT_EQ(std::string(SkillTypes[n.row].name), n.name) << n.name;
    }
}
