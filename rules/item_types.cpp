/*
 * Builds the constant table that turns an item's row number into its names, abbreviation, kind
 * bits, price and place in the detail table of its kind. Two constexpr helpers fill the rows from
 * constant arguments, so the table is ready before any dynamic initialiser runs. Code that holds a
 * row has to read kind first, since those bits decide which table sub points into: leather armor
 * has KIND_ARMOR and sub 6, so its saving chances are in ArmorTypes[6]. BattleItemTypes also
 * points back at its items by row, so the two sides must be changed together.
 */
#include "rules/item_types.h"

#include <iterator>

// Men first, then goods and equipment, the wild monsters, the magic items, the illusions
// and the later additions. Rows are stored in files, so this order is fixed. price is
// basePrice, sub the subIndex; only the horse, the winged horse and the camel are
// written with their rideCapacity and flyCapacity, every other row has both 0.
namespace {

// Takes everything by position, and the last four parameters are all ints, so two swapped numbers
// still compile. The sword passes 60, 1, 11: price 60, combat 1, sub 11. With the last two
// exchanged it would have combat 11 and sub 1, which is the runesword's sub, and would be looked
// up as that weapon. The kind bits come from the caller as well and are not checked against sub.
// An abbreviation may have three letters, as ORC and AXE do, so readers must not count on four.
constexpr ItemType Item(const char* name, const char* plural, const char* abbr, int kind, int basePrice, int combat,
                        int subIndex) {
    // The values are matched to the fields of ItemType by position, so a field added or moved
    // there has to be carried into both helpers. The two closing zeros are the ride and fly
    // capacities, which is why the wagon and the magic carpet, written with Item, carry none of
    // either. Braces also refuse a narrowing conversion, so giving a number field a type smaller
    // than int would stop the build here instead of cutting values short.
    return {name, plural, abbr, kind, basePrice, combat, subIndex, 0, 0};
}

// Differs from Item only in asking for both capacities, so a row written with it cannot leave them
// out by accident. It does not set KIND_MOUNT itself: the row must pass that bit, or code that
// tests the kind would not see a mount, whatever its capacities. The horse passes 30, 1, 2, 70, 0:
// price 30, combat 1, sub 2, ride 70, fly 0. The winged horse ends in 1, 70, 70 and so has the
// same ride capacity, with 70 for flying too.
constexpr ItemType Mount(const char* name, const char* plural, const char* abbr, int kind, int basePrice, int combat,
                         int subIndex, int rideCapacity, int flyCapacity) {
    // The order is the same as in Item, with the capacities in place of the zeros, ride before
    // fly. Exchanging these two would go unnoticed for the winged horse, where both are 70, but
    // would turn the camel's 70 and 0 into a mount that flies and cannot ride.
    return {name, plural, abbr, kind, basePrice, combat, subIndex, rideCapacity, flyCapacity};
}

}  // namespace

// One sub serves all kind bits of its row: the runesword is KIND_WEAPON and KIND_BATTLE with sub
// 1, so it needs row 1 in both detail tables. Items may share a detail row: the illusions, rows
// 106 to 114, all have sub 35, and the ice dragon has the dragon's 17. The illusions repeat the
// names and abbreviations of real monsters, WOLF being row 63 and row 106, so a search by
// abbreviation must be told which is meant. Sub 0 stands with plain goods but also with the
// peasant, a KIND_MAN; only kind tells them apart.
const ItemType ItemTypes[ITEM_COUNT] = {
    //     name                         plural                        abbr   kind                                     price   combat   sub   ride  fly
    Item( "leader",                    "leaders",                    "LEAD", KIND_MAN,                                  100,       1,    1),               //   0 leader
    Item( "viking",                    "vikings",                    "VIKI", KIND_MAN,                                   50,       1,    2),               //   1 viking
    Item( "barbarian",                 "barbarians",                 "BARB", KIND_MAN,                                   50,       1,    3),               //   2 barbarian
    Item( "plainsman",                 "plainsmen",                  "PLAI", KIND_MAN,                                   50,       1,    4),               //   3 plainsman
    Item( "eskimo",                    "eskimos",                    "ESKI", KIND_MAN,                                   50,       1,    5),               //   4 eskimo
    Item( "nomad",                     "nomads",                     "NOMA", KIND_MAN,                                   50,       1,    6),               //   5 nomad
    Item( "tribesman",                 "tribesmen",                  "TMAN", KIND_MAN,                                   50,       1,    7),               //   6 tribesman
    Item( "darkman",                   "darkmen",                    "DMAN", KIND_MAN,                                   50,       1,    8),               //   7 darkman
    Item( "wood elf",                  "wood elves",                 "WELF", KIND_MAN,                                   50,       1,    9),               //   8 wood elf
    Item( "sea elf",                   "sea elves",                  "SELF", KIND_MAN,                                   50,       1,   10),               //   9 sea elf
    Item( "high elf",                  "high elves",                 "HELF", KIND_MAN,                                   50,       1,   11),               //  10 high elf
    Item( "tribal elf",                "tribal elves",               "TELF", KIND_MAN,                                   50,       1,   12),               //  11 tribal elf
    Item( "ice dwarf",                 "ice dwarves",                "IDWA", KIND_MAN,                                   50,       1,   13),               //  12 ice dwarf
    Item( "hill dwarf",                "hill dwarves",               "HDWA", KIND_MAN,                                   50,       1,   14),               //  13 hill dwarf
    Item( "under dwarf",               "under dwarves",              "UDWA", KIND_MAN,                                   50,       1,   15),               //  14 under dwarf
    Item( "desert dwarf",              "desert dwarves",             "DDWA", KIND_MAN,                                   50,       1,   16),               //  15 desert dwarf
    Item( "orc",                       "orcs",                       "ORC",  KIND_MAN,                                   50,       1,   17),               //  16 orc
    Item( "silver",                    "silver",                     "SILV", KIND_NORMAL,                                 1,       0,    0),               //  17 silver
    Item( "grain",                     "grain",                      "GRAI", KIND_NORMAL,                                15,       0,    0),               //  18 grain
    Item( "livestock",                 "livestock",                  "LIVE", KIND_NORMAL,                                15,       0,    0),               //  19 livestock
    Item( "iron",                      "iron",                       "IRON", KIND_NORMAL,                                30,       0,    0),               //  20 iron
    Item( "wood",                      "wood",                       "WOOD", KIND_NORMAL,                                30,       0,    0),               //  21 wood
    Item( "stone",                     "stone",                      "STON", KIND_NORMAL,                                30,       0,    0),               //  22 stone
    Item( "fur",                       "furs",                       "FUR",  KIND_NORMAL,                                30,       0,    0),               //  23 fur
    Item( "fish",                      "fish",                       "FISH", KIND_NORMAL,                                15,       0,    0),               //  24 fish
    Item( "herb",                      "herbs",                      "HERB", KIND_NORMAL,                                30,       0,    0),               //  25 herb
    Mount("horse",                     "horses",                     "HORS", KIND_NORMAL | KIND_MOUNT,                   30,       1,    2,    70,   0),  //  26 horse
    Item( "sword",                     "swords",                     "SWOR", KIND_NORMAL | KIND_WEAPON,                  60,       1,   11),               //  27 sword
    Item( "crossbow",                  "crossbows",                  "XBOW", KIND_NORMAL | KIND_WEAPON,                  60,       1,    6),               //  28 crossbow
    Item( "longbow",                   "longbows",                   "LBOW", KIND_NORMAL | KIND_WEAPON,                  60,       1,    5),               //  29 longbow
    Item( "chain armor",               "chain armor",                "CARM", KIND_NORMAL | KIND_ARMOR,                   60,       1,    5),               //  30 chain armor
    Item( "plate armor",               "plate armor",                "PARM", KIND_NORMAL | KIND_ARMOR,                  250,       1,    4),               //  31 plate armor
    Item( "wagon",                     "wagons",                     "WAGO", KIND_NORMAL,                               100,       0,    0),               //  32 wagon
    Item( "mithril",                   "mithril",                    "MITH", KIND_ADVANCED,                             100,       0,    0),               //  33 mithril
    Item( "ironwood",                  "ironwood",                   "IRWD", KIND_ADVANCED,                             100,       0,    0),               //  34 ironwood
    Mount("winged horse",              "winged horses",              "WING", KIND_ADVANCED | KIND_MOUNT,                100,       1,    1,    70,  70),  //  35 winged horse
    Item( "floater hide",              "floater hides",              "FLOA", KIND_ADVANCED,                             100,       0,    0),               //  36 floater hide
    Item( "rootstone",                 "rootstone",                  "ROOT", KIND_ADVANCED,                             100,       0,    0),               //  37 rootstone
    Item( "yew",                       "yew",                        "YEW",  KIND_ADVANCED,                             100,       0,    0),               //  38 yew
    Item( "mithril sword",             "mithril swords",             "MSWO", KIND_ADVANCED | KIND_WEAPON,               200,       1,    8),               //  39 mithril sword
    Item( "mithril armor",             "mithril armor",              "MARM", KIND_ADVANCED | KIND_ARMOR,                500,       1,    3),               //  40 mithril armor
    Item( "double bow",                "double bows",                "DBOW", KIND_ADVANCED | KIND_WEAPON,               200,       1,    3),               //  41 double bow
    Item( "ivory",                     "ivory",                      "IVOR", KIND_TRADE,                                 60,       0,    0),               //  42 ivory
    Item( "pearls",                    "pearls",                     "PEAR", KIND_TRADE,                                 60,       0,    0),               //  43 pearls
    Item( "jewelry",                   "jewelry",                    "JEWE", KIND_TRADE,                                 60,       0,    0),               //  44 jewelry
    Item( "figurines",                 "figurines",                  "FIGU", KIND_TRADE,                                 60,       0,    0),               //  45 figurines
    Item( "tarot cards",               "tarot cards",                "TARO", KIND_TRADE,                                 60,       0,    0),               //  46 tarot cards
    Item( "caviar",                    "caviar",                     "CAVI", KIND_TRADE,                                 60,       0,    0),               //  47 caviar
    Item( "wine",                      "wine",                       "WINE", KIND_TRADE,                                 60,       0,    0),               //  48 wine
    Item( "spices",                    "spices",                     "SPIC", KIND_TRADE,                                 60,       0,    0),               //  49 spices
    Item( "chocolate",                 "chocolate",                  "CHOC", KIND_TRADE,                                 60,       0,    0),               //  50 chocolate
    Item( "truffles",                  "truffles",                   "TRUF", KIND_TRADE,                                 60,       0,    0),               //  51 truffles
    Item( "vodka",                     "vodka",                      "VODK", KIND_TRADE,                                 60,       0,    0),               //  52 vodka
    Item( "roses",                     "roses",                      "ROSE", KIND_TRADE,                                 60,       0,    0),               //  53 roses
    Item( "perfume",                   "perfume",                    "PERF", KIND_TRADE,                                 60,       0,    0),               //  54 perfume
    Item( "silk",                      "silk",                       "SILK", KIND_TRADE,                                 60,       0,    0),               //  55 silk
    Item( "velvet",                    "velvet",                     "VELV", KIND_TRADE,                                 60,       0,    0),               //  56 velvet
    Item( "mink",                      "mink",                       "MINK", KIND_TRADE,                                 60,       0,    0),               //  57 mink
    Item( "cashmere",                  "cashmere",                   "CASH", KIND_TRADE,                                 60,       0,    0),               //  58 cashmere
    Item( "cotton",                    "cotton",                     "COTT", KIND_TRADE,                                 60,       0,    0),               //  59 cotton
    Item( "dye",                       "dye",                        "DYE",  KIND_TRADE,                                 60,       0,    0),               //  60 dye
    Item( "wool",                      "wool",                       "WOOL", KIND_TRADE,                                 60,       0,    0),               //  61 wool
    Item( "lion",                      "lions",                      "LION", KIND_MONSTER,                               50,       1,    1),               //  62 lion
    Item( "wolf",                      "wolves",                     "WOLF", KIND_MONSTER,                               50,       1,    2),               //  63 wolf
    Item( "grizzly bear",              "grizzly bears",              "GRIZ", KIND_MONSTER,                               50,       1,    3),               //  64 grizzly bear
    Item( "crocodile",                 "crocodiles",                 "CROC", KIND_MONSTER,                               50,       1,    4),               //  65 crocodile
    Item( "anaconda",                  "anacondas",                  "ANAC", KIND_MONSTER,                               50,       1,    5),               //  66 anaconda
    Item( "giant scorpion",            "giant scorpions",            "SCOR", KIND_MONSTER,                               50,       1,    6),               //  67 giant scorpion
    Item( "polar bear",                "polar bears",                "POLA", KIND_MONSTER,                               50,       1,    7),               //  68 polar bear
    Item( "giant rat",                 "giant rats",                 "GRAT", KIND_MONSTER,                               50,       1,    8),               //  69 giant rat
    Item( "giant spider",              "giant spiders",              "GSPI", KIND_MONSTER,                               50,       1,    9),               //  70 giant spider
    Item( "giant lizard",              "giant lizards",              "GLIZ", KIND_MONSTER,                               50,       1,   10),               //  71 giant lizard
    Item( "trent",                     "trents",                     "TREN", KIND_MONSTER,                               50,       1,   11),               //  72 trent
    Item( "roc",                       "rocs",                       "ROC",  KIND_MONSTER,                               50,       1,   12),               //  73 roc
    Item( "bog thing",                 "bog things",                 "BOGT", KIND_MONSTER,                               50,       1,   13),               //  74 bog thing
    Item( "kong",                      "kongs",                      "KONG", KIND_MONSTER,                               50,       1,   14),               //  75 kong
    Item( "sphinx",                    "sphinxes",                   "SPHI", KIND_MONSTER,                               50,       1,   15),               //  76 sphinx
    Item( "ice wurm",                  "ice wurms",                  "ICEW", KIND_MONSTER,                               50,       1,   16),               //  77 ice wurm
    Item( "dragon",                    "dragons",                    "DRAG", KIND_MONSTER,                               50,       1,   17),               //  78 dragon
    Item( "centaur",                   "centaurs",                   "CENT", KIND_MONSTER,                               50,       1,   18),               //  79 centaur
    Item( "kobold",                    "kobolds",                    "KOBO", KIND_MONSTER,                               50,       1,   19),               //  80 kobold
    Item( "ogre",                      "ogres",                      "OGRE", KIND_MONSTER,                               50,       1,   20),               //  81 ogre
    Item( "lizard man",                "lizard men",                 "LMAN", KIND_MONSTER,                               50,       1,   21),               //  82 lizard man
    Item( "wild man",                  "wild men",                   "WMAN", KIND_MONSTER,                               50,       1,   22),               //  83 wild man
    Item( "sandling",                  "sandlings",                  "SAND", KIND_MONSTER,                               50,       1,   23),               //  84 sandling
    Item( "yeti",                      "yeti",                       "YETI", KIND_MONSTER,                               50,       1,   24),               //  85 yeti
    Item( "goblin",                    "goblins",                    "GOBL", KIND_MONSTER,                               50,       1,   25),               //  86 goblin
    Item( "troll",                     "trolls",                     "TROL", KIND_MONSTER,                               50,       1,   26),               //  87 troll
    Item( "ettin",                     "ettins",                     "ETTI", KIND_MONSTER,                               50,       1,   27),               //  88 ettin
    Item( "skeleton",                  "skeletons",                  "SKEL", KIND_MONSTER,                               50,       1,   28),               //  89 skeleton
    Item( "undead",                    "undead",                     "UNDE", KIND_MONSTER,                               50,       1,   29),               //  90 undead
    Item( "lich",                      "liches",                     "LICH", KIND_MONSTER,                               50,       1,   30),               //  91 lich
    Item( "imp",                       "imps",                       "IMP",  KIND_MONSTER,                               50,       1,   31),               //  92 imp
    Item( "demon",                     "demons",                     "DEMO", KIND_MONSTER,                               50,       1,   32),               //  93 demon
    Item( "balrog",                    "balrogs",                    "BALR", KIND_MONSTER,                               50,       1,   33),               //  94 balrog
    Item( "eagle",                     "eagles",                     "EAGL", KIND_MONSTER,                               50,       1,   34),               //  95 eagle
    Item( "amulet of invulnerability", "amulets of invulnerability", "XXXX", KIND_MAGIC | KIND_BATTLE | KIND_SPECIAL, 1000000,       1,    4),             //  96 amulet of invulnerability
    Item( "ring of invisibility",      "rings of invisibility",      "RING", KIND_MAGIC,                               4000,       1,    0),               //  97 ring of invisibility
    Item( "cloak of invulnerability",  "cloaks of invulnerability",  "CLOA", KIND_MAGIC | KIND_ARMOR,                  8000,       1,    1),               //  98 cloak of invulnerability
    Item( "staff of fire",             "staves of fire",             "STAF", KIND_MAGIC | KIND_BATTLE,                 4000,       1,    3),               //  99 staff of fire
    Item( "staff of lightning",        "staves of lightning",        "STAL", KIND_MAGIC | KIND_BATTLE,                16000,       1,    2),               // 100 staff of lightning
    Item( "amulet of true seeing",     "amulets of true seeing",     "AMTS", KIND_MAGIC,                               4000,       0,    0),               // 101 amulet of true seeing
    Item( "amulet of protection",      "amulets of protection",      "AMPR", KIND_MAGIC | KIND_BATTLE,                 1000,       1,    5),               // 102 amulet of protection
    Item( "runesword",                 "runeswords",                 "RUNE", KIND_MAGIC | KIND_WEAPON | KIND_BATTLE,   8000,       1,    1),               // 103 runesword
    Item( "shieldstone",               "shieldstones",               "SHST", KIND_MAGIC | KIND_BATTLE,                 4000,       1,    6),               // 104 shieldstone
    Item( "magic carpet",              "magic carpets",              "CARP", KIND_MAGIC,                               2000,       0,    0),               // 105 magic carpet
    Item( "wolf",                      "wolves",                     "WOLF", KIND_MONSTER,                                1,       1,   35),               // 106 wolf
    Item( "eagle",                     "eagles",                     "EAGL", KIND_MONSTER,                                1,       1,   35),               // 107 eagle
    Item( "dragon",                    "dragons",                    "DRAG", KIND_MONSTER,                                1,       1,   35),               // 108 dragon
    Item( "skeleton",                  "skeletons",                  "SKEL", KIND_MONSTER,                                1,       1,   35),               // 109 skeleton
    Item( "undead",                    "undead",                     "UNDE", KIND_MONSTER,                                1,       1,   35),               // 110 undead
    Item( "lich",                      "liches",                     "LICH", KIND_MONSTER,                                1,       1,   35),               // 111 lich
    Item( "imp",                       "imps",                       "IMP",  KIND_MONSTER,                                1,       1,   35),               // 112 imp
    Item( "demon",                     "demons",                     "DEMO", KIND_MONSTER,                                1,       1,   35),               // 113 demon
    Item( "balrog",                    "balrogs",                    "BALR", KIND_MONSTER,                                1,       1,   35),               // 114 balrog
    Item( "portal",                    "portals",                    "PORT", KIND_MAGIC | KIND_SPECIAL,                1000,       0,    0),               // 115 portal
    Item( "peasant",                   "peasants",                   "PEAS", KIND_MAN,                                   50,       1,    0),               // 116 peasant
    Item( "dark elf",                  "dark elves",                 "DELF", KIND_MAN,                                   50,       1,   18),               // 117 dark elf
    Item( "magic crossbow",            "magic crossbows",            "MXBO", KIND_ADVANCED | KIND_WEAPON,               120,       1,    4),               // 118 magic crossbow
    Item( "pick",                      "picks",                      "PICK", KIND_NORMAL | KIND_WEAPON,                  50,       1,   12),               // 119 pick
    Item( "spear",                     "spears",                     "SPEA", KIND_NORMAL | KIND_WEAPON,                  50,       1,   13),               // 120 spear
    Item( "axe",                       "axes",                       "AXE",  KIND_NORMAL | KIND_WEAPON,                  50,       1,   14),               // 121 axe
    Item( "hammer",                    "hammers",                    "HAMM", KIND_NORMAL | KIND_WEAPON,                  50,       1,   15),               // 122 hammer
    Item( "leather armor",             "leather armor",              "LARM", KIND_NORMAL | KIND_ARMOR,                   50,       1,    6),               // 123 leather armor
    Item( "cloth armor",               "cloth armor",                "CLAR", KIND_NORMAL | KIND_ARMOR,                   30,       1,    7),               // 124 cloth armor
    Mount("camel",                     "camels",                     "CAME", KIND_NORMAL | KIND_MOUNT,                   30,       1,    3,    70,   0),  // 125 camel
    Item( "battle axe",                "battle axes",                "BAXE", KIND_NORMAL | KIND_WEAPON,                  60,       1,   10),               // 126 battle axe
    Item( "mithril axe",               "mithril axes",               "MAXE", KIND_ADVANCED | KIND_WEAPON,               200,       1,    9),               // 127 mithril axe
    Item( "adamantium axe",            "adamantium axes",            "AAXE", KIND_MAGIC | KIND_WEAPON,                 3000,       1,    7),               // 128 adamantium axe
    Item( "adamantium armor",          "adamantium armor",           "AARM", KIND_MAGIC | KIND_ARMOR,                  6000,       1,    2),               // 129 adamantium armor
    Item( "super bow",                 "super bows",                 "SBOW", KIND_MAGIC | KIND_WEAPON,                 4000,       1,    2),               // 130 super bow
    Item( "drow warrior",              "drow warriors",              "DROW", KIND_MONSTER,                               50,       1,   36),               // 131 drow warrior
    Item( "hydra",                     "hydrae",                     "HYDR", KIND_MONSTER,                               50,       1,   37),               // 132 hydra
    Item( "storm giant",               "storm giants",               "STGI", KIND_MONSTER,                               50,       1,   38),               // 133 storm giant
    Item( "cloud giant",               "cloud giants",               "CLGI", KIND_MONSTER,                               50,       1,   39),               // 134 cloud giant
    Item( "kraken",                    "krakens",                    "KRAK", KIND_MONSTER,                               50,       1,   40),               // 135 kraken
    Item( "pirate",                    "pirates",                    "PIRA", KIND_MONSTER,                               50,       1,   41),               // 136 pirate
    Item( "illyrthid",                 "illyrthil",                  "ILLY", KIND_MONSTER,                               50,       1,   42),               // 137 illyrthid
    Item( "evil sorcerer",             "evil sorcerers",             "SORC", KIND_MONSTER,                               50,       1,   43),               // 138 evil sorcerer
    Item( "evil magician",             "evil magicians",             "MAGI", KIND_MONSTER,                               50,       1,   44),               // 139 evil magician
    Item( "dark mage",                 "dark mages",                 "DMAG", KIND_MONSTER,                               50,       1,   45),               // 140 dark mage
    Item( "evil warrior",              "evil warriors",              "WARR", KIND_MONSTER,                               50,       1,   46),               // 141 evil warrior
    Item( "ice dragon",                "ice dragons",                "IDRA", KIND_MONSTER,                               50,       1,   17),               // 142 ice dragon
};
// An item's row is simply its place in the list; the numbers at the line ends are comments that
// the compiler does not compare with it. A line put in the middle would shift every later item:
// one before the cloak of invulnerability would move it from 98 to 99, and a stored 98 would then
// mean the new item. A new item therefore goes after the ice dragon, as row 143, and ITEM_COUNT
// has to make room for it.
static_assert(std::size(ItemTypes) == ITEM_COUNT);
