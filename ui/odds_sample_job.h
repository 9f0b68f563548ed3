#pragma once

#include "core/battle_progress.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

class OddsSetUp;

// One sample battle being fought again, with its text, on a thread of its own, so that
// the battle of a large set-up never holds up the windows. Ending the job stops the
// battle after the round it is in and waits for that.
class COddsSampleJob {
public:
    COddsSampleJob(std::shared_ptr<const OddsSetUp> setUp, uint32_t seed, int64_t battle);
    ~COddsSampleJob();
    COddsSampleJob(const COddsSampleJob&) = delete;
    COddsSampleJob& operator=(const COddsSampleJob&) = delete;

    /// Stops the battle after the round it is in; its text is then empty.
    void Cancel() { progress.Cancel(); }
    uint32_t Seed() const { return seed; }
    int64_t Battle() const { return battle; }
    /// True once the battle's text is ready.
    bool Finished() const { return finished.load(std::memory_order_acquire); }
    /// The battle's text (SampleBattleText) once Finished(); empty before.
    std::string TakeText();

private:
    std::shared_ptr<const OddsSetUp> setUp;
    uint32_t seed;
    int64_t battle;
    std::string text;
    std::atomic<bool> finished{false};
    BattleProgress progress;  // only its cancel is used
    std::thread thread;
};
