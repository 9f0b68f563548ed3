/*
 * Checks how worker threads are pinned to processors by reading back each thread's affinity mask
 * from the system before, during and after placement. Both cases first record the mask of the
 * test's own thread, and every later release is compared with it. Compiled on Linux alone, since
 * the mask calls are pthread extensions there.
 */
#include "odds/worker_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>

namespace {

// The processors a thread may run on.
std::vector<int> AllowedOf(pthread_t thread) {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    // A failed query gives an empty list, which the first test rejects before it places anything.
    if (pthread_getaffinity_np(thread, sizeof set, &set) != 0) return cpus;
    // Counting upwards gives ascending lists, so two masks can be compared with plain equality.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) cpus.push_back(cpu);
    return cpus;
}

}  // namespace

TEST(WorkerPlacementTest, EachWorkerGetsAProcessorOfItsOwnAndIsReleasedToAllOfThem) {
    const std::vector<int> allowed = AllowedOf(pthread_self());
    ASSERT_FALSE(allowed.empty());
    if (allowed.size() < 2) GTEST_SKIP() << "one processor: nothing to place";
    const int workers = static_cast<int>(std::min<std::size_t>(allowed.size(), 4));
    const WorkerPlacement placement(workers);

    const std::vector<int>& processors = placement.Processors();
    ASSERT_EQ(processors.size(), static_cast<std::size_t>(workers));
    EXPECT_EQ(std::set<int>(processors.begin(), processors.end()).size(), processors.size());
    for (int cpu : processors) EXPECT_TRUE(std::count(allowed.begin(), allowed.end(), cpu) == 1) << cpu;

    // The run's own thread, then a worker it starts and moves.
    placement.Start(0);
    EXPECT_EQ(AllowedOf(pthread_self()), std::vector<int>{processors[0]});
    std::atomic<bool> placed{false};
    std::vector<int> placedOn, released;
    std::thread worker([&] {
        // Started where the run's thread may run, moved by it; then released by itself.
        while (!placed) std::this_thread::yield();
        placedOn = AllowedOf(pthread_self());
        placement.Release();
        released = AllowedOf(pthread_self());
    });
    // A new thread inherits its creator's mask, here processors[0] alone, so seeing processors[1]
    // proves the move. The flag is raised after it; otherwise the worker could read its mask too
    // early.
    placement.Place(worker, 1);
    placed = true;
    worker.join();
    EXPECT_EQ(placedOn, std::vector<int>{processors[1]});
    EXPECT_EQ(released, allowed);

    placement.Release();
    EXPECT_EQ(AllowedOf(pthread_self()), allowed);
}

TEST(WorkerPlacementTest, MoreWorkersThanProcessorsOrOneWorkerAreNotPlaced) {
    const std::vector<int> allowed = AllowedOf(pthread_self());
    // With 8 allowed processors this tries 1 and 9 workers.
    for (int workers : {1, static_cast<int>(allowed.size()) + 1}) {
        const WorkerPlacement placement(workers);
        EXPECT_TRUE(placement.Processors().empty()) << workers;
        placement.Start(0);
        EXPECT_EQ(AllowedOf(pthread_self()), allowed) << workers;
        placement.Release();
        EXPECT_EQ(AllowedOf(pthread_self()), allowed) << workers;
    }
}

#endif
