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
// programs take from them; apart_efficiency is the same for the battles shared out
// between T programs fighting at once, each alone on one thread, which share nothing:
// what the machine itself allows T busy cores, to set the efficiency beside). Each run is fought as a player's `tbs-cli odds` fights it,
// by a process that made the set-up and then ran it once: the 1-thread runs by the
// benchmark's own process, which never starts a thread (glibc's allocator takes no locks
// in one), and each run on T threads by a fresh copy of this program started for it
// (`odds_bench --odds-run SOLDIERS THREADS BATTLES`, which prints its timing). A forked
// child would share its parent's memory until it writes to it, and copying those pages
// in its first battles made a run on every core at 10,000 a side about a tenth slower
// than a player's. BM_MageDuel is 10,000 battles of
// examples/mage-duel.btl on every core: seconds of wall time. BM_OddsCancel is the delay
// from cancelling a run of large battles to its return.

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

/// The odds set-up of N mixed soldiers a side, made as a document read from a file
/// makes it.
struct MixedSetUp {
    CMainDoc doc;
    std::unique_ptr<OddsSetUp> setUp;
    explicit MixedSetUp(int soldiers) {
        doc.MakeContainers();
        AddSide(*doc.AttackerUnits(), soldiers);
        AddSide(*doc.DefenderUnits(), soldiers);
        doc.NumberAttackers();
        doc.NumberDefenders();
        setUp = std::make_unique<OddsSetUp>(doc);
    }
};

// A fresh copy of this program started to fight one run (see RunForParent), and the
// pipe its timing comes back on.
struct FreshRun {
    pid_t pid = 0;
    int pipe = -1;  // -1: it could not be started
};

/// Starts a fresh copy of this program on the run of the given battles on T threads.
FreshRun StartFresh(int soldiers, int64_t battles, int threads) {
    FreshRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string soldiersArg = std::to_string(soldiers), threadsArg = std::to_string(threads),
                battlesArg = std::to_string(battles);
    char program[] = "odds_bench", runArg[] = "--odds-run";
    char* argv[] = {program, runArg, soldiersArg.data(), threadsArg.data(), battlesArg.data(), nullptr};
    const int spawned = posix_spawn(&run.pid, "/proc/self/exe", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    run.pipe = pipeEnds[0];
    return run;
}

/// The timing the fresh program printed once it is done; zero when it was not started
/// or failed.
Timing Finish(FreshRun run) {
    if (run.pipe < 0) return Timing{};
    std::string printed;
    char buffer[256];
    ssize_t n = 0;
    while ((n = read(run.pipe, buffer, sizeof buffer)) > 0) printed.append(buffer, static_cast<std::size_t>(n));
    close(run.pipe);
    int status = 0;
    waitpid(run.pid, &status, 0);
    Timing timing;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return Timing{};
    if (std::sscanf(printed.c_str(), "%lf %lf", &timing.seconds, &timing.cpuSeconds) != 2) return Timing{};
    return timing;
}

/// The run of the given battles on T threads, fought by a fresh copy of this program:
/// its timing there, zero when it could not be started or failed.
Timing RunFresh(int soldiers, int64_t battles, int threads) { return Finish(StartFresh(soldiers, battles, threads)); }

/// The same battles shared out between T fresh copies of this program fighting at once,
/// each on one thread: the mean of their wall times, zero when one failed. No run shares
/// anything with another, so what they lose against a run alone is the machine's: its
/// cores busy at once, their shared cache and memory, and other programs.
double RunApartSeconds(int soldiers, int64_t battles, int copies) {
    std::vector<FreshRun> runs;
    for (int k = 0; k < copies; ++k) {
        int64_t first = 0, last = 0;
        ShardRange(battles, k + 1, copies, first, last);
        runs.push_back(StartFresh(soldiers, last - first + 1, 1));
    }
    double sum = 0;
    bool failed = false;
    for (const FreshRun& run : runs) {
        const Timing timing = Finish(run);
        failed |= timing.seconds <= 0;
        sum += timing.seconds;
    }
    return failed ? 0 : sum / copies;
}

/// The fresh program's side of RunFresh: makes the set-up, runs it once and prints the
/// wall and processor seconds.
int RunForParent(int soldiers, int threads, int64_t battles) {
    const MixedSetUp mixed(soldiers);
    const Timing timing = RunTimed(*mixed.setUp, battles, threads);
    std::printf("%.9f %.9f\n", timing.seconds, timing.cpuSeconds);
    return timing.seconds > 0 ? 0 : 1;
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
    const MixedSetUp mixed(soldiers);
    const OddsSetUp& setUp = *mixed.setUp;
    const int64_t battles = BattlesFor(soldiers);
    std::vector<double> ones, alls, efficiencies, cpuEfficiencies, apartEfficiencies;
    for (auto _ : state) {
        double seconds = 0;
        for (int pair = 0; pair < PairsFor(soldiers); ++pair) {
            const Timing one = RunTimed(setUp, battles, 1);
            const Timing all = RunFresh(soldiers, battles, threads);
            const double apart = RunApartSeconds(soldiers, battles, threads);
            if (all.seconds <= 0 || apart <= 0) {
                state.SkipWithError("the run on many threads failed");
                return;
            }
            ones.push_back(one.seconds);
            alls.push_back(all.seconds);
            efficiencies.push_back(one.seconds / (all.seconds * threads));
            cpuEfficiencies.push_back(one.cpuSeconds / all.cpuSeconds);
            apartEfficiencies.push_back(one.seconds / (apart * threads));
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
    // The same battles fought by T programs at once, each alone on one thread, their mean
    // time against the run on one thread: what the machine itself allows T busy cores
    // over a run this long, beside which the efficiency shows what the run's own threads cost.
    state.counters["apart_efficiency"] = Median(apartEfficiencies);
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

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--odds-run") == 0)
        return RunForParent(std::atoi(argv[2]), std::atoi(argv[3]), std::atoll(argv[4]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
