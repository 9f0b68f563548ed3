// Odds runs: battles per second of one set-up fought over and over, each battle on a
// generator of its own and without its text, on one thread and on every core.
//
// BM_OddsRun fights N soldiers a side (the mixed armies of battle_bench: armoured
// swordsmen, horsemen, archers behind, wolves and mages) the same number of battles on
// 1 thread and on T threads (4, 8, every core: on a shared machine the smaller counts
// show the scaling), and reports battles/s per core for both and the parallel efficiency
// (battles/s on T threads over T times battles/s on 1 thread). BM_MageDuel is 10,000
// battles of examples/mage-duel.btl on every core: seconds of wall time. BM_OddsCancel is
// the delay from cancelling a run of large battles to its return.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

double RunSeconds(const OddsSetUp& setUp, int64_t battles, int threads) {
    OddsRequest request;
    request.battles = battles;
    request.threads = threads;
    const auto start = std::chrono::steady_clock::now();
    const OddsResult result = RunOdds(setUp, request);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(result.tally.Battles());
    return seconds;
}

int Cores() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Battles per run: about a second on one thread at today's speed.
int64_t BattlesFor(int soldiers) { return soldiers <= 100 ? 200000 : soldiers <= 1000 ? 60000 : 1500; }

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
    const int cores = threads;
    double one = 0, all = 0;
    for (auto _ : state) {
        one = RunSeconds(setUp, battles, 1);
        all = RunSeconds(setUp, battles, cores);
        state.SetIterationTime(one + all);
    }
    const double perCoreOne = static_cast<double>(battles) / one;
    const double perCoreAll = static_cast<double>(battles) / all / cores;
    state.counters["battles"] = static_cast<double>(battles);
    state.counters["threads"] = cores;
    state.counters["1t_battles/s"] = perCoreOne;
    state.counters["Tt_battles/s/core"] = perCoreAll;
    state.counters["Tt_battles/s"] = perCoreAll * cores;
    state.counters["efficiency"] = perCoreAll / perCoreOne;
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
// the round they are in. Milliseconds from the cancel to the run's return.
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
