#include "core/random.h"

void RandomRefill(RandomState& r) {
    // The published step, four words at a time for the four mixes of a; the
    // accumulators are kept in locals, since every store to the words might otherwise
    // be taken to change them.
    uint32_t* m = r.memory;
    uint32_t* out = r.results;
    r.c += 1;
    uint32_t a = r.a;
    uint32_t b = r.b + r.c;
    auto step = [&](uint32_t i, uint32_t mixed) {
        const uint32_t x = m[i];
        a = m[(i + 128) % 256] + mixed;
        const uint32_t y = m[(x >> 2) % 256] + a + b;
        m[i] = y;
        b = m[(y >> 10) % 256] + x;
        out[i] = b;
    };
    for (uint32_t i = 0; i < 256; i += 4) {
        step(i, a ^ (a << 13));
        step(i + 1, a ^ (a >> 6));
        step(i + 2, a ^ (a << 2));
        step(i + 3, a ^ (a >> 16));
    }
    r.a = a;
    r.b = b;
    r.count = 256;
}

RandomState& ProgramRandom() {
    static RandomState state;
    return state;
}
