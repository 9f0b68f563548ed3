#include "odds/seeded_random.h"

#include <gtest/gtest.h>

TEST(SeededRandom, AllZeroSeedGivesThePublishedTestVector) {
    // The author's published test: randinit with an all-zero seed, then a generation
    // step, whose first words are these.
    RandomState state;
    SeedRandom(state, 0, 0);
    EXPECT_EQ(state.count, 256u);
    RandomRefill(state);
    const uint32_t published[] = {0xf650e4c8, 0xe448e96d, 0x98db2fb4, 0xf5fad54f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(state.results[i], published[i]) << "word " << i;
}

TEST(SeededRandom, FirstDrawTakesTheLastWordOfTheInitialStep) {
    RandomState state;
    SeedRandom(state, 1, 1);
    const RandomState seeded = state;
    EXPECT_EQ(RandomBelow(state, 0xffffffffu), seeded.results[255] % 0xffffffffu);
    EXPECT_EQ(RandomBelow(state, 1000), seeded.results[254] % 1000);
    // Seed and battle both count, and neither is the other.
    RandomState other;
    for (auto [seed, battle] : {std::pair{1u, 2u}, std::pair{2u, 1u}, std::pair{0u, 1u}}) {
        SeedRandom(other, seed, battle);
        EXPECT_NE(other.results[255], seeded.results[255]) << seed << "/" << battle;
    }
}

// Known states of seeded generators (words of the initial step and of the memory): an odds
// run's battles for a seed are the same in every version of the program.
TEST(SeededRandom, SeedsGiveTheirKnownStates) {
    struct Case { uint32_t seed, battle, lastResult, firstResult, lastMemory; };
    const Case cases[] = {
        {1u, 1u, 0xd07de41au, 0xab77d69cu, 0xc2b1d3bfu},
        {7u, 3u, 0x0d54dd76u, 0x6aa8fb03u, 0xbceacad5u},
        {4294967295u, 100000000u, 0x9b789ea7u, 0x4bf7a154u, 0xb4f22c66u},
    };
    for (const Case& c : cases) {
        RandomState state;
        SeedRandom(state, c.seed, c.battle);
        EXPECT_EQ(state.results[255], c.lastResult) << c.seed << "/" << c.battle;
        EXPECT_EQ(state.results[0], c.firstResult) << c.seed << "/" << c.battle;
        EXPECT_EQ(state.memory[255], c.lastMemory) << c.seed << "/" << c.battle;
    }
}
