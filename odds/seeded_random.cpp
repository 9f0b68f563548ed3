#include "odds/seeded_random.h"

#include <cstddef>

namespace {

constexpr uint32_t GOLDEN_RATIO = 0x9e3779b9;
constexpr std::size_t WORDS = 256;

/// The published mixing of eight words.
void Mix(uint32_t (&w)[8]) {
    uint32_t& a = w[0];
    uint32_t& b = w[1];
    uint32_t& c = w[2];
    uint32_t& d = w[3];
    uint32_t& e = w[4];
    uint32_t& f = w[5];
    uint32_t& g = w[6];
    uint32_t& h = w[7];
    a ^= b << 11; d += a; b += c;
    b ^= c >> 2;  e += b; c += d;
    c ^= d << 8;  f += c; d += e;
    d ^= e >> 16; g += d; e += f;
    e ^= f << 10; h += e; f += g;
    f ^= g >> 4;  a += f; g += h;
    g ^= h << 8;  b += g; h += a;
    h ^= a >> 9;  c += h; a += b;
}

/// One pass over the memory: each group of eight words is added in, mixed and stored.
void MixPass(uint32_t (&w)[8], const uint32_t* from, uint32_t* memory) {
    for (std::size_t i = 0; i < WORDS; i += 8) {
        for (std::size_t k = 0; k < 8; ++k) w[k] += from[i + k];
        Mix(w);
        for (std::size_t k = 0; k < 8; ++k) memory[i + k] = w[k];
    }
}

}  // namespace

void SeedRandom(RandomState& state, uint32_t seed, uint32_t battle) {
    state = RandomState{};
    state.results[0] = seed;
    state.results[1] = battle;
    uint32_t w[8];
    for (uint32_t& word : w) word = GOLDEN_RATIO;
    for (int i = 0; i < 4; ++i) Mix(w);
    MixPass(w, state.results, state.memory);
    // The second pass makes every word of the seed reach every word of the memory.
    MixPass(w, state.memory, state.memory);
    RandomRefill(state);
    state.count = WORDS;
}
