// Odds runs: battles per second of one set-up fought over and over, each battle on a
// generator of its own and without its text, on one thread and on every core.
//
// BM_OddsRun fights N soldiers a side (the mixed armies of battle_bench: armoured
// swordsmen, horsemen, archers behind, wolves and mages) the same number of battles on
// 1 thread and on T threads (4, 8, every core: on a shared machine the smaller counts
// show the scaling), several times by turns, and reports the medians of battles/s per
// core for both and of the parallel efficiency of each pair of runs (battles/s on T
// threads over T times battles/s on 1 thread; cpu_efficiency is the same of processor
// time, which on a busy machine shows what the threads cost without the time other
// programs take from them). The runs on T threads are fought by a child process, so that
// the benchmark's own process never starts a thread and every 1-thread run is fought as
// a player's 1-thread run is: by a process that never had a second thread (glibc's
// allocator takes no locks in one). BM_MageDuel is 10,000 battles of
// examples/mage-duel.btl on every core: seconds of wall time. BM_OddsCancel is the delay
// from cancelling a run of large battles to its return.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/mixed_armies.h"
#include "core/message_sink.h"
#include "model/model.h"
#include "odds/odds_run.h"
#include "odds/odds_setup.h"
#include "rules/rules.h"
#include "setup/main_doc.h"

namespace {

// The mixed side of battle_bench (combat 2 on both sides), its units named as long as
// players name them: longer than a text kept in place, so copies share it. The document
// numbers them.
void AddSide(UnitList& side, int n) {
    for (std::unique_ptr<Unit>& unit : MakeSide(n, 1, 2)) {
        unit->SetName("Company of the Northern Marches");
        side.Append(unit.release());
    }
}

// The wall time of a run, and the processor time of all its threads.
struct Timing {
    double seconds = 0;
    double cpuSeconds = 0;
};

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Timing RunTimed(const OddsSetUp& setUp, int64_t battles, int threads) {
    OddsRequest request;
    request.battles = battles;
    request.threads = threads;
    const double cpuStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    const OddsResult result = RunOdds(setUp, request);
    Timing timing;
    timing.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    timing.cpuSeconds = CpuSeconds() - cpuStart;
    benchmark::DoNotOptimize(result.tally.Battles());
    return timing;
}

double RunSeconds(const OddsSetUp& setUp, int64_t battles, int threads) {
    return RunTimed(setUp, battles, threads).seconds;
}

/// RunTimed in a child process: its timing there (the run in this process when no
/// child can be made; zero when the child failed).
Timing RunApart(const OddsSetUp& setUp, int64_t battles, int threads) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return RunTimed(setUp, battles, threads);
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return RunTimed(setUp, battles, threads);
    }
    if (child == 0) {
        close(pipeEnds[0]);
        const Timing timing = RunTimed(setUp, battles, threads);
        const bool written = write(pipeEnds[1], &timing, sizeof timing) == sizeof timing;
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Timing timing;
    const bool read = ::read(pipeEnds[0], &timing, sizeof timing) == sizeof timing;
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? timing : Timing{};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Cores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Battles per run: one to two seconds on one thread.
int64_t BattlesFor(int soldiers) { return soldiers <= 100 ? 100000 : soldiers <= 1000 ? 20000 : 1500; }
// Pairs of runs (1 thread, then T threads) whose medians are reported: a shared machine
// moves a single run by several per cent.
int PairsFor(int soldiers) { return soldiers <= 100 ? 5 : 3; }

void BM_OddsRun(benchmark::State& state) {
    const int soldiers = static_cast<int>(state.range(0));
    const int threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : Cores();
    CMainDoc doc;
    doc.MakeContainers();
    AddSide(*doc.AttackerUnits(), soldiers);
    AddSide(*doc.DefenderUnits(), soldiers);
    doc.NumberAttackers();
    doc.NumberDefenders();
    const OddsSetUp setUp(doc);
    const int64_t battles = BattlesFor(soldiers);
    std::vector<double> ones, alls, efficiencies, cpuEfficiencies;
    for (auto _ : state) {
        double seconds = 0;
        for (int pair = 0; pair < PairsFor(soldiers); ++pair) {
            const Timing one = RunTimed(setUp, battles, 1);
            const Timing all = RunApart(setUp, battles, threads);
            if (all.seconds <= 0) {
                state.SkipWithError("the run on many threads failed");
                return;
            }
            ones.push_back(one.seconds);
            alls.push_back(all.seconds);
            efficiencies.push_back(one.seconds / (all.seconds * threads));
            cpuEfficiencies.push_back(one.cpuSeconds / all.cpuSeconds);
            seconds += one.seconds + all.seconds;
        }
        state.SetIterationTime(seconds);
    }
    const double perCoreOne = static_cast<double>(battles) / Median(ones);
    const double perCoreAll = static_cast<double>(battles) / Median(alls) / threads;
    state.counters["battles"] = static_cast<double>(battles);
    state.counters["threads"] = threads;
    state.counters["1t_battles/s"] = perCoreOne;
    state.counters["Tt_battles/s/core"] = perCoreAll;
    state.counters["Tt_battles/s"] = perCoreAll * threads;
    state.counters["efficiency"] = Median(efficiencies);
    // The processor time of the 1-thread run over that of all T threads: the efficiency
    // without the time other programs on the machine took from the threads.
    state.counters["cpu_efficiency"] = Median(cpuEfficiencies);
}
// Threads 0: every core.
BENCHMARK(BM_OddsRun)
    ->ArgsProduct({{100, 1000, 10000}, {4, 8, 0}})
    ->ArgNames({"soldiers", "threads"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// How soon a cancelled run of large battles returns: 4 threads each fighting a battle of
// 100,000 soldiers a side are cancelled a fifth of a second in; the battles stop after
// the round they are in. Milliseconds from the cancel to the run's return. It starts
// threads in this process, so it is registered after BM_OddsRun (benchmarks run in the
// order they are registered).
void BM_OddsCancel(benchmark::State& state) {
    CMainDoc doc;
    doc.MakeContainers();
    AddSide(*doc.AttackerUnits(), 100000);
    AddSide(*doc.DefenderUnits(), 100000);
    doc.NumberAttackers();
    doc.NumberDefenders();
    const OddsSetUp setUp(doc);
    OddsRequest request;
    request.battles = 8;
    request.threads = 4;
    double worst = 0;
    for (auto _ : state) {
        OddsProgress progress;
        std::chrono::steady_clock::time_point cancelledAt;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            cancelledAt = std::chrono::steady_clock::now();
            progress.cancel = true;
        });
        const OddsResult result = RunOdds(setUp, request, &progress);
        canceller.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelledAt).count();
        benchmark::DoNotOptimize(result.tally.Battles());
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_OddsCancel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MageDuel(benchmark::State& state) {
    CMainDoc doc;
    doc.SetResultsPath("");
    doc.MakeContainers();
    if (!doc.OpenBattleFile(std::string(TBS_SOURCE_DIR) + "/examples/mage-duel.btl")) {
        state.SkipWithError("examples/mage-duel.btl cannot be read");
        return;
    }
    doc.NumberAttackers();
    doc.NumberDefenders();
    const OddsSetUp setUp(doc);
    double seconds = 0;
    for (auto _ : state) {
        seconds = RunSeconds(setUp, 10000, Cores());
        state.SetIterationTime(seconds);
    }
    state.counters["threads"] = Cores();
    state.counters["battles/s"] = 10000 / seconds;
}
BENCHMARK(BM_MageDuel)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
