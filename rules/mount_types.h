#pragma once

#include "rules/table_row.h"

// A mount; reached through the subIndex of a KIND_MOUNT item.
struct MountType {
    int skill;             // SkillTypes row that rides it
    int minLevel;          // lowest effective level in skill that can use it
    int maxBonus;          // the mount bonus is the rider's level, at most this
    int maxBonusNoFlight;  // cap for a flying mount used where it cannot fly
};

constexpr int MOUNT_COUNT = 4;

extern const MountType MountTypes[MOUNT_COUNT];

/// The mount of that row, or nullptr when row is outside [0, MOUNT_COUNT).
inline const MountType* MountTypeAt(int row) { return TableRow(MountTypes, row); }

/// True when row is in [0, MOUNT_COUNT).
constexpr bool ValidMount(int row) { return row >= 0 && row < MOUNT_COUNT; }
