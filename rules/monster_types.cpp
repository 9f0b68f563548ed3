#include "rules/monster_types.h"

#include <iterator>

// The fighting statistics of every monster. atk is attackSkill; dMel .. dMis are the
// defenses against Melee, Energy, Spirit, Weather, Mounted and Missile attacks; spLvl is
// specialLevel. The ice dragon item fights with the Dragon row, so Ice Dragon belongs to
// no item, and the Demon row's tactics of -1 and special of 0 are the game's own.
const MonsterType MonsterTypes[MONSTER_COUNT] = {
    // name                 atk  dMel  dEne  dSpi  dWea  dMou  dMis  attacks  hits  tactics  special  spLvl  stealth  spoilSilver  spoilKinds
    { "None",              0,   0,    0,    0,    0,    0,    0,    0,       0,    0,       -1,      0,     0,       0,           -1         },  //  0 no item
    { "Pride of Lions",    3,   3,    2,    0,    0,    2,    0,    2,       2,    3,       -1,      0,     2,       100,         -1         },  //  1 items 62
    { "Wolf Pack",         2,   2,    0,    0,    0,    3,    0,    1,       1,    0,       -1,      0,     0,       40,          -1         },  //  2 items 63
    { "Grizzly Bears",     2,   2,    0,    0,    0,    0,    0,    6,       6,    0,       -1,      0,     0,       250,         -1         },  //  3 items 64
    { "Crocodiles",        3,   3,    3,    3,    3,    0,    1,    1,       1,    1,       -1,      0,     1,       50,          -1         },  //  4 items 65
    { "Anacondas",         3,   3,    3,    3,    3,    2,    0,    1,       1,    2,       -1,      0,     2,       50,          -1         },  //  5 items 66
    { "Giant Scorpions",   2,   2,    2,    2,    2,    2,    0,    2,       2,    2,       -1,      0,     3,       80,          -1         },  //  6 items 67
    { "Polar Bears",       2,   2,    2,    0,    2,    0,    0,    6,       6,    0,       -1,      0,     0,       250,         -1         },  //  7 items 68
    { "Pack of Rats",      1,   1,    1,    1,    1,    1,    3,    1,       1,    0,       -1,      0,     2,       20,          -1         },  //  8 items 69
    { "Giant Spiders",     4,   4,    2,    0,    2,    2,    0,    2,       2,    0,       -1,      0,     2,       200,         -1         },  //  9 items 70
    { "Giant Lizards",     3,   3,    3,    0,    3,    1,    0,    5,       5,    0,       -1,      0,     0,       400,         -1         },  // 10 items 71
    { "Living Trees",      2,   2,    3,    3,    3,    0,    3,    10,      10,   2,       -1,      0,     3,       500,         2          },  // 11 items 72
    { "Giant Birds",       4,   4,    3,    0,    3,    4,    0,    15,      15,   4,       -1,      0,     2,       1500,        2          },  // 12 items 73
    { "Swamp Creatures",   4,   4,    3,    0,    3,    0,    0,    20,      20,   3,       -1,      0,     1,       2000,        2          },  // 13 items 74
    { "Great Apes",        4,   4,    3,    0,    3,    1,    0,    25,      25,   0,       -1,      0,     2,       2500,        2          },  // 14 items 75
    { "Sphinx",            4,   4,    4,    4,    4,    3,    2,    50,      50,   0,       -1,      0,     0,       5000,        2          },  // 15 items 76
    { "Ice Wurms",         3,   3,    3,    3,    3,    3,    2,    6,       6,    2,       -1,      0,     4,       500,         2          },  // 16 items 77
    { "Dragon",            6,   6,    6,    6,    6,    5,    0,    50,      50,   4,       2,       6,     0,       10000,       32         },  // 17 items 78, 142
    { "Tribe of Centaurs", 4,   4,    0,    0,    0,    3,    0,    2,       2,    0,       -1,      0,     1,       150,         1          },  // 18 items 79
    { "Kobold Pack",       2,   2,    0,    0,    0,    0,    0,    1,       1,    0,       -1,      0,     1,       40,          1          },  // 19 items 80
    { "Family of Ogres",   3,   3,    2,    0,    2,    0,    0,    10,      10,   0,       -1,      0,     0,       600,         1          },  // 20 items 81
    { "Lizard Men",        3,   3,    3,    0,    3,    0,    0,    1,       1,    0,       -1,      0,     0,       50,          1          },  // 21 items 82
    { "Clan of Wild Men",  3,   3,    0,    0,    0,    0,    0,    1,       1,    0,       -1,      0,     2,       50,          1          },  // 22 items 83
    { "Sandlings",         3,   3,    3,    0,    3,    2,    1,    1,       1,    1,       -1,      0,     2,       50,          1          },  // 23 items 84
    { "Yeti",              4,   4,    3,    0,    3,    3,    0,    2,       2,    0,       -1,      0,     3,       150,         1          },  // 24 items 85
    { "Goblin Horde",      2,   2,    0,    0,    0,    0,    0,    1,       1,    0,       -1,      0,     0,       40,          1          },  // 25 items 86
    { "Troll Pack",        3,   3,    3,    0,    3,    0,    0,    4,       4,    1,       -1,      0,     0,       250,         1          },  // 26 items 87
    { "Ettins",            2,   2,    2,    0,    2,    0,    0,    32,      32,   2,       -1,      0,     0,       1200,        1          },  // 27 items 88
    { "Skeletons",         2,   2,    5,    5,    3,    0,    5,    1,       1,    0,       -1,      0,     0,       80,          1          },  // 28 items 89
    { "Undead",            3,   3,    2,    3,    2,    0,    0,    6,       6,    0,       -1,      0,     0,       400,         2          },  // 29 items 90
    { "Lich",              4,   4,    4,    4,    4,    0,    2,    40,      40,   3,       4,       4,     0,       4000,        32         },  // 30 items 91
    { "Imp",               3,   3,    3,    3,    3,    0,    0,    1,       1,    0,       -1,      0,     3,       50,          1          },  // 31 items 92
    { "Demon",             4,   4,    4,    4,    4,    3,    0,    10,      10,   -1,      0,       0,     0,       1000,        2          },  // 32 items 93
    { "Balrog",            6,   6,    6,    6,    6,    5,    0,    200,     200,  5,       3,       6,     5,       50000,       32         },  // 33 items 94
    { "Eagle",             2,   2,    0,    3,    2,    5,    0,    1,       1,    2,       -1,      0,     3,       20,          -1         },  // 34 items 95
    { "Illusion",          -5,  -5,   0,    0,    0,    -5,   -5,   0,       0,    0,       -1,      0,     5,       0,           -1         },  // 35 items 106, 107, 108, 109, 110, 111, 112, 113, 114
    { "Drow Warriors",     3,   3,    3,    3,    3,    0,    0,    1,       1,    1,       -1,      0,     3,       70,          1          },  // 36 items 131
    { "Hydra",             5,   5,    3,    0,    0,    0,    0,    30,      60,   1,       2,       3,     0,       7500,        32         },  // 37 items 132
    { "Storm Giant",       6,   6,    6,    6,    6,    0,    0,    50,      50,   4,       12,      6,     0,       10000,       32         },  // 38 items 133
    { "Cloud Giant",       5,   5,    5,    5,    5,    0,    0,    30,      50,   4,       5,       5,     0,       15000,       32         },  // 39 items 134
    { "Kraken",            5,   5,    3,    0,    5,    5,    3,    50,      50,   3,       4,       4,     0,       10000,       32         },  // 40 items 135
    { "Pirates",           3,   3,    0,    0,    0,    0,    0,    1,       1,    1,       -1,      0,     3,       60,          1          },  // 41 items 136
    { "Illyrthid",         0,   0,    5,    5,    5,    0,    0,    1,       20,   5,       6,       5,     0,       10000,       32         },  // 42 items 137
    { "Evil Sorcerers",    1,   1,    0,    0,    0,    0,    0,    1,       1,    3,       1,       3,     0,       200,         2          },  // 43 items 138
    { "Evil Magicians",    1,   1,    0,    0,    0,    0,    0,    1,       1,    3,       5,       3,     0,       200,         2          },  // 44 items 139
    { "Dark Mage",         1,   1,    0,    0,    0,    0,    0,    1,       1,    5,       15,      3,     0,       1000,        32         },  // 45 items 140
    { "Evil Warriors",     3,   3,    0,    0,    0,    0,    0,    1,       1,    0,       -1,      0,     0,       50,          1          },  // 46 items 141
    { "Ice Dragon",        4,   4,    4,    4,    4,    3,    1,    50,      50,   2,       2,       4,     0,       8000,        32         },  // 47 no item
};
static_assert(std::size(MonsterTypes) == MONSTER_COUNT);
