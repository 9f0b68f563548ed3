#include "core/random.h"

void RandomRefill(RandomState& r) {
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
    r.count = 256;
}

RandomState& ProgramRandom() {
    static RandomState state;
    return state;
}

