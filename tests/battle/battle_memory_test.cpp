// Battles fought one after another in one BattleMemory, of growing and shrinking sizes,
// end exactly as the same battles fought each in memory of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/army_room.h"
#include "battle/battle.h"
#include "battle/battle_memory.h"
#include "core/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/random_set_ups.h"
#include "tests/battle/twin_sides.h"

namespace {

using namespace battle_test;

TEST(BattleMemory, KeptBetweenBattlesChangesNoResult) {
    RandomSetUps maker(21, 60);
    BattleMemory memory;
    RandomState fresh;
    RandomState kept;
    int failures = 0;
    for (int run = 0; run < 400 && failures < 3; ++run) {
        const int terrain = maker.Pick(TERRAIN_COUNT);
        // Sides of one to six units, so that each battle may need more or less room
        // than the one before.
        const int attackers = 1 + maker.Pick(6);
        const int defenders = 1 + maker.Pick(6);
        Sides alone(terrain), inMemory(terrain);
        AddTwinUnits(maker, attackers, defenders, alone, inMemory);
        Battle own(fresh);
        const bool aloneFought = alone.Fight(own);
        Battle lent(kept, BattleText::Kept, &memory);
        const bool lentFought = inMemory.Fight(lent);

        std::string differences;
        if (aloneFought != lentFought) differences += " fought";
        if (!SameState(fresh, kept)) differences += " generator";
        if (LinesOf(own.Lines()) != LinesOf(lent.Lines())) differences += " text";
        for (size_t i = 0; i < alone.units.size(); ++i)
            if (Describe(*alone.units[i]) != Describe(*inMemory.units[i]))
                differences += " unit " + Describe(*alone.units[i]) + " against " + Describe(*inMemory.units[i]);
        if (differences.empty()) continue;
        ++failures;
        ADD_FAILURE() << "battle " << run << " differs:" << differences;
    }
    EXPECT_GT(memory.KeptBytes(), 0u);
    memory.Release();
    EXPECT_EQ(memory.KeptBytes(), 0u);
}

// The lists of an army are kept for the next battle, unless its soldiers were too many
// for their block to be kept: a giant battle leaves nothing behind.
TEST(BattleMemory, KeepsTheRoomOfAnArmyOnlyWhenItKeepsItsSoldiersBlock) {
    BattleMemory memory;
    std::unique_ptr<ArmyRoom> room = memory.TakeRoom();
    room->soldiers = 1000;
    memory.GiveRoom(std::move(room));
    EXPECT_GT(memory.KeptBytes(), 0u);
    memory.Release();
    room = memory.TakeRoom();
    room->soldiers = MAX_ARMY_SOLDIERS;
    memory.GiveRoom(std::move(room));
    EXPECT_EQ(memory.KeptBytes(), 0u);
}

}  // namespace
