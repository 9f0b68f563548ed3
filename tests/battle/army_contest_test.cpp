#include <gtest/gtest.h>

#include <cstdint>

#include "battle_fixture.h"
#include "battle/contest.h"

using namespace battle_test;

namespace {

// Whether the contest is won when the one draw reads the given word.
bool WinsWith(uint32_t word, int attack, int defense) {
    RandomState random;
    Script(random, {word});
    const bool won = WinsContest(random, attack, defense);
    EXPECT_EQ(random.count, 0u) << "exactly one draw";
    return won;
}

}  // namespace

// Every draw of the range is tried: the attack wins for exactly x of the x + y words,
// which gives the odds 2^k : 1 (or 1 : 2^-k).
TEST(WinsContest, OddsCountedOverEveryDraw) {
    struct Case { const char* name; int attack; int defense; uint32_t wins; uint32_t range; };
    const Case cases[] = {
        {"equal levels: 1/2",           3,  3,    1,    2},
        {"2 above: 4/5",                4,  2,    4,    5},
        {"2 below: 1/5",                2,  4,    1,    5},
        {"1 above: 2/3",                0, -1,    2,    3},
        {"negative levels, 3 below",   -5, -2,    1,    9},
        {"10 above",                   12,  2, 1024, 1025},
        {"10 below",                    2, 12,    1, 1025},
        {"16 above",                   16,  0, 65536, 65537},
    };
    for (const Case& c : cases) {
        uint32_t wins = 0;
        for (uint32_t w = 0; w < c.range; ++w) wins += WinsWith(w, c.attack, c.defense);
        EXPECT_EQ(wins, c.wins) << c.name;
        // The range is x + y: the word x + y reads as 0 again.
        EXPECT_EQ(WinsWith(c.range, c.attack, c.defense), WinsWith(0, c.attack, c.defense)) << c.name;
    }
}

// At a difference of 31 the draw is below 2^31 + 1, still exact: the attack wins for the
// words below 2^31 and loses for 2^31 alone.
TEST(WinsContest, ExactAtThirtyOneLevels) {
    const uint32_t x = uint32_t{1} << 31;
    EXPECT_TRUE(WinsWith(x - 1, 31, 0));
    EXPECT_FALSE(WinsWith(x, 31, 0));
    EXPECT_TRUE(WinsWith(x + 1, 31, 0));  // reads as 0
    EXPECT_TRUE(WinsWith(0, -20, 11));
    EXPECT_FALSE(WinsWith(1, -20, 11));
    EXPECT_FALSE(WinsWith(x, -20, 11));
}

// Beyond 31 levels the far stronger side wins whatever the draw, and the draw is still made.
TEST(WinsContest, CertainBeyondThirtyOneLevels) {
    struct Case { const char* name; int attack; int defense; bool wins; };
    const Case cases[] = {
        {"32 above", 32, 0, true},
        {"32 below", 0, 32, false},
        {"far above", 2000000000, -2000000000, true},
        {"far below", -2000000000, 2000000000, false},
    };
    for (const Case& c : cases) {
        for (uint32_t w : {0u, 1u, 0x7fffffffu, 0x80000000u, 0xffffffffu})
            EXPECT_EQ(WinsWith(w, c.attack, c.defense), c.wins) << c.name << " word " << w;
    }
}
