#include "core/random.h"

#include <gtest/gtest.h>

// The published generation step applied to the all-zero state, words taken from
// the last to the first, gives these draws; any other generator gives others.
TEST(Random, FirstDrawsAreThoseOfTheUnseededGenerator) {
    RandomState below100, below2;
    const uint32_t want100[] = {2, 65, 2, 2, 2, 3, 2, 2, 2, 96, 31, 4};
    const uint32_t want2[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(RandomBelow(below100, 100), want100[i]) << "draw " << i;
        EXPECT_EQ(RandomBelow(below2, 2), want2[i]) << "draw " << i;
    }
}

TEST(Random, DrawBelowZeroConsumesNothing) {
    RandomState plain, withZero;
    RandomBelow(plain, 1000);
    RandomBelow(withZero, 1000);
    EXPECT_EQ(RandomBelow(withZero, 0), 0u);
    EXPECT_EQ(RandomBelow(withZero, 1000), RandomBelow(plain, 1000));
}

// Each refill serves 256 draws; the sequence must carry on across refills the
// same way whether it is drawn through one state or the program-wide one.
TEST(Random, ProgramGeneratorContinuesAcrossRefills) {
    RandomState local;
    RandomState& global = ProgramRandom();
    global = RandomState{};
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(RandomBelow(1u << 31), RandomBelow(local, 1u << 31)) << i;
    EXPECT_EQ(global.count, local.count);
    global = RandomState{};
}

// A loop that holds the generator's place (RandomDraws) must draw exactly what
// RandomBelow draws, across refills and with others drawing in between: before they
// draw it hands the place back (Put) and takes it again after (Take).
TEST(Random, DrawsHeldInALoopAreThoseOfTheGenerator) {
    RandomState plain, held;
    RandomDraws draws(held);
    for (uint32_t i = 0; i < 1000; ++i) {
        const uint32_t n = i % 7 == 0 ? 0 : 1 + i * 37 % 1000;  // bound 0 now and then: no draw
        ASSERT_EQ(draws.Below(n), RandomBelow(plain, n)) << "draw " << i;
        if (i % 97 == 0) {
            // Someone else draws three times, straight from the generator.
            draws.Put();
            for (int k = 0; k < 3; ++k) ASSERT_EQ(RandomBelow(held, 50), RandomBelow(plain, 50)) << "draw " << i;
            draws.Take();
        }
    }
    draws.Put();
    EXPECT_EQ(held.count, plain.count);
    EXPECT_EQ(held.c, plain.c) << "as many refills";
}
