#pragma once

#include "rules/table_row.h"

// Battle item flags.
constexpr int BATTLE_MAGE_ONLY = 0x1;  // taken only by a man of a mage unit
constexpr int BATTLE_SPECIAL = 0x2;    // gives special index at level, only to a soldier without one
constexpr int BATTLE_SHIELD = 0x4;     // raises defense slot index (6: all six) to at least level

// An item that lends a special or a defense in battle; reached through the subIndex of a
// KIND_BATTLE item.
struct BattleItemType {
    int flags;  // BATTLE_ bits
    int item;   // ItemTypes row of the item itself; it goes back to this type after the battle
    int index;  // the special number, or the defense slot (an AttackKind 0 to 5, 6 for all)
    int level;  // level of the special, or the value the defense is raised to
};

constexpr int BATTLE_ITEM_COUNT = 7;

extern const BattleItemType BattleItemTypes[BATTLE_ITEM_COUNT];

/// The battle item of that row, or nullptr when row is outside [0, BATTLE_ITEM_COUNT).
inline const BattleItemType* BattleItemTypeAt(int row) { return TableRow(BattleItemTypes, row); }

/// True when row is in [0, BATTLE_ITEM_COUNT).
constexpr bool ValidBattleItem(int row) { return row >= 0 && row < BATTLE_ITEM_COUNT; }
