#include "rules/armor_types.h"

#include <iterator>

// Best first: a man wears the first armour from row 1 on that his unit still holds.
// saveClass[c] is the chance in saveDie that the armour stops a hit of weapon class c.
const ArmorType ArmorTypes[ARMOR_COUNT] = {
   // saveDie  saveClass 0 .. 5
    {     100, {  0,  0,  0,  0,  0,  0 } },  // 0 none
    {     100, { 99, 99, 99, 99, 99, 99 } },  // 1 cloak of invulnerability (item 98)
    {     100, { 95, 95, 95, 95, 90, 90 } },  // 2 adamantium armor (item 129)
    {     100, { 90, 90, 75, 75, 66, 66 } },  // 3 mithril armor (item 40)
    {     100, { 67, 66, 55, 50, 10,  0 } },  // 4 plate armor (item 31)
    {     100, { 50, 20, 33, 33,  0,  0 } },  // 5 chain armor (item 30)
    {     100, { 35, 15, 25, 25,  0,  0 } },  // 6 leather armor (item 123)
    {     100, { 15, 20, 15, 20,  0,  0 } },  // 7 cloth armor (item 124)
};
static_assert(std::size(ArmorTypes) == ARMOR_COUNT);
