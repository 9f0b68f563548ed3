// An army copies a man from the one before him whenever the unit's items let him choose
// alike. Whatever the items, its soldiers and the unit's items afterwards must be those
// of building every man in full, one after another.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

// The entries are written in list order, so two units match only if the same types stand in the
// same order with the same amounts. Two of type 3 read "3x2 ", and a unit with nothing left gives
// an empty text.
std::string ItemsOf(const Unit& unit) {
    std::string text;
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
        text += std::to_string(item->type) + "x" + std::to_string(item->num) + " ";
    return text;
}

// The two men come from separate units, so their unit is left out, and names are compared by text.
// EXPECT rather than ASSERT lets one run report every field that differs.
void ExpectSame(const Soldier& a, const Soldier& b, const std::string& where) {
    EXPECT_STREQ(a.Name().Text(), b.Name().Text()) << where;
    EXPECT_EQ(a.race, b.race) << where;
    EXPECT_EQ(a.mount, b.mount) << where;
    EXPECT_EQ(a.weapon, b.weapon) << where;
    EXPECT_EQ(a.armor, b.armor) << where;
    EXPECT_EQ(a.weaponRow, b.weaponRow) << where;
    EXPECT_EQ(a.armorRow, b.armorRow) << where;
    EXPECT_EQ(a.attack, b.attack) << where;
    EXPECT_EQ(a.attacks, b.attacks) << where;
    EXPECT_EQ(a.special, b.special) << where;
    EXPECT_EQ(a.specialLevel, b.specialLevel) << where;
    EXPECT_EQ(a.hits, b.hits) << where;
    EXPECT_EQ(a.battleItems, b.battleItems) << where;
    EXPECT_EQ(a.invulnerable, b.invulnerable) << where;
    EXPECT_EQ(a.healCount, b.healCount) << where;
    EXPECT_EQ(a.healLevel, b.healLevel) << where;
    EXPECT_EQ(a.healItem, b.healItem) << where;
    for (int k = 0; k < DEFENSE_COUNT; ++k) EXPECT_EQ(a.defense[k], b.defense[k]) << where << " defense " << k;
}

}  // namespace

// Each case equips two equal units, one through Army and one by constructing each Soldier
// directly, then compares the men and what is left in the units.
TEST(ArmyBuild, CopiedMenAreThoseBuiltInFull) {
    struct Case {
        const char* name;
        // An initializer_list only points at its elements. Those written in place in the array
        // below live as long as it does, so both units of a case can be made from them.
        std::initializer_list<Amount> items;
        std::initializer_list<Amount> skills;
        int type;
        int terrain;
    };
    // Amounts smaller than the number of men make the choice change partway through a unit. In the
    // first case nine men share four swords, two chain and three plate armours, so no single man
    // can be the pattern for all the others.
    const Case cases[] = {
        {"swords, armour and amulets running out at different men",
         {{I_VIKING, 9}, {I_SWORD, 4}, {I_CHAIN_ARMOR, 2}, {I_PLATE_ARMOR, 3}, {I_AMULET_OF_PROTECTION, 1},
          {I_SHIELDSTONE, 2}, {I_RUNESWORD, 1}},
         {{S_COMBAT, 2}}, UNIT_NORMAL, T_PLAIN},
        {"horses put back in the mountains, winged horses taken",
         {{I_NOMAD, 6}, {I_HORSE, 1}, {I_WINGED_HORSE, 2}, {I_HORSE, 5}, {I_SPEAR, 6}},
         {{S_RIDING, 3}}, UNIT_NORMAL, T_MOUNTAIN},
        {"bows put back without the skill, then a crossbow",
         {{I_WOOD_ELF, 5}, {I_LONGBOW, 1}, {I_CROSSBOW, 2}, {I_DOUBLE_BOW, 1}},
         {{S_CROSSBOW, 1}}, UNIT_NORMAL, T_PLAIN},
        {"lances that need a mount, and too few mounts",
         {{I_NOMAD, 4}, {I_CAMEL, 2}, {I_SWORD, 4}},
         {{S_RIDING, 1}}, UNIT_NORMAL, T_DESERT},
        {"runeswords, each man taking one as a battle item and one as a weapon",
         {{I_VIKING, 5}, {I_RUNESWORD, 5}, {I_SWORD, 2}},
         {{S_COMBAT, 1}}, UNIT_NORMAL, T_PLAIN},
        {"runeswords running out inside the third man",
         {{I_VIKING, 4}, {I_RUNESWORD, 7}, {I_LEATHER_ARMOR, 9}},
         {}, UNIT_NORMAL, T_PLAIN},
        {"swords and armour running out with the last man",
         {{I_VIKING, 6}, {I_SWORD, 6}, {I_CHAIN_ARMOR, 6}, {I_HORSE, 2}},
         {{S_COMBAT, 1}}, UNIT_NORMAL, T_FOREST},
        {"runeswords, two to a man, running out with the last man",
         {{I_VIKING, 3}, {I_RUNESWORD, 6}, {I_SPEAR, 1}},
         {}, UNIT_NORMAL, T_PLAIN},
        {"herb healers until the herbs run out",
         {{I_HILL_DWARF, 4}, {I_HERB, 12}, {I_AXE, 4}},
         {{S_HEALING, 1}}, UNIT_NORMAL, T_PLAIN},
        {"two races in one unit",
         {{I_VIKING, 3}, {I_ORC, 3}, {I_SWORD, 4}, {I_WOLF, 2}},
         {}, UNIT_NORMAL, T_PLAIN},
        {"mages with staffs",
         {{I_LEADER, 3}, {I_STAFF_OF_FIRE, 1}, {I_STAFF_OF_LIGHTNING, 1}},
         {{S_MAGICAL_HEALING, 1}}, UNIT_MAGE, T_PLAIN},
    };
    for (const Case& c : cases) {
        // Equipping men changes the items of their unit, so each way of building needs a stock of
        // its own.
        auto viaArmy = Guard(c.items, c.skills, c.type);
        auto inFull = Guard(c.items, c.skills, c.type);
        Side side(c.terrain);
        side.Add(std::move(viaArmy));
        RandomState random;
        Army army(random, side.Leader(), side.locations, c.terrain);

        std::vector<std::unique_ptr<Soldier>> built;
        // The list is walked while the constructor changes it. This relies on the entry of the
        // race being built staying in place with its amount, and the next entry is looked up only
        // after those men are done.
        for (Item* item = inFull->items.First(); item; item = ItemList::Next(item)) {
            if (!IsFigure(item->type)) continue;
            for (int i = 0; i < item->num; ++i)
                built.push_back(std::make_unique<Soldier>(*inFull, c.terrain, item->type));
        }
        // This stops the test on a different count, since the loop below uses the size of built to
        // index both sides.
        ASSERT_EQ(static_cast<size_t>(army.Total()), built.size()) << c.name;
        // Men are paired by the order of building: entry by entry in the item list, then man by
        // man.
        for (size_t i = 0; i < built.size(); ++i)
            ExpectSame(army.Built(static_cast<int>(i)), *built[i], std::string(c.name) + ", man " + std::to_string(i));
        // Equal men are not enough: a copied man must also use up what he carries, or the army's
        // unit would keep more than the other.
        EXPECT_EQ(ItemsOf(side.Leader()), ItemsOf(*inFull)) << c.name;
    }
}
