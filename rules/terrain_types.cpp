#include "rules/terrain_types.h"

#include <iterator>

// No mount is used in ocean and tunnels; only a flying one where TERRAIN_FLY stands alone.
const TerrainType TerrainTypes[TERRAIN_COUNT] = {
   // name           flags
    { "ocean",       0                          },  //  0 ocean
    { "plain",       TERRAIN_RIDE | TERRAIN_FLY },  //  1 plain
    { "forest",      TERRAIN_FLY                },  //  2 forest
    { "mountain",    TERRAIN_FLY                },  //  3 mountain
    { "swamp",       TERRAIN_FLY                },  //  4 swamp
    { "jungle",      TERRAIN_FLY                },  //  5 jungle
    { "desert",      TERRAIN_RIDE | TERRAIN_FLY },  //  6 desert
    { "tundra",      TERRAIN_RIDE | TERRAIN_FLY },  //  7 tundra
    { "cavern",      TERRAIN_FLY                },  //  8 cavern
    { "underforest", TERRAIN_FLY                },  //  9 underforest
    { "tunnels",     0                          },  // 10 tunnels
    { "nexus",       TERRAIN_RIDE | TERRAIN_FLY },  // 11 nexus
};
static_assert(std::size(TerrainTypes) == TERRAIN_COUNT);
