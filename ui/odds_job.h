#pragma once

#include "odds/odds_run.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

class OddsSetUp;

// One odds run going on behind the odds window: RunOdds on a thread of its own (which
// fights on every core), watched through its progress counters by the window's timer
// on the user-interface thread. The job holds the set-up it fights for as long as
// its thread may read it; ending the job cancels the run and waits for it.
class COddsJob {
public:
    COddsJob(std::shared_ptr<const OddsSetUp> setUp, const OddsRequest& request);
    ~COddsJob();
    COddsJob(const COddsJob&) = delete;
    COddsJob& operator=(const COddsJob&) = delete;

    /// Asks the run to stop; its workers stop within a round of the battles they fight.
    void Cancel();
    /// True once the run has ended (completed, cancelled or refused).
    bool Finished() const { return finished.load(std::memory_order_acquire); }
    /// Battles fought so far and the most the run will fight.
    int64_t Done() const { return progress.done.load(std::memory_order_relaxed); }
    int64_t Planned() const { return progress.planned.load(std::memory_order_relaxed); }
    /// Seconds since the run started.
    double Elapsed() const;
    /// Seconds the run still needs at its pace so far (for a precision, to its upper
    /// bound); negative while too little is done to tell.
    double SecondsLeft() const;

    /// The run's result once Finished(); nullptr before, and after it was taken.
    std::unique_ptr<OddsResult> TakeResult();

private:
    std::shared_ptr<const OddsSetUp> setUp;
    OddsProgress progress;
    std::unique_ptr<OddsResult> result;
    std::atomic<bool> finished{false};
    std::chrono::steady_clock::time_point start;
    std::thread thread;
};
