#pragma once

#include <cstdint>

#include "core/random.h"

// The side ahead by k levels wins with odds of 2^k to 1, settled by one draw below
// x + y that must fall under x. The draw is 32 bits wide, so the odds are exact up to
// a difference of 31 (x + y = 2^31 + 1).
// Deviation: the game's steps draw below 2^k + 1 for any k, which does not fit the
// 32-bit draw beyond 31 levels; there the far stronger side wins for certain (its odds
// of losing would lie below one in 2^32). The draw is still made (below UINT32_MAX), so
// that the sequence of draws keeps the same shape whatever the levels.
// Every attack asks it, so it is inline.
/// True when an attack of level attack beats defense level defense: with k the
/// difference, the odds are 2^k to 1 (1 to 2^-k when k is negative). One draw, from a
/// RandomState or RandomDraws.
template <typename Random>
inline bool WinsContest(Random& random, int attack, int defense) {
    const int64_t k = static_cast<int64_t>(attack) - defense;
    constexpr int64_t MAX_EXACT = 31;
    if (k > MAX_EXACT || k < -MAX_EXACT) {
        RandomBelow(random, UINT32_MAX);
        return k > 0;
    }
    uint64_t x = 1;
    uint64_t y = 1;
    if (k > 0) x = uint64_t{1} << k;
    if (k < 0) y = uint64_t{1} << -k;
    return RandomBelow(random, static_cast<uint32_t>(x + y)) < x;
}
