/*
 * Supplies the read-only combat and spoils numbers that an item of kind KIND_MONSTER reaches by
 * passing its subIndex to MonsterTypeAt, which answers nullptr for a row outside the table. A
 * row's position is its identity, so inserting, removing or sorting rows would silently give items
 * another monster's numbers; several items may share one row, as 78 and 142 share row 17. Values
 * are matched to the MonsterType fields purely by order, so struct and columns must change
 * together. In spoilKinds, 1, 2 and 32 are KIND_NORMAL, KIND_ADVANCED and KIND_MAGIC, while -1 has
 * all bits set and must be tested before masking.
 */
#include "rules/monster_types.h"

#include <iterator>

// The fighting statistics of every monster. atk is attackSkill; dMel .. dMis are the
// defenses against Melee, Energy, Spirit, Weather, Mounted and Missile attacks; spLvl is
// specialLevel. The ice dragon item fights with the Dragon row, so Ice Dragon belongs to
// no item, and the Demon row's tactics of -1 and special of 0 are the game's own.
const MonsterType MonsterTypes[MONSTER_COUNT] = {
   // name                 atk  dMel  dEne  dSpi  dWea  dMou  dMis  attacks  hits  tactics  special  spLvl  stealth  spoilSilver  spoilKinds
    { "None",                0,    0,    0,    0,    0,    0,    0,       0,    0,       0,      -1,     0,       0,           0,         -1 },  //  0 no item
    { "Pride of Lions",      3,    3,    2,    0,    0,    2,    0,       2,    2,       3,      -1,     0,       2,         100,         -1 },  //  1 item 62
    { "Wolf Pack",           2,    2,    0,    0,    0,    3,    0,       1,    1,       0,      -1,     0,       0,          40,         -1 },  //  2 item 63
    { "Grizzly Bears",       2,    2,    0,    0,    0,    0,    0,       6,    6,       0,      -1,     0,       0,         250,         -1 },  //  3 item 64
    { "Crocodiles",          3,    3,    3,    3,    3,    0,    1,       1,    1,       1,      -1,     0,       1,          50,         -1 },  //  4 item 65
    { "Anacondas",           3,    3,    3,    3,    3,    2,    0,       1,    1,       2,      -1,     0,       2,          50,         -1 },  //  5 item 66
    { "Giant Scorpions",     2,    2,    2,    2,    2,    2,    0,       2,    2,       2,      -1,     0,       3,          80,         -1 },  //  6 item 67
    { "Polar Bears",         2,    2,    2,    0,    2,    0,    0,       6,    6,       0,      -1,     0,       0,         250,         -1 },  //  7 item 68
    { "Pack of Rats",        1,    1,    1,    1,    1,    1,    3,       1,    1,       0,      -1,     0,       2,          20,         -1 },  //  8 item 69
    { "Giant Spiders",       4,    4,    2,    0,    2,    2,    0,       2,    2,       0,      -1,     0,       2,         200,         -1 },  //  9 item 70
    { "Giant Lizards",       3,    3,    3,    0,    3,    1,    0,       5,    5,       0,      -1,     0,       0,         400,         -1 },  // 10 item 71
    { "Living Trees",        2,    2,    3,    3,    3,    0,    3,      10,   10,       2,      -1,     0,       3,         500,          2 },  // 11 item 72
    { "Giant Birds",         4,    4,    3,    0,    3,    4,    0,      15,   15,       4,      -1,     0,       2,        1500,          2 },  // 12 item 73
    { "Swamp Creatures",     4,    4,    3,    0,    3,    0,    0,      20,   20,       3,      -1,     0,       1,        2000,          2 },  // 13 item 74
    { "Great Apes",          4,    4,    3,    0,    3,    1,    0,      25,   25,       0,      -1,     0,       2,        2500,          2 },  // 14 item 75
    { "Sphinx",              4,    4,    4,    4,    4,    3,    2,      50,   50,       0,      -1,     0,       0,        5000,          2 },  // 15 item 76
    { "Ice Wurms",           3,    3,    3,    3,    3,    3,    2,       6,    6,       2,      -1,     0,       4,         500,          2 },  // 16 item 77
    { "Dragon",              6,    6,    6,    6,    6,    5,    0,      50,   50,       4,       2,     6,       0,       10000,         32 },  // 17 items 78, 142
    { "Tribe of Centaurs",   4,    4,    0,    0,    0,    3,    0,       2,    2,       0,      -1,     0,       1,         150,          1 },  // 18 item 79
    { "Kobold Pack",         2,    2,    0,    0,    0,    0,    0,       1,    1,       0,      -1,     0,       1,          40,          1 },  // 19 item 80
    { "Family of Ogres",     3,    3,    2,    0,    2,    0,    0,      10,   10,       0,      -1,     0,       0,         600,          1 },  // 20 item 81
    { "Lizard Men",          3,    3,    3,    0,    3,    0,    0,       1,    1,       0,      -1,     0,       0,          50,          1 },  // 21 item 82
    { "Clan of Wild Men",    3,    3,    0,    0,    0,    0,    0,       1,    1,       0,      -1,     0,       2,          50,          1 },  // 22 item 83
    { "Sandlings",           3,    3,    3,    0,    3,    2,    1,       1,    1,       1,      -1,     0,       2,          50,          1 },  // 23 item 84
    { "Yeti",                4,    4,    3,    0,    3,    3,    0,       2,    2,       0,      -1,     0,       3,         150,          1 },  // 24 item 85
    { "Goblin Horde",        2,    2,    0,    0,    0,    0,    0,       1,    1,       0,      -1,     0,       0,          40,          1 },  // 25 item 86
    { "Troll Pack",          3,    3,    3,    0,    3,    0,    0,       4,    4,       1,      -1,     0,       0,         250,          1 },  // 26 item 87
    { "Ettins",              2,    2,    2,    0,    2,    0,    0,      32,   32,       2,      -1,     0,       0,        1200,          1 },  // 27 item 88
    { "Skeletons",           2,    2,    5,    5,    3,    0,    5,       1,    1,       0,      -1,     0,       0,          80,          1 },  // 28 item 89
    { "Undead",              3,    3,    2,    3,    2,    0,    0,       6,    6,       0,      -1,     0,       0,         400,          2 },  // 29 item 90
    { "Lich",                4,    4,    4,    4,    4,    0,    2,      40,   40,       3,       4,     4,       0,        4000,         32 },  // 30 item 91
    { "Imp",                 3,    3,    3,    3,    3,    0,    0,       1,    1,       0,      -1,     0,       3,          50,          1 },  // 31 item 92
    { "Demon",               4,    4,    4,    4,    4,    3,    0,      10,   10,      -1,       0,     0,       0,        1000,          2 },  // 32 item 93
    { "Balrog",              6,    6,    6,    6,    6,    5,    0,     200,  200,       5,       3,     6,       5,       50000,         32 },  // 33 item 94
    { "Eagle",               2,    2,    0,    3,    2,    5,    0,       1,    1,       2,      -1,     0,       3,          20,         -1 },  // 34 item 95
    { "Illusion",           -5,   -5,    0,    0,    0,   -5,   -5,       0,    0,       0,      -1,     0,       5,           0,         -1 },  // 35 items 106, 107, 108, 109, 110, 111, 112, 113, 114
    { "Drow Warriors",       3,    3,    3,    3,    3,    0,    0,       1,    1,       1,      -1,     0,       3,          70,          1 },  // 36 item 131
    { "Hydra",               5,    5,    3,    0,    0,    0,    0,      30,   60,       1,       2,     3,       0,        7500,         32 },  // 37 item 132
    { "Storm Giant",         6,    6,    6,    6,    6,    0,    0,      50,   50,       4,      12,     6,       0,       10000,         32 },  // 38 item 133
    { "Cloud Giant",         5,    5,    5,    5,    5,    0,    0,      30,   50,       4,       5,     5,       0,       15000,         32 },  // 39 item 134
    { "Kraken",              5,    5,    3,    0,    5,    5,    3,      50,   50,       3,       4,     4,       0,       10000,         32 },  // 40 item 135
    { "Pirates",             3,    3,    0,    0,    0,    0,    0,       1,    1,       1,      -1,     0,       3,          60,          1 },  // 41 item 136
    { "Illyrthid",           0,    0,    5,    5,    5,    0,    0,       1,   20,       5,       6,     5,       0,       10000,         32 },  // 42 item 137
    { "Evil Sorcerers",      1,    1,    0,    0,    0,    0,    0,       1,    1,       3,       1,     3,       0,         200,          2 },  // 43 item 138
    { "Evil Magicians",      1,    1,    0,    0,    0,    0,    0,       1,    1,       3,       5,     3,       0,         200,          2 },  // 44 item 139
    { "Dark Mage",           1,    1,    0,    0,    0,    0,    0,       1,    1,       5,      15,     3,       0,        1000,         32 },  // 45 item 140
    { "Evil Warriors",       3,    3,    0,    0,    0,    0,    0,       1,    1,       0,      -1,     0,       0,          50,          1 },  // 46 item 141
    { "Ice Dragon",          4,    4,    4,    4,    4,    3,    1,      50,   50,       2,       2,     4,       0,        8000,         32 },  // 47 no item
};
// The bound written in the definition fixes this length: a 49th row with MONSTER_COUNT still 48
// does not compile, while rows left out at the end are filled with zeros and a null name. Such a
// filled row would also have spoilKinds 0, not the -1 that means no item. To add a monster, raise
// MONSTER_COUNT by one and append its row after the last, here as row 48, so that the existing
// subIndex values keep their meaning; ValidMonster and MonsterTypeAt then accept the new row, as
// both take their limit from the same constant or array.
static_assert(std::size(MonsterTypes) == MONSTER_COUNT);
