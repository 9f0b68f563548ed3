/*
 * Compares cells of the weapon, armour, mount and battle item tables with numbers written out
 * here, so that a changed cell or a moved row shows up. Each test walks a list of its own and
 * names the row in its failures. Weapons, armour and mounts are found from ItemTypes through
 * subIndex, so a row's position is part of the data and must change together with the items that
 * point to it. Battle item rows go the other way and hold the item number themselves. Row 0 is the
 * empty entry in all four tables.
 */
#include "rules/rules.h"

#include <gtest/gtest.h>

TEST(WeaponTypes, CellsOfKnownRows) {
    struct Case {
        const char* label;
        int row;
        // -1 means no skill. In the rows listed, those without WEAPON_NEEDS_SKILL have -1 in both;
        // orSkill is set only for the super bow, which takes either 18 or 17.
        int skill, orSkill, flags, attackBonus, defenseBonus;
        AttackKind attackType;
        // attacks isn't always a plain count: 1 is one attack a round, -2 one every second round,
        // and the super bow's 100 marks attacks that go by weapon level.
        int weaponClass, mountedTargetBonus, attacks;
    };
    const int bow = WEAPON_NEEDS_SKILL | WEAPON_RANGED;
    const Case cases[] = {
        {"empty first row", 0, -1, -1, 0, 0, 0, Melee, 0, 0, 0},
        {"runesword", 1, -1, -1, 0, 4, 4, Melee, 3, 0, 1},
        {"super bow: attacks by weapon level", 2, 18, 17, bow, 2, 0, Missile, 4, 0, 100},
        {"longbow: bonus -2, class 1", 5, 18, -1, bow, -2, 0, Missile, 1, 0, 1},
        {"crossbow: every second round", 6, 17, -1, bow, 0, 0, Missile, 4, 0, -2},
        {"mithril axe", 9, -1, -1, 0, 4, 3, Melee, 3, 0, 1},
        {"sword", 11, -1, -1, 0, 2, 2, Melee, 0, 0, 1},
        {"last row, hammer", 15, -1, -1, 0, 1, 1, Melee, 2, 0, 1},
    };
    for (const auto& c : cases) {
        const WeaponType& w = WeaponTypes[c.row];
        EXPECT_EQ(w.skill, c.skill) << c.label;
        EXPECT_EQ(w.orSkill, c.orSkill) << c.label;
        EXPECT_EQ(w.flags, c.flags) << c.label;
        EXPECT_EQ(w.attackBonus, c.attackBonus) << c.label;
        EXPECT_EQ(w.defenseBonus, c.defenseBonus) << c.label;
        EXPECT_EQ(w.attackType, c.attackType) << c.label;
        EXPECT_EQ(w.weaponClass, c.weaponClass) << c.label;
        EXPECT_EQ(w.mountedTargetBonus, c.mountedTargetBonus) << c.label;
        EXPECT_EQ(w.attacks, c.attacks) << c.label;
    }
}

// Each flag must have a bit of its own, from 1 for WEAPON_NEEDS_SKILL to 256 for
// WEAPON_NO_DEFENSE, as rows combine them with |. The array has to keep this order.
TEST(WeaponTypes, FlagBitsAreTheGameValues) {
    const int bits[] = {WEAPON_NEEDS_SKILL, WEAPON_NO_COIN, WEAPON_PIERCING, WEAPON_NEEDS_MOUNT, WEAPON_NO_MOUNT,
                        WEAPON_SHORT,       WEAPON_LONG,    WEAPON_RANGED,   WEAPON_NO_DEFENSE};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bits[i], 1 << i) << "bit " << i;
}

// Row order is preference order: the crossbow (row 6) is tried before the sword (row 11).
TEST(WeaponTypes, ItemsPointAtTheirRowsInPreferenceOrder) {
    // The index is the weapon row and the value its item: items[6] is 28, the crossbow, and
    // items[11] is 27, the sword. Row 0 has no item, so the loop starts at 1; -1 would read before
    // ItemTypes. If WEAPON_COUNT grows, the added places are filled with 0 until their items are
    // listed here.
    const int items[WEAPON_COUNT] = {-1, 103, 130, 41, 118, 29, 28, 128, 39, 127, 126, 27, 119, 120, 121, 122};
    for (int row = 1; row < WEAPON_COUNT; ++row) {
        EXPECT_TRUE(ItemTypes[items[row]].kind & KIND_WEAPON) << "weapon row " << row;
        EXPECT_EQ(ItemTypes[items[row]].subIndex, row) << "weapon row " << row;
    }
}

TEST(ArmorTypes, SavesByClass) {
    struct Case {
        const char* label;
        int row, item;
        // One value per attack class, to be read against saveDie, which is 100 in each row
        // checked: plate has 67 for class 0 but only 10 for class 4.
        int save[6];
    };
    const Case cases[] = {
        {"no armour stops nothing", 0, -1, {0, 0, 0, 0, 0, 0}},
        {"cloak saves 99 against all", 1, 98, {99, 99, 99, 99, 99, 99}},
        {"plate: 10 against class 4, none against 5", 4, 31, {67, 66, 55, 50, 10, 0}},
        {"last row, cloth", 7, 124, {15, 20, 15, 20, 0, 0}},
    };
    for (const auto& c : cases) {
        const ArmorType& a = ArmorTypes[c.row];
        EXPECT_EQ(a.saveDie, 100) << c.label;
        for (int k = 0; k < 6; ++k) EXPECT_EQ(a.saveClass[k], c.save[k]) << c.label << " class " << k;
        // Row 0 stands for no armour and has no item, so its -1 must not be used as an index.
        if (c.item >= 0) { EXPECT_EQ(ItemTypes[c.item].subIndex, c.row) << c.label; }
    }
}

// Only row 1 has a lower bonus without flight, 3 in place of 5; in the other rows the two are
// equal.
TEST(MountTypes, AllRows) {
    struct Case {
        int row, item, skill, minLevel, maxBonus, maxBonusNoFlight;
    };
    const Case cases[] = {
        {0, -1, 0, 0, 0, 0},
        {1, 35, 16, 3, 5, 3},
        {2, 26, 16, 1, 3, 3},
        {3, 125, 16, 1, 2, 2},
    };
    for (const auto& c : cases) {
        const MountType& m = MountTypes[c.row];
        EXPECT_EQ(m.skill, c.skill) << "row " << c.row;
        EXPECT_EQ(m.minLevel, c.minLevel) << "row " << c.row;
        EXPECT_EQ(m.maxBonus, c.maxBonus) << "row " << c.row;
        EXPECT_EQ(m.maxBonusNoFlight, c.maxBonusNoFlight) << "row " << c.row;
        if (c.item >= 0) { EXPECT_EQ(ItemTypes[c.item].subIndex, c.row) << "row " << c.row; }
    }
}

// An index isn't unique in this table: rows 3 and 6 both have 1, one of them special and the other
// a shield, so it has to be read together with the flags. Item 103 in row 1 is also the item of
// weapon row 1.
TEST(BattleItemTypes, AllRows) {
    struct Case {
        int row, flags, item, index, level;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {1, BATTLE_SPECIAL, 103, 4, 3},
        {2, BATTLE_MAGE_ONLY | BATTLE_SPECIAL, 100, 5, 3},
        {3, BATTLE_MAGE_ONLY | BATTLE_SPECIAL, 99, 1, 3},
        {4, BATTLE_SHIELD, 96, 6, 5},
        {5, BATTLE_SHIELD, 102, 2, 3},
        {6, BATTLE_SHIELD, 104, 1, 3},
    };
    for (const auto& c : cases) {
        const BattleItemType& b = BattleItemTypes[c.row];
        EXPECT_EQ(b.flags, c.flags) << "row " << c.row;
        EXPECT_EQ(b.item, c.item) << "row " << c.row;
        EXPECT_EQ(b.index, c.index) << "row " << c.row;
        EXPECT_EQ(b.level, c.level) << "row " << c.row;
    }
    // Pins the bits themselves, since the rows above are compared by name and would still pass if
    // two flags swapped values.
    EXPECT_EQ(BATTLE_MAGE_ONLY, 0x1);
    EXPECT_EQ(BATTLE_SPECIAL, 0x2);
    EXPECT_EQ(BATTLE_SHIELD, 0x4);
}
