#include "rules/weapon_types.h"

#include <iterator>

#include "rules/skill_rows.h"

// Best first: a man takes the first row from 1 on of which his unit still holds an item
// he can use. atk and def are attackBonus and defenseBonus, class the weaponClass that
// picks the armour's save, mtb the mountedTargetBonus. attacks 100 and up gives the
// wielder's weapon level plus the excess, -2 one attack every second round.
const WeaponType WeaponTypes[WEAPON_COUNT] = {
   // skill       orSkill     flags                               atk  def  attackType  class  mtb  attacks
    { -1,         -1,         0,                                    0,   0, Melee,          0,   0,       0 },  //  0 none
    { -1,         -1,         0,                                    4,   4, Melee,          3,   0,       1 },  //  1 runesword (item 103)
    { S_LONGBOW,  S_CROSSBOW, WEAPON_NEEDS_SKILL | WEAPON_RANGED,   2,   0, Missile,        4,   0,     100 },  //  2 super bow (item 130)
    { S_LONGBOW,  S_CROSSBOW, WEAPON_NEEDS_SKILL | WEAPON_RANGED,   0,   0, Missile,        4,   0,     100 },  //  3 double bow (item 41)
    { S_CROSSBOW, -1,         WEAPON_NEEDS_SKILL | WEAPON_RANGED,   0,   0, Missile,        4,   0,       1 },  //  4 magic crossbow (item 118)
    { S_LONGBOW,  -1,         WEAPON_NEEDS_SKILL | WEAPON_RANGED,  -2,   0, Missile,        1,   0,       1 },  //  5 longbow (item 29)
    { S_CROSSBOW, -1,         WEAPON_NEEDS_SKILL | WEAPON_RANGED,   0,   0, Missile,        4,   0,      -2 },  //  6 crossbow (item 28)
    { -1,         -1,         0,                                    6,   6, Melee,          3,   0,       1 },  //  7 adamantium axe (item 128)
    { -1,         -1,         0,                                    4,   4, Melee,          0,   0,       1 },  //  8 mithril sword (item 39)
    { -1,         -1,         0,                                    4,   3, Melee,          3,   0,       1 },  //  9 mithril axe (item 127)
    { -1,         -1,         0,                                    2,   1, Melee,          3,   0,       1 },  // 10 battle axe (item 126)
    { -1,         -1,         0,                                    2,   2, Melee,          0,   0,       1 },  // 11 sword (item 27)
    { -1,         -1,         0,                                    1,   1, Melee,          3,   0,       1 },  // 12 pick (item 119)
    { -1,         -1,         0,                                    1,   1, Melee,          1,   0,       1 },  // 13 spear (item 120)
    { -1,         -1,         0,                                    1,   1, Melee,          3,   0,       1 },  // 14 axe (item 121)
    { -1,         -1,         0,                                    1,   1, Melee,          2,   0,       1 },  // 15 hammer (item 122)
};
static_assert(std::size(WeaponTypes) == WEAPON_COUNT);
