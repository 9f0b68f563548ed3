#pragma once

#include <thread>
#include <vector>

// Where the workers of an odds run start. Linux puts a new thread on a processor that
// looked idle when the thread was made, and when a run starts a thread for every
// processor, two of them often land on one and share it for tens of milliseconds before
// the scheduler moves one: a short run on every core lost up to a tenth of its speed that
// way. So each worker starts its battles on a processor of its own (the run's own thread
// on the one it is on), and after its first few it may again run wherever it could
// before: by then each processor holds one worker and nothing moves them, while one that
// other work makes busy later does not hold a worker for good. Elsewhere, or with more
// workers than processors, the placement does nothing. It changes where battles are
// fought, never what they give.
class WorkerPlacement {
public:
    /// Notes the processors the calling thread may run on, for the given workers;
    /// worker 0 is the calling thread.
    explicit WorkerPlacement(int workers);

    /// Moves the calling thread, the given worker, to its processor.
    void Start(int worker) const;
    /// Moves a thread just started, the given worker, to its processor.
    void Place(std::thread& thread, int worker) const;
    /// Lets the calling thread run again on every processor noted.
    void Release() const;

    /// The processor of each worker (empty when the workers are not placed).
    const std::vector<int>& Processors() const { return processors; }

private:
    std::vector<int> allowed;     // the processors the calling thread could run on
    std::vector<int> processors;  // by worker
};
