#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

std::map<int, int> Amounts(const Unit& unit) {
    std::map<int, int> out;
    for (const Item* i = unit.items.First(); i; i = ItemList::Next(i)) out[i->type] += i->num;
    return out;
}

}  // namespace

// Whatever the soldiers took, they give back: weapons, armour, mounts, battle items and
// the herbs they did not use.
TEST(SoldierReturn, EverythingTakenComesBack) {
    auto unit = Guard({{I_VIKING, 4}, {I_SWORD, 2}, {I_LONGBOW, 3}, {I_CHAIN_ARMOR, 1}, {I_PLATE_ARMOR, 2},
                          {I_HORSE, 3}, {I_SHIELDSTONE, 1}, {I_AMULET_OF_INVULNERABILITY, 1}, {I_RUNESWORD, 1},
                          {I_HERB, 12}, {I_SILVER, 100}},
                         {{S_RIDING, 1}, {S_HEALING, 1}});
    const std::map<int, int> before = Amounts(*unit);
    std::vector<std::unique_ptr<Soldier>> men;
    for (int i = 0; i < 4; ++i) men.push_back(std::make_unique<Soldier>(*unit, T_PLAIN, I_VIKING));
    EXPECT_EQ(unit->items.GetNum(I_HERB), 0) << "5 + 5 + 2 herbs taken";
    EXPECT_EQ(men[0]->battleItems, (1 << 6) | (1 << 4) | (1 << 1));
    EXPECT_EQ(men[1]->armor, I_PLATE_ARMOR);
    EXPECT_EQ(men[2]->armor, I_CHAIN_ARMOR);
    EXPECT_EQ(men[3]->armor, -1);
    // Healing used up some herbs of the first healer.
    men[0]->healCount = 1;
    for (auto& s : men) s->ReturnEquipment();
    std::map<int, int> expected = before;
    expected[I_HERB] -= 4;
    EXPECT_EQ(Amounts(*unit), expected);
}

// A dead man gives his equipment back and leaves the unit, taking his share of its
// training with him.
TEST(SoldierReturn, TheDeadLeaveTheirUnit) {
    auto unit = Guard({{I_VIKING, 3}, {I_WOLF, 2}, {I_SWORD, 1}}, {{S_COMBAT, 1}});
    ASSERT_EQ(unit->skills.GetDays(S_COMBAT), 90);
    Soldier man(*unit, T_PLAIN, I_VIKING);
    EXPECT_EQ(unit->items.GetNum(I_SWORD), 0);
    man.FinishDead();
    EXPECT_EQ(unit->items.GetNum(I_VIKING), 2);
    EXPECT_EQ(unit->items.GetNum(I_SWORD), 1);
    EXPECT_EQ(unit->skills.GetDays(S_COMBAT), 60);

    Soldier wolf(*unit, T_PLAIN, I_WOLF);
    wolf.FinishDead();
    EXPECT_EQ(unit->items.GetNum(I_WOLF), 1);
    EXPECT_EQ(unit->skills.GetDays(S_COMBAT), 60);
}

// An army's soldiers are built in item-list order, so the equipment left over after the
// first unit goes to nobody else: each unit equips only its own.
TEST(SoldierReturn, AnArmyBuildsAndReturns) {
    Side side;
    Unit& a = side.Add(Guard({{I_VIKING, 3}, {I_SWORD, 2}, {I_HORSE, 5}}, {{S_RIDING, 2}}));
    Unit& b = side.Add(Guard({{I_ORC, 2}, {I_LONGBOW, 2}}, {{S_LONGBOW, 1}}, UNIT_NORMAL, FLAG_BEHIND));
    const auto beforeA = Amounts(a);
    const auto beforeB = Amounts(b);
    RandomState random = FreshRandom();
    {
        Army army(random, a, side.locations, T_PLAIN);
        ASSERT_EQ(army.Total(), 5);
        EXPECT_EQ(a.items.GetNum(I_SWORD), 0);
        EXPECT_EQ(a.items.GetNum(I_HORSE), 2);
        EXPECT_EQ(b.items.GetNum(I_LONGBOW), 0);
        for (int i = 0; i < army.Total(); ++i) army.SoldierAt(i).ReturnEquipment();
    }
    EXPECT_EQ(Amounts(a), beforeA);
    EXPECT_EQ(Amounts(b), beforeB);
}
