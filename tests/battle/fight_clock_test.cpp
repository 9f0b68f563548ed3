// A battle timed by a FightClock ends exactly as the same battle untimed, and the clock
// counts the draws of the rounds and the pursuit only: never more than the battle made,
// and fewer once a wrap-up draws (healing, a monster's treasure).

#include <gtest/gtest.h>

#include <string>

#include "battle/battle.h"
#include "battle/fight_clock.h"
#include "core/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/random_set_ups.h"
#include "tests/battle/twin_sides.h"

namespace {

using namespace battle_test;

TEST(FightClock, TimesTheFightWithoutChangingTheBattle) {
    RandomSetUps maker(21, 20);
    FightClock clock;
    int64_t battleDraws = 0;
    for (int run = 0; run < 400; ++run) {
        const int terrain = maker.Pick(TERRAIN_COUNT);
        Sides timed(terrain), untimed(terrain);
        AddTwinUnits(maker, 1 + maker.Pick(3), 1 + maker.Pick(3), timed, untimed);
        RandomState timedRandom;
        for (int k = 0; k < run % 300; ++k) RandomBelow(timedRandom, 7);
        RandomState untimedRandom = timedRandom;
        const RandomState before = timedRandom;
        const int64_t clockedBefore = clock.Draws();

        Battle withClock(timedRandom, BattleText::Kept);
        withClock.TimeFight(&clock);
        timed.Fight(withClock);
        Battle withoutClock(untimedRandom, BattleText::Kept);
        untimed.Fight(withoutClock);

        ASSERT_TRUE(SameState(timedRandom, untimedRandom)) << "battle " << run;
        ASSERT_EQ(LinesOf(withClock.Lines()), LinesOf(withoutClock.Lines())) << "battle " << run;
        const int64_t made = DrawsBetween(before, timedRandom);
        ASSERT_LE(clock.Draws() - clockedBefore, made) << "battle " << run;
        battleDraws += made;
    }
    EXPECT_GT(clock.Draws(), 0);
    EXPECT_LT(clock.Draws(), battleDraws) << "some wrap-up among 400 battles draws";
    EXPECT_GT(clock.Seconds(), 0.0);
}

}  // namespace
