/*
 * Runs the add and remove commands on small units and checks the return value, the type, the
 * amount held and the messages together. Adding men can change the type or be refused because of
 * it, while removing leaves the type alone. The two building questions are asked for the whole
 * object table, so a new row shows up here as soon as it is offered or has runes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "model/object.h"
#include "model/study.h"
#include "model/unit_design.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/object_rows.h"
#include "rules/object_types.h"

// What the design form's commands do to a unit, and which buildings a side may be given.

TEST(UnitDesign, AddAndRemoveShapeTheUnitsType) {
    struct Case {
        const char* name;
        int startType;
        int item, amount;
        bool remove;
        // What the command must return; false goes with a unit that was left as it was.
        bool done;
        int type;   // the unit's type afterwards
        int held;   // the amount of the item afterwards
    };
    // A normal unit starts with 2 vikings, a mage with 1 leader, a monster unit with 1 lion.
    const Case cases[] = {
        {"men into a normal unit", UNIT_NORMAL, I_VIKING, 3, false, true, UNIT_NORMAL, 5},
        {"an amount of 0 counts one", UNIT_NORMAL, I_VIKING, 0, false, true, UNIT_NORMAL, 3},
        {"a mage refuses men", UNIT_MAGE, I_LEADER, 1, false, false, UNIT_MAGE, 1},
        {"a mage takes a sword", UNIT_MAGE, I_SWORD, 1, false, true, UNIT_MAGE, 1},
        {"men make a monster unit normal", UNIT_MONSTER, I_VIKING, 1, false, true, UNIT_NORMAL, 1},
        {"a lion without men stays a monster unit", UNIT_MONSTER, I_LION, 2, false, true, UNIT_MONSTER, 3},
        {"the largest count stops at the limit", UNIT_NORMAL, I_VIKING, INT_MAX, false, true, UNIT_NORMAL, INT_MAX},
        {"a row outside the table", UNIT_NORMAL, -1, 1, false, false, UNIT_NORMAL, 0},
        {"remove down to none, the type stays", UNIT_NORMAL, I_VIKING, 5, true, true, UNIT_NORMAL, 0},
        {"remove 0 counts one", UNIT_NORMAL, I_VIKING, 0, true, true, UNIT_NORMAL, 1},
        {"remove from outside the table", UNIT_NORMAL, 9999, 1, true, false, UNIT_NORMAL, 0},
    };
    // An amount of 0 acts as 1, and the results stay between 0 and INT_MAX: 2 vikings plus INT_MAX
    // stop at INT_MAX, and taking 5 from 2 leaves 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapturedMessages messages;
        Unit unit;
        unit.type = c.startType;
        if (c.startType == UNIT_MONSTER)
            unit.SetItem(I_LION, 1);
        else if (c.startType == UNIT_MAGE)
            unit.SetItem(I_LEADER, 1);
        else
            unit.SetItem(I_VIKING, 2);
        const bool done = c.remove ? RemoveFromUnit(unit, c.item, c.amount) : AddToUnit(unit, c.item, c.amount);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(unit.type, c.type);
        // Rows -1 and 9999 have no amount to look up, so held is not used in those cases.
        if (c.item >= 0 && c.item < 9999) {
            EXPECT_EQ(unit.GetItem(c.item), c.held);
        }
        // A mage's refusal is reported; a row outside the table fails without a message.
        const bool refusedMage = c.startType == UNIT_MAGE && !c.done;
        EXPECT_EQ(messages.texts, refusedMage ? std::vector<std::string>{MAGE_MEN_ERROR} : std::vector<std::string>{});
    }
}

TEST(UnitDesign, BuildingsOfferedAndTheirRunes) {
    std::vector<int> offered, runed, runes;
    // The loop takes in one row before the table and one past it; neither may be offered or have
    // runes. Rows are visited upward, so the expected lists must be in row order.
    for (int row = -1; row <= OBJECT_COUNT; ++row) {
        if (OfferedForBattle(row)) offered.push_back(row);
        if (RunesOfWarding(row) != 0) {
            runed.push_back(row);
            runes.push_back(RunesOfWarding(row));
        }
    }
    // Built with building or shipbuilding: ships, strongholds, the balloon and the inn.
    EXPECT_EQ(offered, (std::vector<int>{O_LONGBOAT, O_CLIPPER, O_GALLEON, O_TOWER, O_FORT, O_CASTLE, O_CITADEL,
                                         O_BALLOON, O_ARMORED_GALLEON, O_MAGICAL_FORTRESS, O_INN}));
    EXPECT_EQ(runed, (std::vector<int>{O_TOWER, O_FORT, O_CASTLE, O_CITADEL, O_MAGICAL_FORTRESS}));
    // Matches the list above place by place: the magical fortress, last there, has 5.
    EXPECT_EQ(runes, (std::vector<int>{3, 3, 3, 3, 5}));
}

TEST(UnitDesign, StudyDaysOfTheMonthsBox) {
    // Entry 0 is one month, 10 eleven months, 11 a year.
    const int wanted[][2] = {{0, 30}, {1, 60}, {10, 330}, {11, 360}};
    // The entry is one less than the months: entry 10 gives 11 * 30 = 330.
    for (const auto& [entry, days] : wanted) EXPECT_EQ(StudyDaysForMonths(entry), days) << entry;
}
