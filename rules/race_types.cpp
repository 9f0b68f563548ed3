#include "rules/race_types.h"

#include <iterator>

#include "rules/skill_rows.h"

// How far each race of men can learn: specialMax in its special skills, defaultMax in
// any other. Peasants learn nothing beyond level 0; leaders learn everything to 5.
const RaceType RaceTypes[RACE_COUNT] = {
   // specialMax  defaultMax  specialSkills
    {          0,          0, { S_MINING,         S_MINING,         S_MINING,         S_MINING         } },  //  0 peasant (item 116)
    {          5,          5, { -1,               -1,               -1,               -1               } },  //  1 leader (item 0)
    {          3,          2, { S_SHIPBUILDING,   S_SAILING,        S_LUMBERJACK,     S_COMBAT         } },  //  2 viking (item 1)
    {          3,          2, { S_MINING,         S_HUNTING,        S_WEAPONSMITH,    S_COMBAT         } },  //  3 barbarian (item 2)
    {          3,          2, { S_HORSE_TRAINING, S_FARMING,        S_CARPENTER,      S_ENTERTAINMENT  } },  //  4 plainsman (item 3)
    {          3,          2, { S_HERB_LORE,      S_FISHING,        S_HUNTING,        S_HEALING        } },  //  5 eskimo (item 4)
    {          3,          2, { S_HORSE_TRAINING, S_RANCHING,       S_CROSSBOW,       S_CAMEL_TRAINING } },  //  6 nomad (item 5)
    {          3,          2, { S_HERB_LORE,      S_HEALING,        S_FARMING,        S_LUMBERJACK     } },  //  7 tribesman (item 6)
    {          3,          2, { S_QUARRYING,      S_BUILDING,       S_MINING,         S_ARMORER        } },  //  8 darkman (item 7)
    {          3,          2, { S_LUMBERJACK,     S_CARPENTER,      S_LONGBOW,        S_ENTERTAINMENT  } },  //  9 wood elf (item 8)
    {          3,          2, { S_SHIPBUILDING,   S_SAILING,        S_FISHING,        S_LONGBOW        } },  // 10 sea elf (item 9)
    {          3,          2, { S_HEALING,        S_FARMING,        S_ENTERTAINMENT,  S_HORSE_TRAINING } },  // 11 high elf (item 10)
    {          3,          2, { S_HERB_LORE,      S_HEALING,        S_RANCHING,       S_LONGBOW        } },  // 12 tribal elf (item 11)
    {          3,          2, { S_FISHING,        S_BUILDING,       S_CROSSBOW,       S_SHIPBUILDING   } },  // 13 ice dwarf (item 12)
    {          3,          2, { S_MINING,         S_WEAPONSMITH,    S_ARMORER,        S_COMBAT         } },  // 14 hill dwarf (item 13)
    {          3,          2, { S_MINING,         S_QUARRYING,      S_CROSSBOW,       S_ARMORER        } },  // 15 under dwarf (item 14)
    {          3,          2, { S_QUARRYING,      S_BUILDING,       S_ARMORER,        S_CROSSBOW       } },  // 16 desert dwarf (item 15)
    {          4,          1, { S_COMBAT,         -1,               -1,               -1               } },  // 17 orc (item 16)
    {          3,          2, { S_CROSSBOW,       S_COMBAT,         S_WEAPONSMITH,    S_ARMORER        } },  // 18 dark elf (item 117)
};
static_assert(std::size(RaceTypes) == RACE_COUNT);
