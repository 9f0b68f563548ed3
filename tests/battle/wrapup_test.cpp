// The wrap-up of a fought army: its loss lines, the sharing of the spoils, the treasure
// of slain wild monsters and the units the soldiers go home to.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/soldier.h"
#include "battle/spoil_list.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

// Kills one living soldier of the unit numbered number (each has one hit).
void KillOneOf(Army& army, int number) {
    for (int slot = 0; slot < army.Alive(); ++slot) {
        if (army.SoldierAt(slot).unit.number == number) {
            army.Kill(slot);
            return;
        }
    }
    ADD_FAILURE() << "nobody of unit " << number << " left to kill";
}

struct OneSide {
    OneSide() = default;
    Army& Build() {
        army = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
        return *army;
    }
    Sides sides;
    RandomState random;
    Battle battle{random};
    std::unique_ptr<Army> army;
};

}  // namespace

TEST(WriteLosses, LossLineThenEachDamagedUnitOnceInTheOrderOfTheDead) {
    OneSide side;
    side.sides.Attacker(MakeUnit("Guard", 12, {{I_VIKING, 6}}));
    side.sides.Attacker(MakeUnit("Scouts", 7, {{I_VIKING, 4}}));
    Army& army = side.Build();
    // The dead lie from the last slot down in the order they fell, so falling as
    // 12, 7, 12 puts them in slot order 12, 7, 12.
    KillOneOf(army, 12);
    KillOneOf(army, 7);
    KillOneOf(army, 12);
    ASSERT_EQ(army.SoldierAt(7).unit.number, 12);
    ASSERT_EQ(army.SoldierAt(8).unit.number, 7);
    army.WriteLosses(side.battle);
    EXPECT_EQ(LinesOf(side.battle.Lines()), (std::vector<std::string>{"Guard (12) loses 3.", "Damaged units: 12, 7."}));
}

TEST(WriteLosses, ManyUnitsEachNamedOnce) {
    // Up to 64 units are marked in a word of bits, more in a list of marks: the sides
    // at the edge and past it, with every band losing and with only the odd ones.
    for (const int bands : {40, 64, 65, 100}) {
        for (const bool oddOnly : {false, true}) {
            SCOPED_TRACE(std::to_string(bands) + (oddOnly ? " bands, odd ones losing" : " bands"));
            OneSide side;
            for (int number = 1; number <= bands; ++number)
                side.sides.Attacker(MakeUnit("Band", number, {{I_VIKING, 2}}));
            Army& army = side.Build();
            // One of each band falls, in band order, then the other: the dead lie from the
            // last band to the first, twice.
            for (int pass = 0; pass < 2; ++pass)
                for (int number = 1; number <= bands; ++number)
                    if (!oddOnly || number % 2 == 1) KillOneOf(army, number);
            army.WriteLosses(side.battle);
            std::string damaged = "Damaged units: ";
            int lost = 0;
            for (int number = bands; number >= 1; --number) {
                if (oddOnly && number % 2 == 0) continue;
                damaged += (lost > 0 ? ", " : "") + std::to_string(number);
                lost += 2;
            }
            damaged += ".";
            const auto lines = LinesOf(side.battle.Lines());
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[0], "Band (1) loses " + std::to_string(lost) + ".");
            EXPECT_EQ(lines[1], damaged);
        }
    }
}

// A unit listed twice in a side brings its men twice, but it is one unit: named once;
// in a small side and in one of many units (found another way), the many behind it.
TEST(WriteLosses, AUnitListedTwiceIsNamedOnce) {
    for (int others : {0, 40}) {
        SCOPED_TRACE(others);
        OneSide side;
        Unit& guard = side.sides.Attacker(MakeUnit("Guard", 12, {{I_VIKING, 3}}));
        side.sides.Attacker(MakeUnit("Scouts", 7, {{I_VIKING, 2}}));
        side.sides.attackers.Append(new Location(&guard, &side.sides.site));
        for (int k = 0; k < others; ++k) side.sides.Attacker(MakeUnit("Reserve", 100 + k, {{I_VIKING, 1}}));
        Army& army = side.Build();
        ASSERT_EQ(army.Total(), 8 + others);
        for (int number : {12, 7, 12, 12, 12}) KillOneOf(army, number);
        army.WriteLosses(side.battle);
        EXPECT_EQ(LinesOf(side.battle.Lines()),
                  (std::vector<std::string>{"Guard (12) loses 5.", "Damaged units: 12, 7."}));
    }
}

TEST(WriteLosses, NoDeadWritesOnlyTheLossLine) {
    OneSide side;
    side.sides.Attacker(MakeUnit("Guard", 12, {{I_VIKING, 6}}));
    side.Build().WriteLosses(side.battle);
    EXPECT_EQ(LinesOf(side.battle.Lines()), (std::vector<std::string>{"Guard (12) loses 0."}));
}

TEST(FinishWinner, SpoilsGoOneShareAPerLivingSoldierAndTheRestByDraw) {
    OneSide side;
    Unit& a = side.sides.Attacker(MakeUnit("A", 1, {{I_VIKING, 2}}));
    Unit& b = side.sides.Attacker(MakeUnit("B", 2, {{I_VIKING, 1}}));
    Army& army = side.Build();
    SpoilList spoils;
    spoils.SetNum(I_SILVER, 7);
    spoils.SetNum(I_SWORD, 2);
    const RandomState before = side.random;
    army.FinishWinner(side.battle, spoils);
    // 7 silver among 3: 2 each, the last one by one draw below 3; 2 swords among 3: none
    // each, both by draws. Nobody heals, so nothing else draws.
    EXPECT_EQ(DrawsBetween(before, side.random), 3);
    EXPECT_EQ(a.GetItem(I_SILVER) + b.GetItem(I_SILVER), 7);
    EXPECT_GE(a.GetItem(I_SILVER), 4);
    EXPECT_GE(b.GetItem(I_SILVER), 2);
    EXPECT_EQ(a.GetItem(I_SWORD) + b.GetItem(I_SWORD), 2);
    EXPECT_EQ(spoils.GetNum(I_SILVER), 7) << "the spoils list itself is not emptied";
    EXPECT_EQ(a.GetItem(I_VIKING), 2);
}

// The shares of a unit's men, then the odd pieces drawn for them, are added to its entry
// as if one after another: an entry below 0 that they carry through 0 goes to the end of
// the list, and an entry near the largest amount stops there.
TEST(FinishWinner, SharesAddUpAsIfGivenOneAtATime) {
    struct Case {
        const char* name;
        int men;
        int silver;  // the unit's silver before the shares, 0 for none
        int share;
        int odd;     // pieces left over, all drawn for the one unit
    };
    const Case cases[] = {
        {"no silver yet", 4, 0, 3, 0},
        {"some silver", 4, 10, 3, 0},
        {"below 0, carried through 0", 4, -5, 2, 0},
        {"below 0, emptied on the way", 3, -4, 2, 0},
        {"below 0, still below", 3, -100, 5, 0},
        {"near the largest amount", 5, 2147483600, 20, 0},
        {"no silver yet, odd pieces", 4, 0, 3, 2},
        {"pieces alone", 4, 0, 0, 3},
        {"below 0, emptied by the pieces", 3, -6, 2, 2},
        {"below 0, emptied by the shares, then pieces", 3, -6, 3, 1},
        {"pieces near the largest amount", 5, 2147483600, 9, 4},
    };
    for (const Case& c : cases) {
        OneSide side;
        Unit& unit = side.sides.Attacker(MakeUnit("Camp", 7, {{I_VIKING, c.men}}));
        if (c.silver != 0) unit.items.SetNum(I_SILVER, c.silver);
        unit.items.SetNum(I_WOOD, 1);
        Army& army = side.Build();
        ItemList expected;
        expected.CopyFrom(unit.items);
        for (int i = 0; i < c.men; ++i) expected.AddNum(I_SILVER, c.share);
        for (int i = 0; i < c.odd; ++i) expected.AddNum(I_SILVER, 1);
        SpoilList spoils;
        spoils.SetNum(I_SILVER, c.men * c.share + c.odd);
        army.FinishWinner(side.battle, spoils);

        std::vector<std::pair<int, int>> got, want;
        for (const Item* i = unit.items.First(); i; i = ItemList::Next(i)) got.emplace_back(i->type, i->num);
        for (const Item* i = expected.First(); i; i = ItemList::Next(i)) want.emplace_back(i->type, i->num);
        EXPECT_EQ(got, want) << c.name;
    }
}

TEST(FinishWinner, TheDeadLeaveTheirUnitsAndHandBackTheirEquipment) {
    OneSide side;
    Unit& guard = side.sides.Attacker(MakeUnit("Guard", 12, {{I_VIKING, 4}, {I_SWORD, 4}}));
    Army& army = side.Build();
    EXPECT_EQ(guard.GetItem(I_SWORD), 0) << "every man took a sword";
    KillOneOf(army, 12);
    SpoilList spoils;
    army.FinishWinner(side.battle, spoils);
    EXPECT_EQ(guard.GetItem(I_VIKING), 3);
    EXPECT_EQ(guard.GetItem(I_SWORD), 4);
    EXPECT_EQ(guard.casualties, 1);
    EXPECT_EQ(LinesOf(side.battle.Lines()), (std::vector<std::string>{"Guard (12) loses 1.", "Damaged units: 12."}));
}

TEST(FinishLoser, OnlySlainWildMonstersLeaveTreasure) {
    struct Case {
        const char* name;
        int type;
        int monster;
        bool treasure;
    };
    const Case cases[] = {
        {"wild wolves", UNIT_MONSTER, I_WOLF, true},
        {"controlled wolves", UNIT_NORMAL, I_WOLF, false},
        {"wild illusions, no silver scale", UNIT_MONSTER, I_ILLUSION_WOLF, false},
    };
    for (const Case& c : cases) {
        OneSide side;
        side.sides.Attacker(MakeUnit("Lair", 50, {{c.monster, 20}}, {}, c.type));
        Army& army = side.Build();
        for (int i = 0; i < 20; ++i) army.Kill(0);
        SpoilList spoils;
        const RandomState before = side.random;
        army.FinishLoser(side.battle, spoils);
        // A wolf leaves only silver, one draw below 40 each; the illusion's scale of 0
        // draws nothing.
        EXPECT_EQ(DrawsBetween(before, side.random), c.treasure ? 20 : 0) << c.name;
        EXPECT_EQ(spoils.GetNum(I_SILVER) > 0, c.treasure) << c.name;
        EXPECT_LT(spoils.GetNum(I_SILVER), 20 * 40) << c.name;
        EXPECT_EQ(side.sides.units[0]->GetItem(c.monster), 0) << c.name;
    }
}

TEST(FinishDraw, WritesLossesAndSendsEveryoneHome) {
    OneSide side;
    Unit& guard = side.sides.Attacker(MakeUnit("Guard", 12, {{I_VIKING, 3}, {I_HORSE, 3}}, {{S_RIDING, 1}}));
    Army& army = side.Build();
    EXPECT_EQ(guard.GetItem(I_HORSE), 0);
    KillOneOf(army, 12);
    army.FinishDraw(side.battle);
    EXPECT_EQ(guard.GetItem(I_HORSE), 3);
    EXPECT_EQ(guard.GetItem(I_VIKING), 2);
    EXPECT_EQ(army.Alive(), 0) << "the soldiers are gone";
}

// What the soldiers hand back reaches their units' lists as if each soldier gave back in
// turn, in the order they stand, one item at a time: a unit equipped alike, an entry
// below 0 that the returns carry through 0 (the men took from a later entry of the type),
// and two groups of one unit whose new entries come back in the order their first
// soldier stands.
TEST(FinishDraw, EquipmentComesBackAsIfEachSoldierGaveInTurn) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, int>>> units;  // each unit's entries, in order
        int kills;                                            // of the soldier in slot 0
    };
    // Men find their unit's entries alike (and are built as copies of the first) only
    // while each holds more than a few: the units below are large enough for that.
    const Case cases[] = {
        {"a unit equipped alike", {{{I_VIKING, 8}, {I_SWORD, 8}, {I_CHAIN_ARMOR, 8}}}, 1},
        {"an entry below 0 carried through 0", {{{I_VIKING, 8}, {I_SWORD, -2}, {I_SWORD, 8}}}, 0},
        {"an entry below 0 still below", {{{I_VIKING, 8}, {I_SWORD, -20}, {I_SWORD, 8}}}, 1},
        {"two groups of one unit", {{{I_VIKING, 16}, {I_SWORD, 8}, {I_SPEAR, 8}}}, 1},
        {"a few men, each built in full", {{{I_VIKING, 3}, {I_SWORD, 2}, {I_SPEAR, 1}}}, 1},
        {"two units, one of two groups",
         {{{I_VIKING, 8}, {I_SWORD, 8}}, {{I_VIKING, 12}, {I_AXE, 6}, {I_SPEAR, 6}}},
         3},
    };
    for (const Case& c : cases) {
        OneSide side;
        std::vector<Unit*> units;
        for (size_t u = 0; u < c.units.size(); ++u) {
            auto unit = MakeUnit("Guard", 20 + static_cast<int>(u), {});
            // Appended as they are, so that a type may have two entries.
            for (auto [type, num] : c.units[u]) unit->items.Append(new Item(type, num));
            units.push_back(&side.sides.Attacker(std::move(unit)));
        }
        Army& army = side.Build();
        for (int k = 0; k < c.kills; ++k) army.Kill(0);
        // Each soldier in turn, in the order they stand, then the dead leave.
        std::vector<std::unique_ptr<ItemList>> expected;
        for (Unit* unit : units) {
            expected.push_back(std::make_unique<ItemList>());
            expected.back()->CopyFrom(unit->items);
        }
        auto listOf = [&](const Unit& unit) -> ItemList& {
            for (size_t u = 0; u < units.size(); ++u)
                if (units[u] == &unit) return *expected[u];
            throw std::logic_error("a soldier of no unit");
        };
        for (int slot = 0; slot < army.Total(); ++slot) {
            const Soldier& s = army.SoldierAt(slot);
            s.ForEachReturn([&](int type, int amount) { listOf(s.unit).AddNum(type, amount); });
        }
        for (int slot = army.Alive(); slot < army.Total(); ++slot)
            listOf(army.SoldierAt(slot).unit).AddNum(army.SoldierAt(slot).race, -1);
        army.FinishDraw(side.battle);

        for (size_t u = 0; u < units.size(); ++u) {
            std::vector<std::pair<int, int>> got, want;
            for (const Item* i = units[u]->items.First(); i; i = ItemList::Next(i)) got.emplace_back(i->type, i->num);
            for (const Item* i = expected[u]->First(); i; i = ItemList::Next(i)) want.emplace_back(i->type, i->num);
            EXPECT_EQ(got, want) << c.name << ", unit " << u;
        }
    }
}
