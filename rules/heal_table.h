#pragma once

#include "rules/table_row.h"

// Magical healing at one level.
struct HealEntry {
    int patients;  // casualties one healer of the level treats
    int chance;    // percent chance that a treated casualty recovers
};

constexpr int HEAL_LEVEL_COUNT = 6;

/// Indexed by healing level 0 to 5.
extern const HealEntry HealTable[HEAL_LEVEL_COUNT];

/// The entry of that healing level, or nullptr when level is outside [0, HEAL_LEVEL_COUNT).
inline const HealEntry* HealEntryAt(int level) { return TableRow(HealTable, level); }

/// True when level is in [0, HEAL_LEVEL_COUNT).
constexpr bool ValidHealLevel(int level) { return level >= 0 && level < HEAL_LEVEL_COUNT; }
