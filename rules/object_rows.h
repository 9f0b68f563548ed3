/*
 * Gives the ObjectTypes rows symbolic numbers, so that code can name a type without a bare index.
 * Each value equals the index of its row in that table, and files store the same number. An
 * existing value therefore has to stay as it is, and a new type goes after row 29 with
 * OBJECT_COUNT raised to match.
 */
#pragma once

// One name per ObjectTypes row. Two rows are called "Lair"; the second is told apart by
// the monster that lives there.
constexpr int O_NONE             =  0;
constexpr int O_LONGBOAT         =  1;
constexpr int O_CLIPPER          =  2;
constexpr int O_GALLEON          =  3;
constexpr int O_TOWER            =  4;
constexpr int O_FORT             =  5;
constexpr int O_CASTLE           =  6;
constexpr int O_CITADEL          =  7;
constexpr int O_SHAFT            =  8;
constexpr int O_LAIR             =  9;
constexpr int O_RUIN             = 10;
constexpr int O_CAVE             = 11;
constexpr int O_DEMON_PIT        = 12;
constexpr int O_CRYPT            = 13;
// Ships are not one run of rows: 1 to 3, 14 and 15 have S_SHIPBUILDING as buildSkill, so a range
// test on the row cannot pick them out.
constexpr int O_BALLOON          = 14;
constexpr int O_ARMORED_GALLEON  = 15;
constexpr int O_MAGICAL_FORTRESS = 16;
constexpr int O_MINE             = 17;
constexpr int O_FARM             = 18;
constexpr int O_RANCH            = 19;
constexpr int O_TIMBER_YARD      = 20;
constexpr int O_INN              = 21;
constexpr int O_QUARRY           = 22;
constexpr int O_MAGICIANS_TOWER  = 23;
constexpr int O_DARK_MAGE_TOWER  = 24;
constexpr int O_GIANTS_CASTLE    = 25;
constexpr int O_LAIR_ILLYRTHID   = 26;
constexpr int O_SEA_CAVE         = 27;
constexpr int O_ICE_CAVE         = 28;
constexpr int O_BOG              = 29;
