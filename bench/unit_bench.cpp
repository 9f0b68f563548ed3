// The dead of a battle leave their units group by group: Unit::RemoveFigures (race, dead)
// once per group. A hand-made file may give a unit thousands of entries of one skill;
// the men who leave must then cost the entries once, not once per man. ns/entry stays
// the same whether ten men leave or a million (range(0) dead, range(1) skill entries).

#include <benchmark/benchmark.h>

#include <memory>

#include "model/unit.h"
#include "rules/item_rows.h"
#include "rules/skill_rows.h"

namespace {

constexpr int MEN = 1000000;

std::unique_ptr<Unit> DuplicatedSkills(int entries) {
    auto unit = std::make_unique<Unit>();
    unit->items.SetNum(I_VIKING, MEN);
    for (int i = 0; i < entries; ++i) unit->skills.Append(new Skill(S_COMBAT, 90 * MEN + i));
    return unit;
}

void BM_DeadLeaveTheirUnit(benchmark::State& state) {
    const int dead = static_cast<int>(state.range(0));
    const int entries = static_cast<int>(state.range(1));
    const auto original = DuplicatedSkills(entries);
    for (auto _ : state) {
        state.PauseTiming();
        Unit unit(*original);
        state.ResumeTiming();
        unit.RemoveFigures(I_VIKING, dead);
        benchmark::DoNotOptimize(unit.skills.First());
    }
    state.counters["ns/entry"] = benchmark::Counter(static_cast<double>(entries),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_DeadLeaveTheirUnit)
    ->Args({10, 2500})
    ->Args({10000, 2500})
    ->Args({1000000, 2500})
    ->Args({1000000, 25000})
    ->Unit(benchmark::kMicrosecond);
