#pragma once

#include <cstdint>

#include "core/random.h"

// A look at the value the generator's next draw below n will give, without making the
// draw. The battle uses it only to fetch from memory, ahead of time, the soldier that
// draw is likely to pick; nothing depends on the guess, so a wrong one (the next draw
// turns out to be another, or the generator is laid out otherwise) costs only the
// fetch. It mirrors RandomBelow: the unread words are used last to first.
/// True, with the value in [0, n), when the next draw below n (n > 0) is known without
/// refilling the generator.
inline bool PeekNextDraw(const RandomState& random, uint32_t n, uint32_t& value) {
    if (n == 0 || random.count == 0) return false;
    value = random.results[random.count - 1] % n;
    return true;
}
