#pragma once

#include <cstdint>

// The game's one source of chance: the published ISAAC generator (256 words,
// 32 bits), never seeded, so it starts from an all-zero state. The battle engine
// takes the generator it draws from as a parameter; "Run Battle" uses the
// program-wide one, so the first battle after start is always the same.
struct RandomState {
    uint32_t count = 0;          // unread result words left
    uint32_t results[256] = {};  // words of the last generation step, used last to first
    uint32_t memory[256] = {};   // internal state
    uint32_t a = 0, b = 0, c = 0;
};

/// The program-wide generator, all zero at start and never reset.
RandomState& ProgramRandom();

/// Refills the generator's 256 result words: one published ISAAC generation step.
void RandomRefill(RandomState& state);

/// A value in [0, n) drawn from the given generator; n = 0 gives 0 and draws nothing.
/// Every attack of a battle draws a few times, so the draw itself is inline.
inline uint32_t RandomBelow(RandomState& state, uint32_t n) {
    if (n == 0) return 0;
    if (state.count == 0) RandomRefill(state);
    state.count -= 1;
    return state.results[state.count] % n;
}

// The generator's place kept in a local while a loop draws again and again (the round's
// turns): the compiler cannot tell that the loop's stores into its own data leave the
// generator's count alone, and would read it afresh after each of them. Whoever else
// draws from the generator meanwhile must be handed the place first (Put), and the loop
// takes it back after (Take). The draws are exactly RandomBelow's.
class RandomDraws {
public:
    explicit RandomDraws(RandomState& state) : state(state), count(state.count) {}
    RandomDraws(const RandomDraws&) = delete;
    RandomDraws& operator=(const RandomDraws&) = delete;

    /// A value in [0, n); n = 0 gives 0 and draws nothing.
    uint32_t Below(uint32_t n) {
        if (n == 0) return 0;
        if (count == 0) {
            state.count = 0;
            RandomRefill(state);
            count = state.count;
        }
        count -= 1;
        return state.results[count] % n;
    }
    /// Hands the place back to the generator.
    void Put() const { state.count = count; }
    /// Takes the place again after others drew.
    void Take() { count = state.count; }

private:
    RandomState& state;
    uint32_t count;
};

/// RandomDraws::Below, so that a rule's steps read the same whichever they draw from.
inline uint32_t RandomBelow(RandomDraws& draws, uint32_t n) { return draws.Below(n); }

/// A value in [0, n) drawn from the program-wide generator.
inline uint32_t RandomBelow(uint32_t n) { return RandomBelow(ProgramRandom(), n); }
