#include "rules/skill_types.h"

#include <iterator>

#include "rules/skill_rows.h"

// The trades first, then the fighting skills, then magic: the three base skills and the
// spells that rest on them. special is the battle special a combat spell casts (-1 for
// every other skill); the prerequisites end at the first skill of -1.
const SkillType SkillTypes[SKILL_COUNT] = {
   // name                               abbr    flags                             special  prereqs (skill, level)
    { "mining",                          "MINI", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  0 mining
    { "lumberjack",                      "LUMB", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  1 lumberjack
    { "quarrying",                       "QUAR", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  2 quarrying
    { "hunting",                         "HUNT", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  3 hunting
    { "fishing",                         "FISH", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  4 fishing
    { "herb lore",                       "HERB", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  5 herb lore
    { "horse training",                  "HORS", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  6 horse training
    { "camel training",                  "CAME", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  7 camel training
    { "weaponsmith",                     "WEAP", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  8 weaponsmith
    { "armorer",                         "ARMO", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  //  9 armorer
    { "carpenter",                       "CARP", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 10 carpenter
    { "building",                        "BUIL", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 11 building
    { "shipbuilding",                    "SHIP", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 12 shipbuilding
    { "entertainment",                   "ENTE", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 13 entertainment
    { "tactics",                         "TACT", SKILL_FIGHTING,                        -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 14 tactics
    { "combat",                          "COMB", SKILL_FIGHTING,                        -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 15 combat
    { "riding",                          "RIDI", SKILL_FIGHTING,                        -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 16 riding
    { "crossbow",                        "XBOW", SKILL_FIGHTING,                        -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 17 crossbow
    { "longbow",                         "LBOW", SKILL_FIGHTING,                        -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 18 longbow
    { "stealth",                         "STEA", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 19 stealth
    { "observation",                     "OBSE", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 20 observation
    { "healing",                         "HEAL", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 21 healing
    { "sailing",                         "SAIL", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 22 sailing
    { "farming",                         "FARM", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 23 farming
    { "ranching",                        "RANC", 0,                                     -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 24 ranching
    { "force",                           "FORC", SKILL_MAGIC | SKILL_BASE,              -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 25 force
    { "pattern",                         "PATT", SKILL_MAGIC | SKILL_BASE,              -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 26 pattern
    { "spirit",                          "SPIR", SKILL_MAGIC | SKILL_BASE,              -1, { { -1,                    0 }, { -1,                    0 }, { -1,                    0 } } },  // 27 spirit
    { "fire",                            "FIRE", SKILL_MAGIC | SKILL_COMBAT_SPELL,       1, { { S_FORCE,               1 }, { -1,                    0 }, { -1,                    0 } } },  // 28 fire
    { "earthquake",                      "EQUA", SKILL_MAGIC | SKILL_COMBAT_SPELL,       7, { { S_FORCE,               1 }, { S_PATTERN,             1 }, { -1,                    0 } } },  // 29 earthquake
    { "force shield",                    "FSHI", SKILL_MAGIC | SKILL_COMBAT_SPELL,       8, { { S_FORCE,               1 }, { -1,                    0 }, { -1,                    0 } } },  // 30 force shield
    { "energy shield",                   "ESHI", SKILL_MAGIC | SKILL_COMBAT_SPELL,       9, { { S_FORCE,               1 }, { -1,                    0 }, { -1,                    0 } } },  // 31 energy shield
    { "spirit shield",                   "SSHI", SKILL_MAGIC | SKILL_COMBAT_SPELL,      10, { { S_SPIRIT,              1 }, { S_FORCE,               1 }, { -1,                    0 } } },  // 32 spirit shield
    { "magical healing",                 "MHEA", SKILL_MAGIC,                           -1, { { S_PATTERN,             1 }, { -1,                    0 }, { -1,                    0 } } },  // 33 magical healing
    { "gate lore",                       "GATE", SKILL_MAGIC,                           -1, { { S_PATTERN,             1 }, { S_SPIRIT,              1 }, { -1,                    0 } } },  // 34 gate lore
    { "farsight",                        "FARS", SKILL_MAGIC,                           -1, { { S_PATTERN,             1 }, { S_SPIRIT,              1 }, { -1,                    0 } } },  // 35 farsight
    { "teleportation",                   "TELE", SKILL_MAGIC,                           -1, { { S_GATE_LORE,           1 }, { S_FARSIGHT,            3 }, { -1,                    0 } } },  // 36 teleportation
    { "portal lore",                     "PORT", SKILL_MAGIC,                           -1, { { S_GATE_LORE,           3 }, { S_FARSIGHT,            1 }, { -1,                    0 } } },  // 37 portal lore
    { "mind reading",                    "MIND", SKILL_MAGIC,                           -1, { { S_PATTERN,             1 }, { -1,                    0 }, { -1,                    0 } } },  // 38 mind reading
    { "weather lore",                    "WEAT", SKILL_MAGIC,                           -1, { { S_FORCE,               1 }, { S_PATTERN,             1 }, { -1,                    0 } } },  // 39 weather lore
    { "summon wind",                     "SWIN", SKILL_MAGIC,                           -1, { { S_WEATHER_LORE,        1 }, { -1,                    0 }, { -1,                    0 } } },  // 40 summon wind
    { "summon storm",                    "SSTO", SKILL_MAGIC | SKILL_COMBAT_SPELL,      12, { { S_WEATHER_LORE,        1 }, { -1,                    0 }, { -1,                    0 } } },  // 41 summon storm
    { "summon tornado",                  "STOR", SKILL_MAGIC | SKILL_COMBAT_SPELL,      13, { { S_WEATHER_LORE,        3 }, { -1,                    0 }, { -1,                    0 } } },  // 42 summon tornado
    { "call lightning",                  "CALL", SKILL_MAGIC | SKILL_COMBAT_SPELL,       5, { { S_WEATHER_LORE,        5 }, { -1,                    0 }, { -1,                    0 } } },  // 43 call lightning
    { "clear skies",                     "CLEA", SKILL_MAGIC | SKILL_COMBAT_SPELL,      14, { { S_WEATHER_LORE,        1 }, { -1,                    0 }, { -1,                    0 } } },  // 44 clear skies
    { "earth lore",                      "EART", SKILL_MAGIC,                           -1, { { S_PATTERN,             1 }, { -1,                    0 }, { -1,                    0 } } },  // 45 earth lore
    { "wolf lore",                       "WOLF", SKILL_MAGIC,                           -1, { { S_EARTH_LORE,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 46 wolf lore
    { "bird lore",                       "BIRD", SKILL_MAGIC,                           -1, { { S_EARTH_LORE,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 47 bird lore
    { "dragon lore",                     "DRAG", SKILL_MAGIC,                           -1, { { S_BIRD_LORE,           3 }, { -1,                    0 }, { -1,                    0 } } },  // 48 dragon lore
    { "necromancy",                      "NECR", SKILL_MAGIC,                           -1, { { S_FORCE,               1 }, { S_SPIRIT,              1 }, { -1,                    0 } } },  // 49 necromancy
    { "summon skeletons",                "SUSK", SKILL_MAGIC,                           -1, { { S_NECROMANCY,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 50 summon skeletons
    { "raise undead",                    "RAIS", SKILL_MAGIC,                           -1, { { S_NECROMANCY,          3 }, { -1,                    0 }, { -1,                    0 } } },  // 51 raise undead
    { "summon lich",                     "SULI", SKILL_MAGIC,                           -1, { { S_NECROMANCY,          5 }, { -1,                    0 }, { -1,                    0 } } },  // 52 summon lich
    { "create aura of fear",             "FEAR", SKILL_MAGIC | SKILL_COMBAT_SPELL,       4, { { S_NECROMANCY,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 53 create aura of fear
    { "summon black wind",               "SBLA", SKILL_MAGIC | SKILL_COMBAT_SPELL,      15, { { S_NECROMANCY,          5 }, { -1,                    0 }, { -1,                    0 } } },  // 54 summon black wind
    { "banish undead",                   "BUND", SKILL_MAGIC | SKILL_COMBAT_SPELL,      16, { { S_NECROMANCY,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 55 banish undead
    { "demon lore",                      "DEMO", SKILL_MAGIC,                           -1, { { S_FORCE,               1 }, { S_SPIRIT,              1 }, { -1,                    0 } } },  // 56 demon lore
    { "summon imps",                     "SUIM", SKILL_MAGIC,                           -1, { { S_DEMON_LORE,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 57 summon imps
    { "summon demon",                    "SUDE", SKILL_MAGIC,                           -1, { { S_SUMMON_IMPS,         3 }, { -1,                    0 }, { -1,                    0 } } },  // 58 summon demon
    { "summon balrog",                   "SUBA", SKILL_MAGIC,                           -1, { { S_SUMMON_DEMON,        3 }, { -1,                    0 }, { -1,                    0 } } },  // 59 summon balrog
    { "banish demons",                   "BDEM", SKILL_MAGIC | SKILL_COMBAT_SPELL,      17, { { S_DEMON_LORE,          1 }, { -1,                    0 }, { -1,                    0 } } },  // 60 banish demons
    { "illusion",                        "ILLU", SKILL_MAGIC,                           -1, { { S_FORCE,               1 }, { S_PATTERN,             1 }, { -1,                    0 } } },  // 61 illusion
    { "phantasmal entertainment",        "PHEN", SKILL_MAGIC,                           -1, { { S_ILLUSION,            1 }, { -1,                    0 }, { -1,                    0 } } },  // 62 phantasmal entertainment
    { "create phantasmal beasts",        "PHBE", SKILL_MAGIC,                           -1, { { S_ILLUSION,            1 }, { -1,                    0 }, { -1,                    0 } } },  // 63 create phantasmal beasts
    { "create phantasmal undead",        "PHUN", SKILL_MAGIC,                           -1, { { S_ILLUSION,            1 }, { -1,                    0 }, { -1,                    0 } } },  // 64 create phantasmal undead
    { "create phantasmal demons",        "PHDE", SKILL_MAGIC,                           -1, { { S_ILLUSION,            1 }, { -1,                    0 }, { -1,                    0 } } },  // 65 create phantasmal demons
    { "invisibility",                    "INVI", SKILL_MAGIC,                           -1, { { S_ILLUSION,            3 }, { -1,                    0 }, { -1,                    0 } } },  // 66 invisibility
    { "true seeing",                     "TRUE", SKILL_MAGIC,                           -1, { { S_ILLUSION,            3 }, { -1,                    0 }, { -1,                    0 } } },  // 67 true seeing
    { "dispel illusions",                "DISP", SKILL_MAGIC | SKILL_COMBAT_SPELL,      11, { { S_ILLUSION,            1 }, { -1,                    0 }, { -1,                    0 } } },  // 68 dispel illusions
    { "artifact lore",                   "ARTI", SKILL_MAGIC,                           -1, { { S_FORCE,               1 }, { S_PATTERN,             1 }, { S_SPIRIT,              1 } } },  // 69 artifact lore
    { "create ring of invisibility",     "CRRI", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_INVISIBILITY,        3 }, { -1,                    0 } } },  // 70 create ring of invisibility
    { "create cloak of invulnerability", "CRCL", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       4 }, { S_FORCE_SHIELD,        3 }, { -1,                    0 } } },  // 71 create cloak of invulnerability
    { "create staff of fire",            "CRSF", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_FIRE,                3 }, { -1,                    0 } } },  // 72 create staff of fire
    { "create staff of lightning",       "CRSL", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       5 }, { S_CALL_LIGHTNING,      3 }, { -1,                    0 } } },  // 73 create staff of lightning
    { "create amulet of true seeing",    "CRTA", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_TRUE_SEEING,         3 }, { -1,                    0 } } },  // 74 create amulet of true seeing
    { "create amulet of protection",     "CRPA", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       1 }, { S_SPIRIT_SHIELD,       3 }, { -1,                    0 } } },  // 75 create amulet of protection
    { "create runesword",                "CRRU", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       4 }, { S_CREATE_AURA_OF_FEAR, 3 }, { -1,                    0 } } },  // 76 create runesword
    { "create shieldstone",              "CRSH", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_ENERGY_SHIELD,       3 }, { -1,                    0 } } },  // 77 create shieldstone
    { "create magic carpet",             "CRMA", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       2 }, { S_WEATHER_LORE,        3 }, { -1,                    0 } } },  // 78 create magic carpet
    { "engrave runes of warding",        "ENGR", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_ENERGY_SHIELD,       3 }, { S_SPIRIT_SHIELD,       3 } } },  // 79 engrave runes of warding
    { "construct gate",                  "CGAT", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_GATE_LORE,           3 }, { -1,                    0 } } },  // 80 construct gate
    { "enchant swords",                  "ESWO", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       1 }, { -1,                    0 }, { -1,                    0 } } },  // 81 enchant swords
    { "enchant armor",                   "EARM", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       1 }, { -1,                    0 }, { -1,                    0 } } },  // 82 enchant armor
    { "construct portal",                "CPOR", SKILL_MAGIC,                           -1, { { S_ARTIFACT_LORE,       3 }, { S_PORTAL_LORE,         3 }, { -1,                    0 } } },  // 83 construct portal
};
static_assert(std::size(SkillTypes) == SKILL_COUNT);
