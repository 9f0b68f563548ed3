/*
 * Runs one odds calculation on a background thread and hands its result to the thread that polls
 * it. The atomic progress counters may be read at any moment, but the result only after the
 * finished flag is set.
 */
#include "ui/odds_job.h"

#include "odds/odds_setup.h"

COddsJob::COddsJob(std::shared_ptr<const OddsSetUp> setUp, const OddsRequest& request)
    : setUp(std::move(setUp)), start(std::chrono::steady_clock::now())
{
    // Set before the thread starts, so that the first poll already sees the planned number.
    progress.planned = request.battles;
    thread = std::thread([this, request] {
        // RunOdds catches the battles' own allocation failures; one outside them
        // (the tallies) ends the run as refused rather than the program.
        auto made = std::make_unique<OddsResult>();
        try {
            *made = RunOdds(*this->setUp, request, &progress);
        } catch (const std::bad_alloc&) {
            made->request = request;
            made->stop = OddsStop::Refused;
            made->refusal = BattleRefusal::OutOfMemory;
        }
        result = std::move(made);
        // The release store pairs with the acquire load in Finished(), making the result visible
        // first.
        finished.store(true, std::memory_order_release);
    });
}

COddsJob::~COddsJob()
{
    Cancel();
    if (thread.joinable()) thread.join();
}

void COddsJob::Cancel()
{
    progress.cancel.store(true, std::memory_order_relaxed);
}

double COddsJob::Elapsed() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double COddsJob::SecondsLeft() const
{
    const int64_t done = Done();
    const double elapsed = Elapsed();
    if (done <= 0 || elapsed < 0.2) return -1;
    // 200 of 1000 battles in 2 seconds leave 2 * 800 / 200 = 8 seconds.
    return elapsed * static_cast<double>(Planned() - done) / static_cast<double>(done);
}

std::unique_ptr<OddsResult> COddsJob::TakeResult()
{
    if (!Finished()) return nullptr;
    if (thread.joinable()) thread.join();
    return std::move(result);
}
