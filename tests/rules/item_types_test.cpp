/*
 * Pins the item table to known contents, so that an edit that shifts a row, changes a kind bit or
 * breaks a cross-reference fails here. Selected rows are compared cell by cell, while loops over
 * ITEM_COUNT check rules for the whole table: naming, capacities, which rows are men or monsters,
 * and sub-indexes. The row numbers are written out as literals and separately matched to the named
 * constants, so inserting a row in the middle shows up in several tests at once.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One expected row of ItemTypes. The label appears only in failure messages; row is the index that
// is looked up.
struct ItemCase {
    const char* label;
    int row;
    const char* name;
    const char* plural;
    const char* abbr;
    // The whole mask is compared, so an extra bit fails just as a missing one does.
    int kind;
    int basePrice;
    int combat;
    // Which table this points into depends on kind: the same 1 is a race for the leader, a mount
    // for the winged horse and a monster for the lion.
    int subIndex;
};

// First and last rows, rows of every kind, and the texts the game spells its own way.
const ItemCase itemCases[] = {
    {"first row", 0, "leader", "leaders", "LEAD", KIND_MAN, 100, 1, 1},
    {"three-letter abbreviation", 16, "orc", "orcs", "ORC", KIND_MAN, 50, 1, 17},
    {"silver", 17, "silver", "silver", "SILV", KIND_NORMAL, 1, 0, 0},
    {"a mount", 26, "horse", "horses", "HORS", KIND_NORMAL | KIND_MOUNT, 30, 1, 2},
    {"a skill weapon", 28, "crossbow", "crossbows", "XBOW", KIND_NORMAL | KIND_WEAPON, 60, 1, 6},
    {"plural equal to singular", 30, "chain armor", "chain armor", "CARM", KIND_NORMAL | KIND_ARMOR, 60, 1, 5},
    {"advanced mount", 35, "winged horse", "winged horses", "WING", KIND_ADVANCED | KIND_MOUNT, 100, 1, 1},
    {"trade good", 61, "wool", "wool", "WOOL", KIND_TRADE, 60, 0, 0},
    {"first monster", 62, "lion", "lions", "LION", KIND_MONSTER, 50, 1, 1},
    {"plural yeti", 85, "yeti", "yeti", "YETI", KIND_MONSTER, 50, 1, 24},
    {"abbreviation XXXX", 96, "amulet of invulnerability", "amulets of invulnerability", "XXXX",
     KIND_MAGIC | KIND_BATTLE | KIND_SPECIAL, 1000000, 1, 4},
    {"ring listed in battle", 97, "ring of invisibility", "rings of invisibility", "RING", KIND_MAGIC, 4000, 1, 0},
    {"true seeing not listed", 101, "amulet of true seeing", "amulets of true seeing", "AMTS", KIND_MAGIC, 4000, 0, 0},
    {"weapon and battle item at once", 103, "runesword", "runeswords", "RUNE", KIND_MAGIC | KIND_WEAPON | KIND_BATTLE,
     8000, 1, 1},
    {"carpet is no mount", 105, "magic carpet", "magic carpets", "CARP", KIND_MAGIC, 2000, 0, 0},
    {"illusion", 110, "undead", "undead", "UNDE", KIND_MONSTER, 1, 1, 35},
    {"peasant uses race row 0", 116, "peasant", "peasants", "PEAS", KIND_MAN, 50, 1, 0},
    {"camel", 125, "camel", "camels", "CAME", KIND_NORMAL | KIND_MOUNT, 30, 1, 3},
    {"plural hydrae", 132, "hydra", "hydrae", "HYDR", KIND_MONSTER, 50, 1, 37},
    {"plural illyrthil", 137, "illyrthid", "illyrthil", "ILLY", KIND_MONSTER, 50, 1, 42},
    {"last row fights as a dragon", 142, "ice dragon", "ice dragons", "IDRA", KIND_MONSTER, 50, 1, 17},
};

}  // namespace

TEST(ItemTypes, CellsOfKnownRows) {
    for (const auto& c : itemCases) {
        const ItemType& t = ItemTypes[c.row];
        // Wrapping the cell in a string compares the characters, not the addresses of two
        // literals.
        EXPECT_EQ(std::string(t.name), c.name) << c.label;
        EXPECT_EQ(std::string(t.plural), c.plural) << c.label;
        EXPECT_EQ(std::string(t.abbr), c.abbr) << c.label;
        EXPECT_EQ(t.kind, c.kind) << c.label;
        EXPECT_EQ(t.basePrice, c.basePrice) << c.label;
        EXPECT_EQ(t.combat, c.combat) << c.label;
        EXPECT_EQ(t.subIndex, c.subIndex) << c.label;
    }
}

TEST(ItemTypes, KindBitsAreTheGameValues) {
    const int bits[] = {KIND_NORMAL, KIND_ADVANCED, KIND_TRADE, KIND_MAN,   KIND_MONSTER, KIND_MAGIC,
                        KIND_WEAPON, KIND_ARMOR,    KIND_MOUNT, KIND_BATTLE, KIND_SPECIAL};
    // The position in the array is the expected bit, so the order above matters: KIND_NORMAL must
    // be 1, KIND_MAN 8 and KIND_SPECIAL 1024.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(bits[i], 1 << i) << "bit " << i;
}

// Every row has a name, a plural and an abbreviation of three or four capitals, as the
// item texts are written (and kept in pieces of room of that size).
TEST(ItemTypes, EveryRowIsNamedWithAShortAbbreviation) {
    for (int row = 0; row < ITEM_COUNT; ++row) {
        const ItemType& t = ItemTypes[row];
        // Stops the test on a null text, because building a string from a null abbreviation below
        // is undefined.
        ASSERT_TRUE(t.name && t.plural && t.abbr) << "row " << row;
        const std::string abbr = t.abbr;
        EXPECT_TRUE(abbr.size() >= 3 && abbr.size() <= 4) << t.name;
        for (const char c : abbr) EXPECT_TRUE(c >= 'A' && c <= 'Z') << t.name;
    }
}

// Only the three mounts carry capacities; every other row reads 0.
TEST(ItemTypes, OnlyMountsCarryCapacities) {
    for (int row = 0; row < ITEM_COUNT; ++row) {
        const ItemType& t = ItemTypes[row];
        // Rows 26 and 125 carry 70 riding and nothing flying; row 35 carries 70 both ways. A new
        // mount with capacities needs its row added here.
        int ride = 0, fly = 0;
        if (row == 26 || row == 125) ride = 70;
        if (row == 35) ride = fly = 70;
        EXPECT_EQ(t.rideCapacity, ride) << t.name;
        EXPECT_EQ(t.flyCapacity, fly) << t.name;
    }
}

// The classes other rules count on: men, monsters and illusions by row.
TEST(ItemTypes, MenMonstersAndIllusionsAreTheListedRows) {
    for (int row = 0; row < ITEM_COUNT; ++row) {
        const int kind = ItemTypes[row].kind;
        const bool man = row <= 16 || row == 116 || row == 117;
        // Monsters lie in three ranges, the last open to the end of the table: a row appended
        // after 142 is expected to be a monster. The middle range, 106 to 114, is also the
        // illusions.
        const bool monster = (row >= 62 && row <= 95) || (row >= 106 && row <= 114) || row >= 131;
        const bool illusion = row >= 106 && row <= 114;
        EXPECT_EQ((kind & KIND_MAN) != 0, man) << "row " << row;
        EXPECT_EQ((kind & KIND_MONSTER) != 0, monster) << "row " << row;
        // The monster test comes first because a sub-index has this meaning for monsters alone; in
        // another kind of row the same number would point into a different table.
        EXPECT_EQ(monster && ItemTypes[row].subIndex == M_ILLUSION, illusion) << "row " << row;
    }
}

// Every sub-index must land inside the table its kind selects, and the equipment tables
// must point back at the items that use them.
TEST(ItemTypes, SubIndexesReachTheirTables) {
    for (int row = 0; row < ITEM_COUNT; ++row) {
        const ItemType& t = ItemTypes[row];
        // The checks are separate ifs, not a chain, since kinds combine: the runesword in row 103
        // is both weapon and battle item, and its sub-index 1 must fit both tables. Race 0 is
        // accepted because the peasant uses it; the other tables require an index above 0.
        if (t.kind & KIND_MAN) { EXPECT_TRUE(ValidRace(t.subIndex)) << t.name; }
        if (t.kind & KIND_MONSTER) { EXPECT_TRUE(ValidMonster(t.subIndex) && t.subIndex > 0) << t.name; }
        if (t.kind & KIND_WEAPON) { EXPECT_TRUE(ValidWeapon(t.subIndex) && t.subIndex > 0) << t.name; }
        if (t.kind & KIND_ARMOR) { EXPECT_TRUE(ValidArmor(t.subIndex) && t.subIndex > 0) << t.name; }
        if (t.kind & KIND_MOUNT) { EXPECT_TRUE(ValidMount(t.subIndex) && t.subIndex > 0) << t.name; }
        if (t.kind & KIND_BATTLE) {
            // An assertion rather than an expectation, so that a bad index ends the test before it
            // is used to read BattleItemTypes.
            ASSERT_TRUE(ValidBattleItem(t.subIndex) && t.subIndex > 0) << t.name;
            // The entry must name this very row: row 96 has sub-index 4, so entry 4 must hold 96.
            // Two battle items therefore cannot share an entry.
            EXPECT_EQ(BattleItemTypes[t.subIndex].item, row) << t.name;
        }
    }
}

TEST(ItemTypes, NamedRowsAreTheRulesRows) {
    struct Named {
        int constant;
        int row;
        const char* name;
    };
    const Named named[] = {
        {I_LEADER, 0, "leader"},
        {I_SILVER, 17, "silver"},
        {I_HERB, 25, "herb"},
        {I_HORSE, 26, "horse"},
        {I_SKELETON, 89, "skeleton"},
        {I_UNDEAD, 90, "undead"},
        {I_LICH, 91, "lich"},
        {I_IMP, 92, "imp"},
        {I_DEMON, 93, "demon"},
        {I_BALROG, 94, "balrog"},
        {I_AMULET_OF_INVULNERABILITY, 96, "amulet of invulnerability"},
        {I_RING_OF_INVISIBILITY, 97, "ring of invisibility"},
        {I_AMULET_OF_TRUE_SEEING, 101, "amulet of true seeing"},
        {I_ILLUSION_WOLF, 106, "wolf"},
        {I_ILLUSION_BALROG, 114, "balrog"},
        {I_CAMEL, 125, "camel"},
        {I_ICE_DRAGON, 142, "ice dragon"},
    };
    for (const auto& n : named) {
        // Number and name are both checked because a name can occur twice: "balrog" is row 94 as
        // the monster and row 114 as the illusion, so the name alone would not reveal swapped
        // constants.
        EXPECT_EQ(n.constant, n.row) << n.name;
        EXPECT_EQ(std::string(ItemTypes[n.row].name), n.name) << n.name;
    }
}
