#pragma once

#include "model/unit.h"

/// The highest level a man of the man item type can reach in the skill: 5 for a leader,
/// 0 for a peasant, 3 (orcs 4) in a race's special skills and 2 (orcs 1) in the rest,
/// 0 in magic for a non-leader; 0 for a row outside the tables.
int RaceMaxLevel(int skill, int manItem);

/// The days of study per man that the months box's entry stands for: entry 0 is one month,
/// 10 eleven months and 11 a year, 30 days a month.
constexpr int StudyDaysForMonths(int monthsIndex) { return 30 * (monthsIndex + 1); }
