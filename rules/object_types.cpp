#include "rules/object_types.h"

#include <iterator>

#include "rules/item_rows.h"
#include "rules/skill_rows.h"

// Buildings, ships, lairs and other sites. Lairs are closed to player units, and the
// name of an object whose type has a monster cannot be changed.
const ObjectType ObjectTypes[OBJECT_COUNT] = {
   // name                buildSkill      canEnter  lairMonster
    { "None",             -1,                    1, -1              },  //  0 None
    { "Longboat",         S_SHIPBUILDING,        1, -1              },  //  1 Longboat
    { "Clipper",          S_SHIPBUILDING,        1, -1              },  //  2 Clipper
    { "Galleon",          S_SHIPBUILDING,        1, -1              },  //  3 Galleon
    { "Tower",            S_BUILDING,            1, -1              },  //  4 Tower
    { "Fort",             S_BUILDING,            1, -1              },  //  5 Fort
    { "Castle",           S_BUILDING,            1, -1              },  //  6 Castle
    { "Citadel",          S_BUILDING,            1, -1              },  //  7 Citadel
    { "Shaft",            -1,                    1, -1              },  //  8 Shaft
    { "Lair",             -1,                    0, I_TRENT         },  //  9 Lair
    { "Ruin",             -1,                    0, I_CENTAUR       },  // 10 Ruin
    { "Cave",             -1,                    0, I_DRAGON        },  // 11 Cave
    { "Demon Pit",        -1,                    0, I_IMP           },  // 12 Demon Pit
    { "Crypt",            -1,                    0, I_SKELETON      },  // 13 Crypt
    { "Balloon",          S_SHIPBUILDING,        1, -1              },  // 14 Balloon
    { "Armored Galleon",  S_SHIPBUILDING,        1, -1              },  // 15 Armored Galleon
    { "Magical Fortress", S_BUILDING,            1, -1              },  // 16 Magical Fortress
    { "Mine",             S_MINING,              1, -1              },  // 17 Mine
    { "Farm",             S_FARMING,             1, -1              },  // 18 Farm
    { "Ranch",            S_RANCHING,            1, -1              },  // 19 Ranch
    { "Timber Yard",      S_LUMBERJACK,          1, -1              },  // 20 Timber Yard
    { "Inn",              S_BUILDING,            1, -1              },  // 21 Inn
    { "Quarry",           S_QUARRYING,           1, -1              },  // 22 Quarry
    { "Magician's Tower", -1,                    0, I_EVIL_MAGICIAN },  // 23 Magician's Tower
    { "Dark Mage Tower",  -1,                    0, I_DARK_MAGE     },  // 24 Dark Mage Tower
    { "Giant's Castle",   -1,                    0, I_STORM_GIANT   },  // 25 Giant's Castle
    { "Lair",             -1,                    0, I_ILLYRTHID     },  // 26 Lair
    { "Sea Cave",         -1,                    0, I_KRAKEN        },  // 27 Sea Cave
    { "Ice Cave",         -1,                    0, I_ICE_DRAGON    },  // 28 Ice Cave
    { "Bog",              -1,                    0, I_HYDRA         },  // 29 Bog
};
static_assert(std::size(ObjectTypes) == OBJECT_COUNT);
