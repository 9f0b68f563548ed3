#include "rules/heal_table.h"

#include <iterator>

// By healing level: how many casualties one magical healer treats, and the percent
// chance that each treated casualty recovers.
const HealEntry HealTable[HEAL_LEVEL_COUNT] = {
   // patients  chance
    {        0,      0 },  // level 0
    {       10,     50 },  // level 1
    {       15,     60 },  // level 2
    {       25,     75 },  // level 3
    {       60,     80 },  // level 4
    {      100,     90 },  // level 5
};
static_assert(std::size(HealTable) == HEAL_LEVEL_COUNT);
