/*
 * Fights one battle again on a background thread and keeps its text until the finished flag lets
 * the polling thread take it. The destructor cancels and joins, so the thread never outlives the
 * members it uses.
 */
#include "ui/odds_sample_job.h"

#include "odds/odds_setup.h"
#include "ui/odds_battle_text.h"

#include <new>

COddsSampleJob::COddsSampleJob(std::shared_ptr<const OddsSetUp> setUp, uint32_t seed, int64_t battle)
    : setUp(std::move(setUp)), seed(seed), battle(battle)
{
    thread = std::thread([this] {
        try {
            text = SampleBattleText(*this->setUp, this->seed, this->battle, &progress);
        } catch (const std::bad_alloc&) {
            text.clear();  // shown as a battle without text
        }
        finished.store(true, std::memory_order_release);
    });
}

COddsSampleJob::~COddsSampleJob()
{
    Cancel();
    if (thread.joinable()) thread.join();
}

std::string COddsSampleJob::TakeText()
{
    if (!Finished()) return {};
    if (thread.joinable()) thread.join();
    return std::move(text);
}
