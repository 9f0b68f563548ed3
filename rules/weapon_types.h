#pragma once

#include "rules/attack_kind.h"
#include "rules/table_row.h"

// Weapon flags. Only WEAPON_NEEDS_SKILL and WEAPON_RANGED occur in the table; special
// attacks pass WEAPON_NO_COIN among their attack flags, and the attack tests them all.
constexpr int WEAPON_NEEDS_SKILL = 0x1;   // needs a level above 0 in skill or orSkill
constexpr int WEAPON_NO_COIN = 0x2;       // skips the opening one-in-two chance to miss
constexpr int WEAPON_PIERCING = 0x4;      // a target's positive defense counts as 0
constexpr int WEAPON_NEEDS_MOUNT = 0x8;   // only a mounted soldier can use it
constexpr int WEAPON_NO_MOUNT = 0x10;     // a mounted soldier cannot use it
constexpr int WEAPON_SHORT = 0x20;        // reach class 0
constexpr int WEAPON_LONG = 0x40;         // reach class 2; without either bit the reach is 1
constexpr int WEAPON_RANGED = 0x80;       // may attack from the rear line
constexpr int WEAPON_NO_DEFENSE = 0x100;  // the wielder's Melee defense is set to 0

// A weapon; reached through the subIndex of a KIND_WEAPON item.
struct WeaponType {
    int skill;               // SkillTypes row that wields it, or -1
    int orSkill;             // a second skill that serves as well, or -1
    int flags;               // WEAPON_ bits
    int attackBonus;         // added to the wielder's attack level
    int defenseBonus;        // added, with the combat level, to the Melee defense
    AttackKind attackType;   // kind of its blows
    int weaponClass;         // 0 to 5: the armour save column that applies
    int mountedTargetBonus;  // added to the attack level against a mounted target
    int attacks;             // 100 and up: weapon level plus the excess; -N: one in N rounds
};

constexpr int WEAPON_COUNT = 16;

extern const WeaponType WeaponTypes[WEAPON_COUNT];

/// The weapon of that row, or nullptr when row is outside [0, WEAPON_COUNT).
inline const WeaponType* WeaponTypeAt(int row) { return TableRow(WeaponTypes, row); }

/// True when row is in [0, WEAPON_COUNT).
constexpr bool ValidWeapon(int row) { return row >= 0 && row < WEAPON_COUNT; }
