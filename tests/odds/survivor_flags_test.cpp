#include "odds/survivor_flags.h"

#include <gtest/gtest.h>

#include <compare>
#include <random>
#include <vector>

namespace {

SurvivorFlags FlagsOf(const std::vector<bool>& list) {
    SurvivorFlags flags;
    flags.reserve(list.size());
    for (bool flag : list) flags.push_back(flag);
    return flags;
}

}  // namespace

// The outcome classes are a map ordered by these flags: they must order exactly as the
// lists of booleans they stand for, across word boundaries and between lengths.
TEST(SurvivorFlagsTest, OrderAsTheirListsOfBooleans) {
    std::mt19937 random(7);
    for (int pair = 0; pair < 20000; ++pair) {
        // Lengths around one and two words; lists often share a long start.
        std::vector<bool> a(random() % 140), b;
        for (std::size_t i = 0; i < a.size(); ++i) a[i] = random() % 2;
        b = a;
        b.resize(random() % 140, random() % 2 == 0);
        if (!b.empty() && random() % 2) b[random() % b.size()] = random() % 2;
        const SurvivorFlags fa = FlagsOf(a), fb = FlagsOf(b);
        ASSERT_EQ(fa <=> fb, a <=> b) << a.size() << " against " << b.size();
        ASSERT_EQ(fa == fb, a == b);
        for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(fa[i], a[i]);
    }
}

TEST(SurvivorFlagsTest, AssignSetAndSize) {
    SurvivorFlags flags;
    flags.assign(70);
    EXPECT_EQ(flags.size(), 70u);
    flags.Set(0);
    flags.Set(63);
    flags.Set(64);
    flags.Set(70);  // past the end: nothing
    std::vector<bool> expected(70, false);
    expected[0] = expected[63] = expected[64] = true;
    EXPECT_EQ(flags, FlagsOf(expected));
    EXPECT_FALSE(flags[70]);
    EXPECT_TRUE(flags[64]);
    EXPECT_FALSE(flags[65]);
}
