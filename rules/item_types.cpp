#include "rules/item_types.h"

#include <iterator>

// Men first, then goods and equipment, the wild monsters, the magic items, the illusions
// and the later additions. Rows are stored in files, so this order is fixed. Only the
// horse, the winged horse and the camel have their capacities read.
const ItemType ItemTypes[ITEM_COUNT] = {
   // name                         plural                        abbr    kind                                     basePrice  combat  subIndex  rideCapacity  flyCapacity
    { "leader",                    "leaders",                    "LEAD", KIND_MAN,                                      100,      1,        1,            0,           0 },  //   0 leader
    { "viking",                    "vikings",                    "VIKI", KIND_MAN,                                       50,      1,        2,            0,           0 },  //   1 viking
    { "barbarian",                 "barbarians",                 "BARB", KIND_MAN,                                       50,      1,        3,            0,           0 },  //   2 barbarian
    { "plainsman",                 "plainsmen",                  "PLAI", KIND_MAN,                                       50,      1,        4,            0,           0 },  //   3 plainsman
    { "eskimo",                    "eskimos",                    "ESKI", KIND_MAN,                                       50,      1,        5,            0,           0 },  //   4 eskimo
    { "nomad",                     "nomads",                     "NOMA", KIND_MAN,                                       50,      1,        6,            0,           0 },  //   5 nomad
    { "tribesman",                 "tribesmen",                  "TMAN", KIND_MAN,                                       50,      1,        7,            0,           0 },  //   6 tribesman
    { "darkman",                   "darkmen",                    "DMAN", KIND_MAN,                                       50,      1,        8,            0,           0 },  //   7 darkman
    { "wood elf",                  "wood elves",                 "WELF", KIND_MAN,                                       50,      1,        9,            0,           0 },  //   8 wood elf
    { "sea elf",                   "sea elves",                  "SELF", KIND_MAN,                                       50,      1,       10,            0,           0 },  //   9 sea elf
    { "high elf",                  "high elves",                 "HELF", KIND_MAN,                                       50,      1,       11,            0,           0 },  //  10 high elf
    { "tribal elf",                "tribal elves",               "TELF", KIND_MAN,                                       50,      1,       12,            0,           0 },  //  11 tribal elf
    { "ice dwarf",                 "ice dwarves",                "IDWA", KIND_MAN,                                       50,      1,       13,            0,           0 },  //  12 ice dwarf
    { "hill dwarf",                "hill dwarves",               "HDWA", KIND_MAN,                                       50,      1,       14,            0,           0 },  //  13 hill dwarf
    { "under dwarf",               "under dwarves",              "UDWA", KIND_MAN,                                       50,      1,       15,            0,           0 },  //  14 under dwarf
    { "desert dwarf",              "desert dwarves",             "DDWA", KIND_MAN,                                       50,      1,       16,            0,           0 },  //  15 desert dwarf
    { "orc",                       "orcs",                       "ORC",  KIND_MAN,                                       50,      1,       17,            0,           0 },  //  16 orc
    { "silver",                    "silver",                     "SILV", KIND_NORMAL,                                     1,      0,        0,            0,           0 },  //  17 silver
    { "grain",                     "grain",                      "GRAI", KIND_NORMAL,                                    15,      0,        0,            0,           0 },  //  18 grain
    { "livestock",                 "livestock",                  "LIVE", KIND_NORMAL,                                    15,      0,        0,            0,           0 },  //  19 livestock
    { "iron",                      "iron",                       "IRON", KIND_NORMAL,                                    30,      0,        0,            0,           0 },  //  20 iron
    { "wood",                      "wood",                       "WOOD", KIND_NORMAL,                                    30,      0,        0,            0,           0 },  //  21 wood
    { "stone",                     "stone",                      "STON", KIND_NORMAL,                                    30,      0,        0,            0,           0 },  //  22 stone
    { "fur",                       "furs",                       "FUR",  KIND_NORMAL,                                    30,      0,        0,            0,           0 },  //  23 fur
    { "fish",                      "fish",                       "FISH", KIND_NORMAL,                                    15,      0,        0,            0,           0 },  //  24 fish
    { "herb",                      "herbs",                      "HERB", KIND_NORMAL,                                    30,      0,        0,            0,           0 },  //  25 herb
    { "horse",                     "horses",                     "HORS", KIND_NORMAL | KIND_MOUNT,                       30,      1,        2,           70,           0 },  //  26 horse
    { "sword",                     "swords",                     "SWOR", KIND_NORMAL | KIND_WEAPON,                      60,      1,       11,            0,           0 },  //  27 sword
    { "crossbow",                  "crossbows",                  "XBOW", KIND_NORMAL | KIND_WEAPON,                      60,      1,        6,            0,           0 },  //  28 crossbow
    { "longbow",                   "longbows",                   "LBOW", KIND_NORMAL | KIND_WEAPON,                      60,      1,        5,            0,           0 },  //  29 longbow
    { "chain armor",               "chain armor",                "CARM", KIND_NORMAL | KIND_ARMOR,                       60,      1,        5,            0,           0 },  //  30 chain armor
    { "plate armor",               "plate armor",                "PARM", KIND_NORMAL | KIND_ARMOR,                      250,      1,        4,            0,           0 },  //  31 plate armor
    { "wagon",                     "wagons",                     "WAGO", KIND_NORMAL,                                   100,      0,        0,            0,           0 },  //  32 wagon
    { "mithril",                   "mithril",                    "MITH", KIND_ADVANCED,                                 100,      0,        0,            0,           0 },  //  33 mithril
    { "ironwood",                  "ironwood",                   "IRWD", KIND_ADVANCED,                                 100,      0,        0,            0,           0 },  //  34 ironwood
    { "winged horse",              "winged horses",              "WING", KIND_ADVANCED | KIND_MOUNT,                    100,      1,        1,           70,          70 },  //  35 winged horse
    { "floater hide",              "floater hides",              "FLOA", KIND_ADVANCED,                                 100,      0,        0,            0,           0 },  //  36 floater hide
    { "rootstone",                 "rootstone",                  "ROOT", KIND_ADVANCED,                                 100,      0,        0,            0,           0 },  //  37 rootstone
    { "yew",                       "yew",                        "YEW",  KIND_ADVANCED,                                 100,      0,        0,            0,           0 },  //  38 yew
    { "mithril sword",             "mithril swords",             "MSWO", KIND_ADVANCED | KIND_WEAPON,                   200,      1,        8,            0,           0 },  //  39 mithril sword
    { "mithril armor",             "mithril armor",              "MARM", KIND_ADVANCED | KIND_ARMOR,                    500,      1,        3,            0,           0 },  //  40 mithril armor
    { "double bow",                "double bows",                "DBOW", KIND_ADVANCED | KIND_WEAPON,                   200,      1,        3,            0,           0 },  //  41 double bow
    { "ivory",                     "ivory",                      "IVOR", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  42 ivory
    { "pearls",                    "pearls",                     "PEAR", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  43 pearls
    { "jewelry",                   "jewelry",                    "JEWE", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  44 jewelry
    { "figurines",                 "figurines",                  "FIGU", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  45 figurines
    { "tarot cards",               "tarot cards",                "TARO", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  46 tarot cards
    { "caviar",                    "caviar",                     "CAVI", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  47 caviar
    { "wine",                      "wine",                       "WINE", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  48 wine
    { "spices",                    "spices",                     "SPIC", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  49 spices
    { "chocolate",                 "chocolate",                  "CHOC", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  50 chocolate
    { "truffles",                  "truffles",                   "TRUF", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  51 truffles
    { "vodka",                     "vodka",                      "VODK", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  52 vodka
    { "roses",                     "roses",                      "ROSE", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  53 roses
    { "perfume",                   "perfume",                    "PERF", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  54 perfume
    { "silk",                      "silk",                       "SILK", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  55 silk
    { "velvet",                    "velvet",                     "VELV", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  56 velvet
    { "mink",                      "mink",                       "MINK", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  57 mink
    { "cashmere",                  "cashmere",                   "CASH", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  58 cashmere
    { "cotton",                    "cotton",                     "COTT", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  59 cotton
    { "dye",                       "dye",                        "DYE",  KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  60 dye
    { "wool",                      "wool",                       "WOOL", KIND_TRADE,                                     60,      0,        0,            0,           0 },  //  61 wool
    { "lion",                      "lions",                      "LION", KIND_MONSTER,                                   50,      1,        1,            0,           0 },  //  62 lion
    { "wolf",                      "wolves",                     "WOLF", KIND_MONSTER,                                   50,      1,        2,            0,           0 },  //  63 wolf
    { "grizzly bear",              "grizzly bears",              "GRIZ", KIND_MONSTER,                                   50,      1,        3,            0,           0 },  //  64 grizzly bear
    { "crocodile",                 "crocodiles",                 "CROC", KIND_MONSTER,                                   50,      1,        4,            0,           0 },  //  65 crocodile
    { "anaconda",                  "anacondas",                  "ANAC", KIND_MONSTER,                                   50,      1,        5,            0,           0 },  //  66 anaconda
    { "giant scorpion",            "giant scorpions",            "SCOR", KIND_MONSTER,                                   50,      1,        6,            0,           0 },  //  67 giant scorpion
    { "polar bear",                "polar bears",                "POLA", KIND_MONSTER,                                   50,      1,        7,            0,           0 },  //  68 polar bear
    { "giant rat",                 "giant rats",                 "GRAT", KIND_MONSTER,                                   50,      1,        8,            0,           0 },  //  69 giant rat
    { "giant spider",              "giant spiders",              "GSPI", KIND_MONSTER,                                   50,      1,        9,            0,           0 },  //  70 giant spider
    { "giant lizard",              "giant lizards",              "GLIZ", KIND_MONSTER,                                   50,      1,       10,            0,           0 },  //  71 giant lizard
    { "trent",                     "trents",                     "TREN", KIND_MONSTER,                                   50,      1,       11,            0,           0 },  //  72 trent
    { "roc",                       "rocs",                       "ROC",  KIND_MONSTER,                                   50,      1,       12,            0,           0 },  //  73 roc
    { "bog thing",                 "bog things",                 "BOGT", KIND_MONSTER,                                   50,      1,       13,            0,           0 },  //  74 bog thing
    { "kong",                      "kongs",                      "KONG", KIND_MONSTER,                                   50,      1,       14,            0,           0 },  //  75 kong
    { "sphinx",                    "sphinxes",                   "SPHI", KIND_MONSTER,                                   50,      1,       15,            0,           0 },  //  76 sphinx
    { "ice wurm",                  "ice wurms",                  "ICEW", KIND_MONSTER,                                   50,      1,       16,            0,           0 },  //  77 ice wurm
    { "dragon",                    "dragons",                    "DRAG", KIND_MONSTER,                                   50,      1,       17,            0,           0 },  //  78 dragon
    { "centaur",                   "centaurs",                   "CENT", KIND_MONSTER,                                   50,      1,       18,            0,           0 },  //  79 centaur
    { "kobold",                    "kobolds",                    "KOBO", KIND_MONSTER,                                   50,      1,       19,            0,           0 },  //  80 kobold
    { "ogre",                      "ogres",                      "OGRE", KIND_MONSTER,                                   50,      1,       20,            0,           0 },  //  81 ogre
    { "lizard man",                "lizard men",                 "LMAN", KIND_MONSTER,                                   50,      1,       21,            0,           0 },  //  82 lizard man
    { "wild man",                  "wild men",                   "WMAN", KIND_MONSTER,                                   50,      1,       22,            0,           0 },  //  83 wild man
    { "sandling",                  "sandlings",                  "SAND", KIND_MONSTER,                                   50,      1,       23,            0,           0 },  //  84 sandling
    { "yeti",                      "yeti",                       "YETI", KIND_MONSTER,                                   50,      1,       24,            0,           0 },  //  85 yeti
    { "goblin",                    "goblins",                    "GOBL", KIND_MONSTER,                                   50,      1,       25,            0,           0 },  //  86 goblin
    { "troll",                     "trolls",                     "TROL", KIND_MONSTER,                                   50,      1,       26,            0,           0 },  //  87 troll
    { "ettin",                     "ettins",                     "ETTI", KIND_MONSTER,                                   50,      1,       27,            0,           0 },  //  88 ettin
    { "skeleton",                  "skeletons",                  "SKEL", KIND_MONSTER,                                   50,      1,       28,            0,           0 },  //  89 skeleton
    { "undead",                    "undead",                     "UNDE", KIND_MONSTER,                                   50,      1,       29,            0,           0 },  //  90 undead
    { "lich",                      "liches",                     "LICH", KIND_MONSTER,                                   50,      1,       30,            0,           0 },  //  91 lich
    { "imp",                       "imps",                       "IMP",  KIND_MONSTER,                                   50,      1,       31,            0,           0 },  //  92 imp
    { "demon",                     "demons",                     "DEMO", KIND_MONSTER,                                   50,      1,       32,            0,           0 },  //  93 demon
    { "balrog",                    "balrogs",                    "BALR", KIND_MONSTER,                                   50,      1,       33,            0,           0 },  //  94 balrog
    { "eagle",                     "eagles",                     "EAGL", KIND_MONSTER,                                   50,      1,       34,            0,           0 },  //  95 eagle
    { "amulet of invulnerability", "amulets of invulnerability", "XXXX", KIND_MAGIC | KIND_BATTLE | KIND_SPECIAL,   1000000,      1,        4,            0,           0 },  //  96 amulet of invulnerability
    { "ring of invisibility",      "rings of invisibility",      "RING", KIND_MAGIC,                                   4000,      1,        0,            0,           0 },  //  97 ring of invisibility
    { "cloak of invulnerability",  "cloaks of invulnerability",  "CLOA", KIND_MAGIC | KIND_ARMOR,                      8000,      1,        1,            0,           0 },  //  98 cloak of invulnerability
    { "staff of fire",             "staves of fire",             "STAF", KIND_MAGIC | KIND_BATTLE,                     4000,      1,        3,            0,           0 },  //  99 staff of fire
    { "staff of lightning",        "staves of lightning",        "STAL", KIND_MAGIC | KIND_BATTLE,                    16000,      1,        2,            0,           0 },  // 100 staff of lightning
    { "amulet of true seeing",     "amulets of true seeing",     "AMTS", KIND_MAGIC,                                   4000,      0,        0,            0,           0 },  // 101 amulet of true seeing
    { "amulet of protection",      "amulets of protection",      "AMPR", KIND_MAGIC | KIND_BATTLE,                     1000,      1,        5,            0,           0 },  // 102 amulet of protection
    { "runesword",                 "runeswords",                 "RUNE", KIND_MAGIC | KIND_WEAPON | KIND_BATTLE,       8000,      1,        1,            0,           0 },  // 103 runesword
    { "shieldstone",               "shieldstones",               "SHST", KIND_MAGIC | KIND_BATTLE,                     4000,      1,        6,            0,           0 },  // 104 shieldstone
    { "magic carpet",              "magic carpets",              "CARP", KIND_MAGIC,                                   2000,      0,        0,            0,           0 },  // 105 magic carpet
    { "wolf",                      "wolves",                     "WOLF", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 106 wolf
    { "eagle",                     "eagles",                     "EAGL", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 107 eagle
    { "dragon",                    "dragons",                    "DRAG", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 108 dragon
    { "skeleton",                  "skeletons",                  "SKEL", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 109 skeleton
    { "undead",                    "undead",                     "UNDE", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 110 undead
    { "lich",                      "liches",                     "LICH", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 111 lich
    { "imp",                       "imps",                       "IMP",  KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 112 imp
    { "demon",                     "demons",                     "DEMO", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 113 demon
    { "balrog",                    "balrogs",                    "BALR", KIND_MONSTER,                                    1,      1,       35,            0,           0 },  // 114 balrog
    { "portal",                    "portals",                    "PORT", KIND_MAGIC | KIND_SPECIAL,                    1000,      0,        0,            0,           0 },  // 115 portal
    { "peasant",                   "peasants",                   "PEAS", KIND_MAN,                                       50,      1,        0,            0,           0 },  // 116 peasant
    { "dark elf",                  "dark elves",                 "DELF", KIND_MAN,                                       50,      1,       18,            0,           0 },  // 117 dark elf
    { "magic crossbow",            "magic crossbows",            "MXBO", KIND_ADVANCED | KIND_WEAPON,                   120,      1,        4,            0,           0 },  // 118 magic crossbow
    { "pick",                      "picks",                      "PICK", KIND_NORMAL | KIND_WEAPON,                      50,      1,       12,            0,           0 },  // 119 pick
    { "spear",                     "spears",                     "SPEA", KIND_NORMAL | KIND_WEAPON,                      50,      1,       13,            0,           0 },  // 120 spear
    { "axe",                       "axes",                       "AXE",  KIND_NORMAL | KIND_WEAPON,                      50,      1,       14,            0,           0 },  // 121 axe
    { "hammer",                    "hammers",                    "HAMM", KIND_NORMAL | KIND_WEAPON,                      50,      1,       15,            0,           0 },  // 122 hammer
    { "leather armor",             "leather armor",              "LARM", KIND_NORMAL | KIND_ARMOR,                       50,      1,        6,            0,           0 },  // 123 leather armor
    { "cloth armor",               "cloth armor",                "CLAR", KIND_NORMAL | KIND_ARMOR,                       30,      1,        7,            0,           0 },  // 124 cloth armor
    { "camel",                     "camels",                     "CAME", KIND_NORMAL | KIND_MOUNT,                       30,      1,        3,           70,           0 },  // 125 camel
    { "battle axe",                "battle axes",                "BAXE", KIND_NORMAL | KIND_WEAPON,                      60,      1,       10,            0,           0 },  // 126 battle axe
    { "mithril axe",               "mithril axes",               "MAXE", KIND_ADVANCED | KIND_WEAPON,                   200,      1,        9,            0,           0 },  // 127 mithril axe
    { "adamantium axe",            "adamantium axes",            "AAXE", KIND_MAGIC | KIND_WEAPON,                     3000,      1,        7,            0,           0 },  // 128 adamantium axe
    { "adamantium armor",          "adamantium armor",           "AARM", KIND_MAGIC | KIND_ARMOR,                      6000,      1,        2,            0,           0 },  // 129 adamantium armor
    { "super bow",                 "super bows",                 "SBOW", KIND_MAGIC | KIND_WEAPON,                     4000,      1,        2,            0,           0 },  // 130 super bow
    { "drow warrior",              "drow warriors",              "DROW", KIND_MONSTER,                                   50,      1,       36,            0,           0 },  // 131 drow warrior
    { "hydra",                     "hydrae",                     "HYDR", KIND_MONSTER,                                   50,      1,       37,            0,           0 },  // 132 hydra
    { "storm giant",               "storm giants",               "STGI", KIND_MONSTER,                                   50,      1,       38,            0,           0 },  // 133 storm giant
    { "cloud giant",               "cloud giants",               "CLGI", KIND_MONSTER,                                   50,      1,       39,            0,           0 },  // 134 cloud giant
    { "kraken",                    "krakens",                    "KRAK", KIND_MONSTER,                                   50,      1,       40,            0,           0 },  // 135 kraken
    { "pirate",                    "pirates",                    "PIRA", KIND_MONSTER,                                   50,      1,       41,            0,           0 },  // 136 pirate
    { "illyrthid",                 "illyrthil",                  "ILLY", KIND_MONSTER,                                   50,      1,       42,            0,           0 },  // 137 illyrthid
    { "evil sorcerer",             "evil sorcerers",             "SORC", KIND_MONSTER,                                   50,      1,       43,            0,           0 },  // 138 evil sorcerer
    { "evil magician",             "evil magicians",             "MAGI", KIND_MONSTER,                                   50,      1,       44,            0,           0 },  // 139 evil magician
    { "dark mage",                 "dark mages",                 "DMAG", KIND_MONSTER,                                   50,      1,       45,            0,           0 },  // 140 dark mage
    { "evil warrior",              "evil warriors",              "WARR", KIND_MONSTER,                                   50,      1,       46,            0,           0 },  // 141 evil warrior
    { "ice dragon",                "ice dragons",                "IDRA", KIND_MONSTER,                                   50,      1,       17,            0,           0 },  // 142 ice dragon
};
static_assert(std::size(ItemTypes) == ITEM_COUNT);
