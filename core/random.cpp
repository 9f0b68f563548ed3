#include "core/random.h"

namespace {

// One published ISAAC generation step: refills results from memory and a, b, c.
void Generate(RandomState& r) {
    uint32_t* mm = r.memory;
    r.c += 1;
    r.b += r.c;
    for (uint32_t i = 0; i < 256; ++i) {
        const uint32_t x = mm[i];
        switch (i % 4) {
            case 0: r.a ^= r.a << 13; break;
            case 1: r.a ^= r.a >> 6; break;
            case 2: r.a ^= r.a << 2; break;
            case 3: r.a ^= r.a >> 16; break;
        }
        r.a = mm[(i + 128) % 256] + r.a;
        const uint32_t y = mm[(x >> 2) % 256] + r.a + r.b;
        mm[i] = y;
        r.b = mm[(y >> 10) % 256] + x;
        r.results[i] = r.b;
    }
}

}  // namespace

RandomState& ProgramRandom() {
    static RandomState state;
    return state;
}

uint32_t RandomBelow(RandomState& state, uint32_t n) {
    if (n == 0) return 0;
    if (state.count == 0) {
        Generate(state);
        state.count = 256;
    }
    state.count -= 1;
    return state.results[state.count] % n;
}
