#pragma once

#include "rules/table_row.h"

// An armour; reached through the subIndex of a KIND_ARMOR item. A hit of weapon class c
// is stopped when saveClass[c] is above 0 and a draw below saveDie is smaller than it.
struct ArmorType {
    int saveDie;       // size of the saving roll
    int saveClass[6];  // saveClass0 .. saveClass5: chance out of saveDie per weapon class
};

constexpr int ARMOR_COUNT = 8;

extern const ArmorType ArmorTypes[ARMOR_COUNT];

/// The armour of that row, or nullptr when row is outside [0, ARMOR_COUNT).
inline const ArmorType* ArmorTypeAt(int row) { return TableRow(ArmorTypes, row); }

/// True when row is in [0, ARMOR_COUNT).
constexpr bool ValidArmor(int row) { return row >= 0 && row < ARMOR_COUNT; }
