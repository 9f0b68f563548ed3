#pragma once

#include "rules/table_row.h"

// The fighting statistics of a monster; reached through the subIndex of a KIND_MONSTER item.
struct MonsterType {
    const char* name;    // the name of its soldiers in battle
    int attackSkill;     // the soldier's attack level
    int defenseMelee;    // added to the Melee defense
    int defenseEnergy;   // the Energy defense is raised to at least this
    int defenseSpirit;   // the Spirit defense is raised to at least this
    int defenseWeather;  // the Weather defense is raised to at least this
    int defenseMounted;  // added to the Mounted defense
    int defenseMissile;  // added to the Missile defense
    int attacks;         // per round; 0 counts as 1
    int hits;            // hits taken before it dies; 0 counts as 1
    int tactics;         // tactics level it lends its unit
    int special;         // battle special; -1 and 0 both mean none
    int specialLevel;
    int stealth;         // a unit's stealth never exceeds the lowest of its monsters
    int spoilSilver;     // silver scale of the spoils it leaves
    int spoilKinds;      // KIND_ bits the spoil item is drawn from; -1 means no item
};

constexpr int MONSTER_COUNT = 48;

extern const MonsterType MonsterTypes[MONSTER_COUNT];

/// The monster of that row, or nullptr when row is outside [0, MONSTER_COUNT).
inline const MonsterType* MonsterTypeAt(int row) { return TableRow(MonsterTypes, row); }

/// True when row is in [0, MONSTER_COUNT).
constexpr bool ValidMonster(int row) { return row >= 0 && row < MONSTER_COUNT; }
