#include "rules/battle_item_types.h"

#include <iterator>

#include "rules/item_rows.h"

// Tried from row 6 down to 1, at most one item of each row per man. index is the special
// with BATTLE_SPECIAL and the defense slot with BATTLE_SHIELD (6: all six slots).
const BattleItemType BattleItemTypes[BATTLE_ITEM_COUNT] = {
   // flags                              item                         index  level
    { 0,                                 0,                               0,     0 },  // 0 none
    { BATTLE_SPECIAL,                    I_RUNESWORD,                     4,     3 },  // 1 runesword
    { BATTLE_MAGE_ONLY | BATTLE_SPECIAL, I_STAFF_OF_LIGHTNING,            5,     3 },  // 2 staff of lightning
    { BATTLE_MAGE_ONLY | BATTLE_SPECIAL, I_STAFF_OF_FIRE,                 1,     3 },  // 3 staff of fire
    { BATTLE_SHIELD,                     I_AMULET_OF_INVULNERABILITY,     6,     5 },  // 4 amulet of invulnerability
    { BATTLE_SHIELD,                     I_AMULET_OF_PROTECTION,          2,     3 },  // 5 amulet of protection
    { BATTLE_SHIELD,                     I_SHIELDSTONE,                   1,     3 },  // 6 shieldstone
};
static_assert(std::size(BattleItemTypes) == BATTLE_ITEM_COUNT);
