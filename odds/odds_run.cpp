#include "odds/odds_run.h"

#include "odds/odds_setup.h"
#include "odds/thread_heaps.h"
#include "odds/worker_placement.h"
#include "setup/fought_battle.h"

#include <algorithm>
#include <barrier>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Battles a worker takes at a time, at most: few enough that the threads finish
// together, enough that they rarely meet at the shared counter. A run gives every
// thread at least CHUNKS_PER_THREAD chunks, so that the last chunks, fought while other
// threads have finished, are a small part of its time: a short run of large battles
// takes them one by one.
constexpr int64_t CHUNK = 8;
constexpr int64_t CHUNKS_PER_THREAD = 64;

// Soldiers of all threads' battles held at once stay within about this much memory
// (a soldier takes at most about 160 bytes while he fights, counted here as 200): a run of
// million-man armies fights on a few threads rather than exhaust the memory.
constexpr int64_t SOLDIER_MEMORY_BUDGET = 2LL * 1024 * 1024 * 1024;
constexpr int64_t BYTES_PER_SOLDIER = 200;

int64_t ChunkFor(int64_t battles, int threads) {
    return std::clamp<int64_t>(battles / (CHUNKS_PER_THREAD * threads), 1, CHUNK);
}

/// True when both sides' win shares are known to within the precision.
bool PreciseEnough(int64_t attackerWins, int64_t defenderWins, int64_t battles, double precision) {
    for (int64_t wins : {attackerWins, defenderWins}) {
        const Interval interval = WilsonInterval(wins, battles);
        const double halfWidth = (interval.high - interval.low) / 2.0 * 100.0;
        if (!(halfWidth < precision)) return false;
    }
    return true;
}

// One run's shared state. Battles are handed out by number in chunks; each worker
// counts into a tally of its own, and the tallies are merged at the end, so no two
// threads ever write the same memory except the counters here.
class Run {
public:
    Run(const OddsSetUp& setUp, const OddsRequest& request, OddsProgress* progress, int threads, int64_t chunk)
        : setUp(setUp), request(request), progress(progress), chunk(chunk),
          tallies(static_cast<std::size_t>(threads)),
          sync(threads, Checkpoint{this}), placement(threads) {}

    /// Fights battles first..last, checking the precision every PRECISION_BATCH battles.
    void Fight(int64_t firstBattle, int64_t lastBattle, int threads) {
        first = firstBattle;
        last = lastBattle;
        batchEnd = request.precision > 0 ? std::min(last, first + PRECISION_BATCH - 1) : last;
        next = first;
        std::vector<std::thread> workers;
        int started = 1;
        // This thread takes its processor before it starts the others, and moves each
        // of them to its own as it starts it (a new thread could otherwise run only
        // where this one does, and only once this one waits).
        placement.Start(0);
        try {
            for (; started < threads; ++started) {
                workers.emplace_back([this, t = started] { Work(t); });
                placement.Place(workers.back(), started);
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked: the others fight their battles, nothing is lost.
            for (int t = started; t < threads; ++t) sync.arrive_and_drop();
        }
        Work(0);
        placement.Release();  // also when this thread fought no battle
        for (std::thread& w : workers) w.join();
    }

    OddsResult Result() {
        OddsResult result;
        result.request = request;
        result.tally = handed ? std::move(*handed) : OddsTally(setUp);
        result.firstBattle = first;
        result.lastBattle = first + result.tally.Battles() - 1;
        result.refusal = refusal;
        if (refusal != BattleRefusal::None)
            result.stop = OddsStop::Refused;
        else if (cancelled)
            result.stop = OddsStop::Cancelled;
        else if (request.precision <= 0)
            result.stop = OddsStop::Count;
        else
            result.stop = PreciseEnough(result.tally.Wins(BattleWinner::Attackers),
                                        result.tally.Wins(BattleWinner::Defenders), result.tally.Battles(),
                                        request.precision)
                              ? OddsStop::Precision
                              : OddsStop::Limit;
        return result;
    }

private:
    // Runs on one thread while every worker waits at the end of a batch: decides whether
    // another batch follows.
    struct Checkpoint {
        Run* run;
        void operator()() noexcept { run->EndOfBatch(); }
    };

    void EndOfBatch() {
        if (stopped.load() || batchEnd >= last) {
            finished = true;
            return;
        }
        int64_t battles = 0, attackerWins = 0, defenderWins = 0;
        for (const std::unique_ptr<OddsTally>& t : tallies) {
            if (!t) continue;
            battles += t->Battles();
            attackerWins += t->Wins(BattleWinner::Attackers);
            defenderWins += t->Wins(BattleWinner::Defenders);
        }
        if (PreciseEnough(attackerWins, defenderWins, battles, request.precision)) {
            finished = true;
            return;
        }
        // The workers went past the batch's end while looking for more.
        next = batchEnd + 1;
        batchEnd = std::min(last, batchEnd + PRECISION_BATCH);
    }

    void Work(int worker) {
        std::unique_ptr<OddsSetUp> own;
        // The worker's battles are built one after another in memory of its own, kept
        // from battle to battle instead of being taken from the system afresh each time.
        std::unique_ptr<BattleMemory> memory;
        // Likewise the copies of the units, set back to the set-up's before every battle.
        std::unique_ptr<BattleCopies> copies;
        // The battle being fought asks it after every round: the run's cancel stops it
        // there, and what it fought is not counted.
        std::unique_ptr<BattleProgress> rounds;
        try {
            // Made here rather than by the thread that starts the run: the tally, written
            // after every battle, then lies in this thread's memory, never on a cache line
            // next to another worker's or the run's counters.
            tallies[static_cast<std::size_t>(worker)] = std::make_unique<OddsTally>(setUp);
            own = std::make_unique<OddsSetUp>(setUp);
            memory = std::make_unique<BattleMemory>();
            copies = std::make_unique<BattleCopies>();
            if (progress) rounds = std::make_unique<BattleProgress>(progress->cancel);
        } catch (const std::bad_alloc&) {
            own.reset();
            Stop(BattleRefusal::OutOfMemory, false);
        }
        while (!finished) {
            if (own && memory && copies)
                FightBatch(worker, *own, rounds.get(), *tallies[static_cast<std::size_t>(worker)], *memory, *copies);
            sync.arrive_and_wait();
        }
        HandOn(std::move(tallies[static_cast<std::size_t>(worker)]));
    }

    // After the last battle each worker hands its tally on: it leaves it for the next
    // worker to come, or takes the one left there and merges it into its own, and goes
    // on until it leaves one. The merges run side by side as the workers finish, instead
    // of one thread merging all the tallies while the others wait (a tally holds a
    // class for every set of surviving units it saw, hundreds a thread at 1,000 a side),
    // and the tally left at the end holds every battle.
    void HandOn(std::unique_ptr<OddsTally> mine) {
        while (mine) {
            std::unique_ptr<OddsTally> other;
            {
                std::lock_guard<std::mutex> lock(handing);
                if (!handed) {
                    handed = std::move(mine);
                    return;
                }
                other = std::move(handed);
            }
            try {
                mine->Merge(*other);
            } catch (const std::bad_alloc&) {
                // The run ends refused; what the other tally counted is dropped.
                Stop(BattleRefusal::OutOfMemory, false);
            }
        }
    }

    // A worker on its own processor until it has fought its first chunk of a batch (or
    // found none left).
    class Placed {
    public:
        Placed(const WorkerPlacement& placement, int worker) : placement(placement) { placement.Start(worker); }
        Placed(const Placed&) = delete;
        Placed& operator=(const Placed&) = delete;
        ~Placed() { Release(); }
        void Release() {
            if (on) placement.Release();
            on = false;
        }

    private:
        const WorkerPlacement& placement;
        bool on = true;
    };

    void FightBatch(int worker, const OddsSetUp& own, BattleProgress* rounds, OddsTally& tally,
                    BattleMemory& memory, BattleCopies& copies) {
        Placed placed(placement, worker);
        while (!stopped.load(std::memory_order_relaxed)) {
            const int64_t from = next.fetch_add(chunk);
            if (from > batchEnd) return;
            const int64_t to = std::min(batchEnd, from + chunk - 1);
            for (int64_t battle = from; battle <= to; ++battle) {
                if (progress && progress->cancel.load(std::memory_order_relaxed)) {
                    Stop(BattleRefusal::None, true);
                    return;
                }
                try {
                    const FoughtBattle fought = own.FightKept(request.seed, battle, rounds, memory, copies);
                    if (fought.refusal == BattleRefusal::Cancelled) {
                        Stop(BattleRefusal::None, true);
                        return;
                    }
                    if (!fought.Fought()) {
                        Stop(fought.refusal, false);
                        return;
                    }
                    tally.Add(fought, *copies.attackers, *copies.defenders, battle);
                } catch (const std::bad_alloc&) {
                    Stop(BattleRefusal::OutOfMemory, false);
                    return;
                }
            }
            if (progress) progress->done.fetch_add(to - from + 1, std::memory_order_relaxed);
            placed.Release();
        }
    }

    void Stop(BattleRefusal why, bool cancel) {
        std::lock_guard<std::mutex> lock(stopping);
        if (why != BattleRefusal::None && refusal == BattleRefusal::None) refusal = why;
        if (cancel) cancelled = true;
        stopped = true;
    }

    const OddsSetUp& setUp;
    const OddsRequest& request;
    OddsProgress* progress;
    const int64_t chunk;
    // One tally per worker, made by the worker (nullptr for a worker that never started
    // or ran out of memory), until it hands it on after the last battle.
    std::vector<std::unique_ptr<OddsTally>> tallies;
    std::mutex handing;
    std::unique_ptr<OddsTally> handed;  // left by a worker for the next (HandOn)
    std::barrier<Checkpoint> sync;
    const WorkerPlacement placement;

    int64_t first = 1;
    int64_t last = 0;
    int64_t batchEnd = 0;            // changed only while every worker waits
    bool finished = false;           // likewise
    std::atomic<bool> stopped{false};
    // The next battle to hand out, taken by every worker for every chunk: alone on its
    // cache line, so that the fields read along with it stay in every worker's cache.
    alignas(64) std::atomic<int64_t> next{1};
    alignas(64) std::mutex stopping;
    BattleRefusal refusal = BattleRefusal::None;
    bool cancelled = false;
};

}  // namespace

void ShardRange(int64_t battles, int index, int count, int64_t& first, int64_t& last) {
    first = battles * (index - 1) / count + 1;
    last = battles * index / count;
}

Interval WilsonInterval(int64_t hits, int64_t trials) {
    Interval interval;
    if (trials <= 0) return interval;
    const double z = 1.959963984540054;  // the 97.5 % point of the normal distribution
    const double n = static_cast<double>(trials);
    const double p = static_cast<double>(hits) / n;
    const double z2 = z * z;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    interval.share = p;
    interval.low = std::max(0.0, centre - half);
    interval.high = std::min(1.0, centre + half);
    return interval;
}

OddsResult RunOdds(const OddsSetUp& setUp, const OddsRequest& request, OddsProgress* progress) {
    int64_t first = 1;
    int64_t last = std::clamp<int64_t>(request.battles, 0, MAX_ODDS_BATTLES);
    if (request.shardCount > 1 && request.precision <= 0)
        ShardRange(last, request.shardIndex, request.shardCount, first, last);
    if (progress) {
        progress->done = 0;
        progress->planned = std::max<int64_t>(0, last - first + 1);
    }
    const BattleRefusal refusal = setUp.Refusal();
    int threads = request.threads > 0 ? request.threads : static_cast<int>(std::thread::hardware_concurrency());
    const int64_t battles = std::max<int64_t>(1, last - first + 1);
    const int64_t soldiers = std::max<int64_t>(1, setUp.SideFigures(0) + setUp.SideFigures(1));
    const int64_t memoryThreads = std::max<int64_t>(1, SOLDIER_MEMORY_BUDGET / (soldiers * BYTES_PER_SOLDIER));
    threads = static_cast<int>(std::clamp<int64_t>(threads, 1, std::min(battles, memoryThreads)));
    const int64_t batch = request.precision > 0 ? std::min(battles, PRECISION_BATCH) : battles;

    PrepareThreadHeaps();
    auto run = std::make_unique<Run>(setUp, request, progress, threads, ChunkFor(batch, threads));
    if (refusal == BattleRefusal::None && last >= first) run->Fight(first, last, threads);
    OddsResult result = run->Result();
    if (refusal != BattleRefusal::None) {
        result.refusal = refusal;
        result.stop = OddsStop::Refused;
    }
    return result;
}
