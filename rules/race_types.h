#pragma once

#include "rules/table_row.h"

// How far a race of men can learn; reached through the subIndex of a KIND_MAN item.
struct RaceType {
    int specialMax;        // highest level in one of the race's special skills
    int defaultMax;        // highest level in any other skill
    int specialSkills[4];  // SkillTypes rows; -1 marks an empty entry
};

constexpr int RACE_COUNT = 19;

extern const RaceType RaceTypes[RACE_COUNT];

/// The race of that row, or nullptr when row is outside [0, RACE_COUNT).
inline const RaceType* RaceTypeAt(int row) { return TableRow(RaceTypes, row); }

/// True when row is in [0, RACE_COUNT).
constexpr bool ValidRace(int row) { return row >= 0 && row < RACE_COUNT; }
