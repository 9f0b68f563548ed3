#include "odds/seeded_random.h"

#include <cstddef>

namespace {

constexpr uint32_t GOLDEN_RATIO = 0x9e3779b9;
constexpr std::size_t WORDS = 256;

// The eight words being mixed, passed by value so that they stay in registers.
struct MixWords {
    uint32_t a, b, c, d, e, f, g, h;
};

/// The published mixing of eight words.
constexpr MixWords Mixed(MixWords w) {
    w.a ^= w.b << 11; w.d += w.a; w.b += w.c;
    w.b ^= w.c >> 2;  w.e += w.b; w.c += w.d;
    w.c ^= w.d << 8;  w.f += w.c; w.d += w.e;
    w.d ^= w.e >> 16; w.g += w.d; w.e += w.f;
    w.e ^= w.f << 10; w.h += w.e; w.f += w.g;
    w.f ^= w.g >> 4;  w.a += w.f; w.g += w.h;
    w.g ^= w.h << 8;  w.b += w.g; w.h += w.a;
    w.h ^= w.a >> 9;  w.c += w.h; w.a += w.b;
    return w;
}

/// The golden-ratio words mixed four times: the same for every seed, so made once by
/// the compiler.
constexpr MixWords MIXED_GOLDEN_RATIO = [] {
    MixWords w{GOLDEN_RATIO, GOLDEN_RATIO, GOLDEN_RATIO, GOLDEN_RATIO,
               GOLDEN_RATIO, GOLDEN_RATIO, GOLDEN_RATIO, GOLDEN_RATIO};
    for (int i = 0; i < 4; ++i) w = Mixed(w);
    return w;
}();

/// One pass over the memory: each group of eight words is added in, mixed and stored.
MixWords MixPass(MixWords w, const uint32_t* from, uint32_t* memory) {
    for (std::size_t i = 0; i < WORDS; i += 8) {
        w.a += from[i];
        w.b += from[i + 1];
        w.c += from[i + 2];
        w.d += from[i + 3];
        w.e += from[i + 4];
        w.f += from[i + 5];
        w.g += from[i + 6];
        w.h += from[i + 7];
        w = Mixed(w);
        memory[i] = w.a;
        memory[i + 1] = w.b;
        memory[i + 2] = w.c;
        memory[i + 3] = w.d;
        memory[i + 4] = w.e;
        memory[i + 5] = w.f;
        memory[i + 6] = w.g;
        memory[i + 7] = w.h;
    }
    return w;
}

}  // namespace

void SeedRandom(RandomState& state, uint32_t seed, uint32_t battle) {
    state = RandomState{};
    state.results[0] = seed;
    state.results[1] = battle;
    MixWords w = MixPass(MIXED_GOLDEN_RATIO, state.results, state.memory);
    // The second pass makes every word of the seed reach every word of the memory.
    MixPass(w, state.memory, state.memory);
    RandomRefill(state);
    state.count = WORDS;
}
