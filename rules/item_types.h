#pragma once

#include "rules/table_row.h"

// Kind bits of an item; an item may carry several (the runesword is magic, weapon and
// battle item at once, and its subIndex is its row in both sub-tables).
constexpr int KIND_NORMAL = 0x1;     // ordinary resource or equipment; a class of spoils
constexpr int KIND_ADVANCED = 0x2;   // advanced resource or equipment; a class of spoils
constexpr int KIND_TRADE = 0x4;      // trade good; a class of spoils
constexpr int KIND_MAN = 0x8;        // a race of men; subIndex is its RaceTypes row
constexpr int KIND_MONSTER = 0x10;   // a monster; subIndex is its MonsterTypes row
constexpr int KIND_MAGIC = 0x20;     // magic item; a class of spoils
constexpr int KIND_WEAPON = 0x40;    // subIndex is its WeaponTypes row
constexpr int KIND_ARMOR = 0x80;     // subIndex is its ArmorTypes row
constexpr int KIND_MOUNT = 0x100;    // subIndex is its MountTypes row
constexpr int KIND_BATTLE = 0x200;   // subIndex is its BattleItemTypes row
constexpr int KIND_SPECIAL = 0x400;  // never chosen as spoils

// Everything a unit can hold: men, monsters, goods and equipment.
struct ItemType {
    const char* name;    // for an amount of one
    const char* plural;  // for any other amount
    const char* abbr;    // up to four capitals, shown in brackets
    int kind;            // KIND_ bits
    int basePrice;       // in silver; divides the amount of a spoil item
    int combat;          // 1: listed with a unit's forces in the battle report
    int subIndex;        // row of the sub-table the kind selects, 0 when none applies
    int rideCapacity;    // mounts only: 0 means it cannot be ridden
    int flyCapacity;     // mounts only: not 0 means it can fly
};

constexpr int ITEM_COUNT = 143;

/// The item table; rows are stored in files, so their order is fixed.
extern const ItemType ItemTypes[ITEM_COUNT];

/// The item of that row, or nullptr when row is outside [0, ITEM_COUNT).
inline const ItemType* ItemTypeAt(int row) { return TableRow(ItemTypes, row); }

/// True when row is in [0, ITEM_COUNT).
constexpr bool ValidItem(int row) { return row >= 0 && row < ITEM_COUNT; }
