#pragma once

#include "rules/table_row.h"

// Terrain flags.
constexpr int TERRAIN_RIDE = 0x1;  // mounts can be ridden
constexpr int TERRAIN_FLY = 0x2;   // flying mounts can be used

// The terrain of a battle region.
struct TerrainType {
    const char* name;  // as in the battle text's first line and in turn reports
    int flags;         // TERRAIN_ bits
};

constexpr int TERRAIN_COUNT = 12;

/// The terrain table; rows are stored in files, so their order is fixed.
extern const TerrainType TerrainTypes[TERRAIN_COUNT];

/// The terrain of that row, or nullptr when row is outside [0, TERRAIN_COUNT).
inline const TerrainType* TerrainTypeAt(int row) { return TableRow(TerrainTypes, row); }

/// True when row is in [0, TERRAIN_COUNT).
constexpr bool ValidTerrain(int row) { return row >= 0 && row < TERRAIN_COUNT; }
