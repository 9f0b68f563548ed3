/*
 * Pins each worker thread to a processor through its affinity mask and later widens that mask
 * again. The constructor settles the plan before any pinning; the other methods only read it, and
 * an empty plan makes them do nothing.
 */
#include "odds/worker_placement.h"

#include <algorithm>
#include <cstddef>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace {

#if defined(__linux__)
bool RunOn(pthread_t thread, const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu : cpus)
        if (cpu >= 0 && cpu < CPU_SETSIZE) CPU_SET(cpu, &set);
    return pthread_setaffinity_np(thread, sizeof set, &set) == 0;
}
#endif

}  // namespace

WorkerPlacement::WorkerPlacement(int workers) {
#if defined(__linux__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (workers < 2 || pthread_getaffinity_np(pthread_self(), sizeof set, &set) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &set)) allowed.push_back(cpu);
    // With too few processors for one each, the plan stays empty and nobody is pinned.
    if (static_cast<std::size_t>(workers) > allowed.size()) return;
    // The run's own thread stays where it is; the others take the rest in order.
    const int here = sched_getcpu();
    const bool hereAllowed = std::find(allowed.begin(), allowed.end(), here) != allowed.end();
    if (hereAllowed) processors.push_back(here);
    // With 0, 2, 4 and 6 allowed, three workers and the caller on 4, the plan is 4, 0, 2; skipping
    // here keeps 4 from being given twice.
    for (int cpu : allowed) {
        if (static_cast<int>(processors.size()) == workers) break;
        if (!hereAllowed || cpu != here) processors.push_back(cpu);
    }
#else
    (void)workers;
#endif
}

void WorkerPlacement::Start(int worker) const {
#if defined(__linux__)
    if (worker >= 0 && static_cast<std::size_t>(worker) < processors.size())
        RunOn(pthread_self(), {processors[static_cast<std::size_t>(worker)]});
#else
    (void)worker;
#endif
}

void WorkerPlacement::Place(std::thread& thread, int worker) const {
#if defined(__linux__)
    if (worker >= 0 && static_cast<std::size_t>(worker) < processors.size())
        RunOn(thread.native_handle(), {processors[static_cast<std::size_t>(worker)]});
#else
    (void)thread;
    (void)worker;
#endif
}

// Widens only the calling thread's mask, so each pinned worker has to call it itself.
void WorkerPlacement::Release() const {
#if defined(__linux__)
    if (!processors.empty()) RunOn(pthread_self(), allowed);
#endif
}
