/*
 * Defines the skill table that the rest of the program reads through SkillTypes or, for a row
 * number taken from a file, through the checked SkillTypeAt. A small constexpr helper builds each
 * row and fills the unused prerequisite slots with the end mark. The rows refer to one another by
 * row number through the S_ constants, so the table is also a graph of which skill rests on which.
 * Other tables, such as those for races, weapons, mounts and objects, hold the same row numbers,
 * which makes a row's position part of its meaning. The data is constant and needs no setup call.
 */
#include "rules/skill_types.h"

#include <iterator>

#include "rules/skill_rows.h"

// The trades first, then the fighting skills, then magic: the three base skills and the
// spells that rest on them. special is the battle special a combat spell casts (-1 for
// every other skill). A row names only the prerequisites the skill has, up to three.
namespace {

// One row; the prerequisites left out are {-1, 0}, which ends the list.
constexpr SkillType Skill(const char* name, const char* abbr, int flags, int special, SkillPrereq first = {-1, 0},
                          SkillPrereq second = {-1, 0}, SkillPrereq third = {-1, 0}) {
    // The values follow the member order of SkillType, and the three parameters fill its
    // SKILL_PREREQ_COUNT slots. Fire passes only {S_FORCE, 1} and so gets {S_FORCE, 1}, {-1, 0},
    // {-1, 0}. Artifact lore fills all three slots and has no end mark, so a loop over prereqs has
    // to stop at SKILL_PREREQ_COUNT as well as at -1. The explicit -1 matters because a slot left
    // to the language would be zeroed, and skill 0 is mining, not the end of the list. Raising
    // SKILL_PREREQ_COUNT therefore needs another parameter here. Only the pointers to name and
    // abbr are kept, which suits string literals because they live as long as the program.
    return {name, abbr, flags, special, {first, second, third}};
}

}  // namespace

// A row lists direct prerequisites only; deeper ones follow from the rows it names. Summon balrog
// asks for summon demon 3, which asks for summon imps 3, which asks for demon lore 1, which asks
// for force 1 and spirit 1. Each prerequisite names an earlier row, so following them always ends.
// SKILL_FIGHTING covers rows 14 to 18 and SKILL_MAGIC rows 25 to 83. SKILL_COMBAT_SPELL and a
// special other than -1 go together: a row has both or neither. The special numbers are a
// numbering of their own, unrelated to the row: earthquake is row 29 but casts special 7.
const SkillType SkillTypes[SKILL_COUNT] = {
    //     name                               abbr   flags                        special  prerequisites {skill, level}
    Skill("mining",                          "MINI", 0,                                -1),                                                    //  0
    Skill("lumberjack",                      "LUMB", 0,                                -1),                                                    //  1
    Skill("quarrying",                       "QUAR", 0,                                -1),                                                    //  2
    Skill("hunting",                         "HUNT", 0,                                -1),                                                    //  3
    Skill("fishing",                         "FISH", 0,                                -1),                                                    //  4
    Skill("herb lore",                       "HERB", 0,                                -1),                                                    //  5
    Skill("horse training",                  "HORS", 0,                                -1),                                                    //  6
    Skill("camel training",                  "CAME", 0,                                -1),                                                    //  7
    Skill("weaponsmith",                     "WEAP", 0,                                -1),                                                    //  8
    Skill("armorer",                         "ARMO", 0,                                -1),                                                    //  9
    Skill("carpenter",                       "CARP", 0,                                -1),                                                    // 10
    Skill("building",                        "BUIL", 0,                                -1),                                                    // 11
    Skill("shipbuilding",                    "SHIP", 0,                                -1),                                                    // 12
    Skill("entertainment",                   "ENTE", 0,                                -1),                                                    // 13
    Skill("tactics",                         "TACT", SKILL_FIGHTING,                   -1),                                                    // 14
    Skill("combat",                          "COMB", SKILL_FIGHTING,                   -1),                                                    // 15
    Skill("riding",                          "RIDI", SKILL_FIGHTING,                   -1),                                                    // 16
    Skill("crossbow",                        "XBOW", SKILL_FIGHTING,                   -1),                                                    // 17
    Skill("longbow",                         "LBOW", SKILL_FIGHTING,                   -1),                                                    // 18
    Skill("stealth",                         "STEA", 0,                                -1),                                                    // 19
    Skill("observation",                     "OBSE", 0,                                -1),                                                    // 20
    Skill("healing",                         "HEAL", 0,                                -1),                                                    // 21
    Skill("sailing",                         "SAIL", 0,                                -1),                                                    // 22
    Skill("farming",                         "FARM", 0,                                -1),                                                    // 23
    Skill("ranching",                        "RANC", 0,                                -1),                                                    // 24
    Skill("force",                           "FORC", SKILL_MAGIC | SKILL_BASE,         -1),                                                    // 25
    Skill("pattern",                         "PATT", SKILL_MAGIC | SKILL_BASE,         -1),                                                    // 26
    Skill("spirit",                          "SPIR", SKILL_MAGIC | SKILL_BASE,         -1),                                                    // 27
    Skill("fire",                            "FIRE", SKILL_MAGIC | SKILL_COMBAT_SPELL,  1, {S_FORCE, 1}),                                      // 28
    Skill("earthquake",                      "EQUA", SKILL_MAGIC | SKILL_COMBAT_SPELL,  7, {S_FORCE, 1}, {S_PATTERN, 1}),                      // 29
    Skill("force shield",                    "FSHI", SKILL_MAGIC | SKILL_COMBAT_SPELL,  8, {S_FORCE, 1}),                                      // 30
    Skill("energy shield",                   "ESHI", SKILL_MAGIC | SKILL_COMBAT_SPELL,  9, {S_FORCE, 1}),                                      // 31
    Skill("spirit shield",                   "SSHI", SKILL_MAGIC | SKILL_COMBAT_SPELL, 10, {S_SPIRIT, 1}, {S_FORCE, 1}),                       // 32
    Skill("magical healing",                 "MHEA", SKILL_MAGIC,                      -1, {S_PATTERN, 1}),                                    // 33
    Skill("gate lore",                       "GATE", SKILL_MAGIC,                      -1, {S_PATTERN, 1}, {S_SPIRIT, 1}),                     // 34
    Skill("farsight",                        "FARS", SKILL_MAGIC,                      -1, {S_PATTERN, 1}, {S_SPIRIT, 1}),                     // 35
    Skill("teleportation",                   "TELE", SKILL_MAGIC,                      -1, {S_GATE_LORE, 1}, {S_FARSIGHT, 3}),                 // 36
    Skill("portal lore",                     "PORT", SKILL_MAGIC,                      -1, {S_GATE_LORE, 3}, {S_FARSIGHT, 1}),                 // 37
    Skill("mind reading",                    "MIND", SKILL_MAGIC,                      -1, {S_PATTERN, 1}),                                    // 38
    Skill("weather lore",                    "WEAT", SKILL_MAGIC,                      -1, {S_FORCE, 1}, {S_PATTERN, 1}),                      // 39
    Skill("summon wind",                     "SWIN", SKILL_MAGIC,                      -1, {S_WEATHER_LORE, 1}),                               // 40
    Skill("summon storm",                    "SSTO", SKILL_MAGIC | SKILL_COMBAT_SPELL, 12, {S_WEATHER_LORE, 1}),                               // 41
    Skill("summon tornado",                  "STOR", SKILL_MAGIC | SKILL_COMBAT_SPELL, 13, {S_WEATHER_LORE, 3}),                               // 42
    Skill("call lightning",                  "CALL", SKILL_MAGIC | SKILL_COMBAT_SPELL,  5, {S_WEATHER_LORE, 5}),                               // 43
    Skill("clear skies",                     "CLEA", SKILL_MAGIC | SKILL_COMBAT_SPELL, 14, {S_WEATHER_LORE, 1}),                               // 44
    Skill("earth lore",                      "EART", SKILL_MAGIC,                      -1, {S_PATTERN, 1}),                                    // 45
    Skill("wolf lore",                       "WOLF", SKILL_MAGIC,                      -1, {S_EARTH_LORE, 1}),                                 // 46
    Skill("bird lore",                       "BIRD", SKILL_MAGIC,                      -1, {S_EARTH_LORE, 1}),                                 // 47
    Skill("dragon lore",                     "DRAG", SKILL_MAGIC,                      -1, {S_BIRD_LORE, 3}),                                  // 48
    Skill("necromancy",                      "NECR", SKILL_MAGIC,                      -1, {S_FORCE, 1}, {S_SPIRIT, 1}),                       // 49
    Skill("summon skeletons",                "SUSK", SKILL_MAGIC,                      -1, {S_NECROMANCY, 1}),                                 // 50
    Skill("raise undead",                    "RAIS", SKILL_MAGIC,                      -1, {S_NECROMANCY, 3}),                                 // 51
    Skill("summon lich",                     "SULI", SKILL_MAGIC,                      -1, {S_NECROMANCY, 5}),                                 // 52
    Skill("create aura of fear",             "FEAR", SKILL_MAGIC | SKILL_COMBAT_SPELL,  4, {S_NECROMANCY, 1}),                                 // 53
    Skill("summon black wind",               "SBLA", SKILL_MAGIC | SKILL_COMBAT_SPELL, 15, {S_NECROMANCY, 5}),                                 // 54
    Skill("banish undead",                   "BUND", SKILL_MAGIC | SKILL_COMBAT_SPELL, 16, {S_NECROMANCY, 1}),                                 // 55
    Skill("demon lore",                      "DEMO", SKILL_MAGIC,                      -1, {S_FORCE, 1}, {S_SPIRIT, 1}),                       // 56
    Skill("summon imps",                     "SUIM", SKILL_MAGIC,                      -1, {S_DEMON_LORE, 1}),                                 // 57
    Skill("summon demon",                    "SUDE", SKILL_MAGIC,                      -1, {S_SUMMON_IMPS, 3}),                                // 58
    Skill("summon balrog",                   "SUBA", SKILL_MAGIC,                      -1, {S_SUMMON_DEMON, 3}),                               // 59
    Skill("banish demons",                   "BDEM", SKILL_MAGIC | SKILL_COMBAT_SPELL, 17, {S_DEMON_LORE, 1}),                                 // 60
    Skill("illusion",                        "ILLU", SKILL_MAGIC,                      -1, {S_FORCE, 1}, {S_PATTERN, 1}),                      // 61
    Skill("phantasmal entertainment",        "PHEN", SKILL_MAGIC,                      -1, {S_ILLUSION, 1}),                                   // 62
    Skill("create phantasmal beasts",        "PHBE", SKILL_MAGIC,                      -1, {S_ILLUSION, 1}),                                   // 63
    Skill("create phantasmal undead",        "PHUN", SKILL_MAGIC,                      -1, {S_ILLUSION, 1}),                                   // 64
    Skill("create phantasmal demons",        "PHDE", SKILL_MAGIC,                      -1, {S_ILLUSION, 1}),                                   // 65
    Skill("invisibility",                    "INVI", SKILL_MAGIC,                      -1, {S_ILLUSION, 3}),                                   // 66
    Skill("true seeing",                     "TRUE", SKILL_MAGIC,                      -1, {S_ILLUSION, 3}),                                   // 67
    Skill("dispel illusions",                "DISP", SKILL_MAGIC | SKILL_COMBAT_SPELL, 11, {S_ILLUSION, 1}),                                   // 68
    Skill("artifact lore",                   "ARTI", SKILL_MAGIC,                      -1, {S_FORCE, 1}, {S_PATTERN, 1}, {S_SPIRIT, 1}),       // 69
    Skill("create ring of invisibility",     "CRRI", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_INVISIBILITY, 3}),         // 70
    Skill("create cloak of invulnerability", "CRCL", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 4}, {S_FORCE_SHIELD, 3}),         // 71
    Skill("create staff of fire",            "CRSF", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_FIRE, 3}),                 // 72
    Skill("create staff of lightning",       "CRSL", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 5}, {S_CALL_LIGHTNING, 3}),       // 73
    Skill("create amulet of true seeing",    "CRTA", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_TRUE_SEEING, 3}),          // 74
    Skill("create amulet of protection",     "CRPA", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 1}, {S_SPIRIT_SHIELD, 3}),        // 75
    Skill("create runesword",                "CRRU", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 4}, {S_CREATE_AURA_OF_FEAR, 3}),  // 76
    Skill("create shieldstone",              "CRSH", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_ENERGY_SHIELD, 3}),        // 77
    Skill("create magic carpet",             "CRMA", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 2}, {S_WEATHER_LORE, 3}),         // 78
    Skill("engrave runes of warding",        "ENGR", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_ENERGY_SHIELD, 3}, {S_SPIRIT_SHIELD, 3}),  // 79
    Skill("construct gate",                  "CGAT", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_GATE_LORE, 3}),            // 80
    Skill("enchant swords",                  "ESWO", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 1}),                              // 81
    Skill("enchant armor",                   "EARM", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 1}),                              // 82
    Skill("construct portal",                "CPOR", SKILL_MAGIC,                      -1, {S_ARTIFACT_LORE, 3}, {S_PORTAL_LORE, 3}),          // 83
};
// SKILL_COUNT, the rows and the S_ constants have to change together. A new skill goes after row
// 83, as row 84 with SKILL_COUNT raised to 85. Inserting it further up would shift each later row:
// a new row at 25 would move force to 26, so a file that stored 25 for force would then mean the
// new skill, and S_FORCE would have to move as well. Every index below SKILL_COUNT needs its own
// row, because ValidSkill accepts it and SkillTypeAt returns its record, and an entry without an
// initializer would be zeroed, with a null name.
static_assert(std::size(SkillTypes) == SKILL_COUNT);
