#pragma once

#include <atomic>
#include <cstdint>

#include "odds/odds_tally.h"
#include "setup/battle_refusal.h"

class OddsSetUp;

inline constexpr uint32_t DEFAULT_ODDS_SEED = 1;
inline constexpr int64_t DEFAULT_ODDS_BATTLES = 10000;
// The most battles one run may fight (the generator's battle word is 32 bits wide).
inline constexpr int64_t MAX_ODDS_BATTLES = 100000000;
// A run asked for a precision stops at most here unless told otherwise.
inline constexpr int64_t DEFAULT_PRECISION_LIMIT = 1000000;
// A run asked for a precision looks at its intervals after every this many battles:
// a fixed schedule, so that the battles fought depend on the seed alone.
inline constexpr int64_t PRECISION_BATCH = 1000;

// What to fight: battles 1 to `battles` of the run with seed `seed` (or, for a shard,
// its part of them), or as many as a precision needs.
struct OddsRequest {
    uint32_t seed = DEFAULT_ODDS_SEED;
    int64_t battles = DEFAULT_ODDS_BATTLES;  // the count; with a precision, the upper bound
    /// Above 0: stop once the 95 % interval of both sides' win shares is narrower than
    /// plus or minus this many percentage points, checked every PRECISION_BATCH battles.
    double precision = 0.0;
    int threads = 0;                         // 0: every core; fewer for armies too large to
                                             // fight on every core at once (about 2 GB in all)
    int shardIndex = 1;                      // shard K of M: battles of the K-th M-th part
    int shardCount = 1;
};

/// The battles shard `index` of `count` fights of a run of `battles`: first and last
/// number (last < first for none). The parts are consecutive and as even as can be.
void ShardRange(int64_t battles, int index, int count, int64_t& first, int64_t& last);

// Shared between a running odds run and whoever watches it (a progress bar, a window's
// timer on the user-interface thread): plain atomics, read and set from any thread.
struct OddsProgress {
    std::atomic<int64_t> done{0};     // battles fought so far
    std::atomic<int64_t> planned{0};  // battles the run fights at most
    // Set to stop the run; the battles being fought stop after the round they are in, and
    // are not counted. Every battle reads it after each round, so it has a cache line of
    // its own: on the line of `done`, which the workers count into as they go, each read
    // would wait for the line to come back from another processor.
    alignas(64) std::atomic<bool> cancel{false};
};

enum class OddsStop {
    Count,      // every battle asked for was fought
    Precision,  // the precision was reached
    Limit,      // the precision was not reached within the upper bound
    Cancelled,  // cancelled: the tally holds an incomplete set of battles
    Refused,    // the battle cannot be fought (see refusal)
};

struct OddsResult {
    OddsRequest request;
    OddsTally tally;
    OddsStop stop = OddsStop::Count;
    BattleRefusal refusal = BattleRefusal::None;
    int64_t firstBattle = 1;  // the battles fought: firstBattle to lastBattle
    int64_t lastBattle = 0;
};

/// Fights the battles of the request on worker threads (std::thread) and counts them.
/// Blocks until done, cancelled or refused; `progress` may be nullptr. The result
/// depends on the set-up, the seed, the count (or precision and bound) and the shard
/// only, never on the number of threads.
OddsResult RunOdds(const OddsSetUp& setUp, const OddsRequest& request, OddsProgress* progress = nullptr);

/// The 95 % Wilson score interval of `hits` out of `trials`, as shares from 0 to 1.
struct Interval {
    double share = 0, low = 0, high = 0;
};
Interval WilsonInterval(int64_t hits, int64_t trials);
