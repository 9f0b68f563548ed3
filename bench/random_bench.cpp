#include "core/random.h"

#include <benchmark/benchmark.h>

// A battle draws several numbers per strike, and the odds of a set-up will be
// taken from thousands of battles, so one draw must cost a few nanoseconds.

// "Run Battle" draws from the program-wide generator.
static void BM_RandomBelowProgramGenerator(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RandomBelow(100));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomBelowProgramGenerator);

// Batch runs give every worker its own generator.
static void BM_RandomBelowLocalGenerator(benchmark::State& state) {
    RandomState generator;
    for (auto _ : state) benchmark::DoNotOptimize(RandomBelow(generator, 100));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomBelowLocalGenerator);
