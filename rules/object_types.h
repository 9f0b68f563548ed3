#pragma once

#include "rules/table_row.h"

// A type of building, ship, lair or other site.
struct ObjectType {
    const char* name;  // a new object of the type is named after it
    int buildSkill;    // SkillTypes row that builds it, or -1
    int canEnter;      // 0: closed to player units
    int lairMonster;   // ItemTypes row of the monster that lives there, or -1
};

constexpr int OBJECT_COUNT = 30;

/// The object type table; rows are stored in files, so their order is fixed.
extern const ObjectType ObjectTypes[OBJECT_COUNT];

/// The object type of that row, or nullptr when row is outside [0, OBJECT_COUNT).
inline const ObjectType* ObjectTypeAt(int row) { return TableRow(ObjectTypes, row); }

/// True when row is in [0, OBJECT_COUNT).
constexpr bool ValidObject(int row) { return row >= 0 && row < OBJECT_COUNT; }
