// Whole battles of mixed armies, N against N soldiers, and beside each the cost of the
// random draws that very battle makes, made on their own in the same run. What a battle
// should cost against its draws: the fight (the free round, the numbered rounds and the
// pursuit, timed inside the battle by a FightClock; fight/draws) at most 2.5 times its
// draws up to 1,000 a side and 3 times above; the whole battle without its text
// (BM_BattleWithoutText, engine/draws) at most 3.5 times; with its text (BM_Battle: the
// opening lines, the battle and the text written out) at most 4 times; memory per
// soldier (peak_bytes/soldier) no more than before. ns/attack beside draw_ns/attack shows
// the cost per attack. BM_DrawChain shows the floor beneath all of this: the draws alone,
// chained as the rules chain them.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "battle/army.h"
#include "battle/battle.h"
#include "battle/contest.h"
#include "battle/battle_memory.h"
#include "battle/fight_clock.h"
#include "core/random.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"
#include "bench/mixed_armies.h"

// --- heap accounting: live bytes, their peak and the number of allocations ---------------
// Counted per thread (the battles measured for memory run on one thread, and memory is
// freed by the thread that took it), so that threads fighting at once do not contend for
// the counters.

namespace {
thread_local int64_t liveBytes = 0;
thread_local int64_t peakBytes = 0;
thread_local int64_t allocations = 0;

void* Allocate(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    liveBytes += static_cast<int64_t>(malloc_usable_size(p));
    peakBytes = std::max(peakBytes, liveBytes);
    ++allocations;
    return p;
}

void Release(void* p) {
    if (!p) return;
    liveBytes -= static_cast<int64_t>(malloc_usable_size(p));
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

// --- the armies ------------------------------------------------------------------------------

// Fresh copies of both sides for one battle, with their Locations on one site.
struct Field {
    Field(const std::vector<std::unique_ptr<Unit>>& a, const std::vector<std::unique_ptr<Unit>>& d) {
        site.terrain = T_PLAIN;
        for (const auto& u : a) Add(attackers, *u);
        for (const auto& u : d) Add(defenders, *u);
    }
    void Add(AList& side, const Unit& original) {
        copies.push_back(std::make_unique<Unit>(original));
        side.Append(new Location(copies.back().get(), &site));
    }
    ARegion site;
    AList attackers;
    AList defenders;
    std::vector<std::unique_ptr<Unit>> copies;
};

struct BattleCost {
    int64_t attacks = 0;
    int64_t draws = 0;
    double seconds = 0;
    double fightSeconds = 0;  // the rounds and the pursuit
    int64_t fightDraws = 0;
    int64_t peakBytes = 0;
    int64_t allocations = 0;
    bool decided = false;
};

// Fights one battle on the field's copies of the sides, drawing from random, in the
// memory kept from the battles before (as a caller fighting many battles does): with its
// text, the opening lines, the battle and the text written out wrapped, as "Run Battle"
// does; without, what an odds run does.
BattleCost FightOnce(Field& field, RandomState& random, BattleText text, BattleMemory& memory) {
    BattleCost cost;
    const RandomState before = random;
    // The soldiers' blocks kept from the battle before are used by this one.
    const int64_t baseBytes = liveBytes - static_cast<int64_t>(memory.KeptBytes());
    const int64_t baseAllocations = allocations;
    peakBytes = baseBytes;
    const auto start = std::chrono::steady_clock::now();
    FightClock fight;
    {
        Battle battle(random, text, &memory);
        battle.TimeFight(&fight);
        battle.WriteSides(field.attackers, field.defenders);
        battle.Run(field.attackers, field.defenders);
        if (text == BattleText::Kept) {
            TextBuffer buffer;
            battle.WriteReport(buffer);
            benchmark::DoNotOptimize(buffer.Text());
        }
        cost.attacks = battle.AttacksMade();
        cost.decided = battle.Winner() != BattleWinner::Neither;
    }
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cost.peakBytes = peakBytes - baseBytes;
    cost.allocations = allocations - baseAllocations;
    cost.draws = DrawsBetween(before, random);
    cost.fightSeconds = fight.Seconds();
    cost.fightDraws = fight.Draws();
    return cost;
}

// Seconds for that many draws, with bounds that vary as a battle's do.
double DrawSeconds(int64_t draws, RandomState& random) {
    uint32_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < draws; ++i) sink += RandomBelow(random, 2 + static_cast<uint32_t>(i & 127));
    benchmark::DoNotOptimize(sink);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Seconds to build both armies from the field's units and send every soldier home
// again with no blow struck: the part of a battle that does not depend on the fighting.
double BuildAndSendHomeSeconds(Field& field, size_t attackerUnits, RandomState& random, BattleMemory& memory) {
    const auto start = std::chrono::steady_clock::now();
    {
        Battle battle(random, BattleText::Skipped, &memory);
        Army a(random, *field.copies.front(), field.attackers, T_PLAIN, &memory);
        Army d(random, *field.copies[attackerUnits], field.defenders, T_PLAIN, &memory);
        a.FinishDraw(battle);
        d.FinishDraw(battle);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void FightBattles(benchmark::State& state, BattleText text) {
    const int n = static_cast<int>(state.range(0));
    BattleMemory memory;
    // The attackers' swordsmen are a level better, so that most battles are decided and
    // the wrap-up with its spoils is part of the cost.
    const auto attackers = MakeSide(n, 1000, 3);
    const auto defenders = MakeSide(n, 100000, 0);
    // Each battle continues the generator's sequence, as successive battles of one run do.
    RandomState random;
    RandomState drawRandom;
    BattleCost total;
    double drawSeconds = 0;
    double fightDrawSeconds = 0;
    double buildSeconds = 0;
    int64_t battles = 0;
    int64_t decided = 0;
    for (auto _ : state) {
        // Copying the units is the set-up's work, not the battle's: it is not timed.
        state.PauseTiming();
        auto field = std::make_unique<Field>(attackers, defenders);
        state.ResumeTiming();
        const BattleCost cost = FightOnce(*field, random, text, memory);
        state.PauseTiming();
        field.reset();
        const double battleDrawSeconds = DrawSeconds(cost.draws, drawRandom);
        drawSeconds += battleDrawSeconds;
        // The fight's draws are some of the battle's (the wrap-up draws too: healing,
        // treasure): their share of the same draws' time.
        if (cost.draws > 0)
            fightDrawSeconds += battleDrawSeconds * static_cast<double>(cost.fightDraws) / static_cast<double>(cost.draws);
        Field idle(attackers, defenders);
        buildSeconds += BuildAndSendHomeSeconds(idle, attackers.size(), drawRandom, memory);
        state.ResumeTiming();
        total.attacks += cost.attacks;
        total.draws += cost.draws;
        total.seconds += cost.seconds;
        total.fightSeconds += cost.fightSeconds;
        total.fightDraws += cost.fightDraws;
        total.peakBytes = std::max(total.peakBytes, cost.peakBytes);
        total.allocations += cost.allocations;
        decided += cost.decided;
        ++battles;
    }
    const double perBattle = 1.0 / static_cast<double>(battles);
    state.counters["decided"] = static_cast<double>(decided) * perBattle;
    state.counters["attacks"] = static_cast<double>(total.attacks) * perBattle;
    state.counters["ns/battle"] = 1e9 * total.seconds * perBattle;
    state.counters["draws"] = static_cast<double>(total.draws) * perBattle;
    state.counters["ns/attack"] = 1e9 * total.seconds / static_cast<double>(total.attacks);
    state.counters["draw_ns/attack"] = 1e9 * drawSeconds / static_cast<double>(total.attacks);
    state.counters["engine/draws"] = total.seconds / drawSeconds;
    // The rounds and the pursuit against the draws they made.
    state.counters["fight/draws"] = total.fightSeconds / fightDrawSeconds;
    // The battle less the building of the armies and the sending home of soldiers who
    // struck no blow (which every battle pays once per soldier however long it lasts):
    // the fight with the rest of the decided battle's wrap-up (losses, spoils, healing).
    state.counters["fight_and_wrapup/draws"] = (total.seconds - buildSeconds) / drawSeconds;
    state.counters["peak_bytes/soldier"] = static_cast<double>(total.peakBytes) / (2.0 * n);
    // Soldiers, their names, the lines and the units' lists allocate; a blow never does.
    state.counters["allocs/soldier"] = static_cast<double>(total.allocations) / (2.0 * n * static_cast<double>(battles));
}

void BM_Battle(benchmark::State& state) { FightBattles(state, BattleText::Kept); }
void BM_BattleWithoutText(benchmark::State& state) { FightBattles(state, BattleText::Skipped); }

// The share of a battle that does not depend on the fighting, on its own.
void BM_BuildAndSendHome(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto attackers = MakeSide(n, 1000, 3);
    const auto defenders = MakeSide(n, 100000, 0);
    RandomState random;
    BattleMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        auto field = std::make_unique<Field>(attackers, defenders);
        state.ResumeTiming();
        benchmark::DoNotOptimize(BuildAndSendHomeSeconds(*field, attackers.size(), random, memory));
        state.PauseTiming();
        field.reset();
        state.ResumeTiming();
    }
    state.counters["ns/soldier"] =
        benchmark::Counter(2.0 * n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// An odds run: many battles of one set-up without their text, each on a generator of its
// own, on one thread and then on several at once (each thread on its own copies of the
// sides and with a BattleMemory of its own, as an odds worker keeps one). battles/s/core is what one thread fights alone; efficiency is the share of it
// each of the threads keeps when they fight together (1 would be perfect). The copies
// are made before the clock starts: they are the set-up's work, not the engine's.
void BM_OddsRun(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int threads = static_cast<int>(state.range(1));
    const int battles = std::max(4, 200000 / n);  // per thread
    const auto attackers = MakeSide(n, 1000, 3);
    const auto defenders = MakeSide(n, 100000, 0);
    // Fights the battles on fresh copies; returns the seconds the battles took.
    auto fight = [&](int first) {
        std::vector<std::unique_ptr<Field>> fields;
        for (int b = 0; b < battles; ++b) fields.push_back(std::make_unique<Field>(attackers, defenders));
        BattleMemory memory;
        const auto start = std::chrono::steady_clock::now();
        for (int b = 0; b < battles; ++b) {
            RandomState random;
            for (int k = 0; k < (first + b) % 251; ++k) RandomBelow(random, 7);
            Battle battle(random, BattleText::Skipped, &memory);
            battle.Run(fields[static_cast<size_t>(b)]->attackers, fields[static_cast<size_t>(b)]->defenders);
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double alone = 0;
    double together = 0;
    for (auto _ : state) {
        alone += fight(0);
        std::vector<double> seconds(static_cast<size_t>(threads), 0);
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] { seconds[static_cast<size_t>(t)] = fight(t * battles); });
        for (std::thread& w : workers) w.join();
        together += *std::max_element(seconds.begin(), seconds.end());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["battles/s/core"] = battles * iterations / alone;
    state.counters["efficiency"] = alone / together;
}

// The least any battle of these armies can cost beyond its draws. Each attack here makes
// the draws the rules chain together, each one waiting for what the draw before picked:
// an actor among both sides, a target in the other army, the contest of the actor's
// attack against the target's defense, the target's armour save; and nothing else (no
// zones, no deaths, no text). Beside it the same number of draws made on their own;
// chain/draws is what memory and waiting for each draw's result cost on this machine.
void BM_DrawChain(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const auto attackers = MakeSide(n, 1000, 3);
    const auto defenders = MakeSide(n, 100000, 0);
    Field field(attackers, defenders);
    RandomState random;
    Army a(random, *field.copies.front(), field.attackers, T_PLAIN);
    Army d(random, *field.copies[attackers.size()], field.defenders, T_PLAIN);
    const int attacks = 2 * n;
    RandomState drawRandom;
    int64_t draws = 0;
    double chainSeconds = 0;
    double drawSeconds = 0;
    for (auto _ : state) {
        const RandomState before = random;
        const auto start = std::chrono::steady_clock::now();
        int64_t won = 0;
        for (int i = 0; i < attacks; ++i) {
            const int g = static_cast<int>(RandomBelow(random, static_cast<uint32_t>(a.Total() + d.Total())));
            Army& own = g < a.Total() ? a : d;
            Army& enemy = g < a.Total() ? d : a;
            const Soldier& actor = own.SoldierAt(g < a.Total() ? g : g - a.Total());
            const int t = static_cast<int>(RandomBelow(random, static_cast<uint32_t>(enemy.Total())));
            const Soldier& target = enemy.SoldierAt(t);
            const int kind = std::clamp(static_cast<int>(actor.Weapon().attackType), 0, DEFENSE_COUNT - 1);
            if (!WinsContest(random, actor.attack, target.defense[kind])) continue;
            won += target.ArmorSaves(random, actor.Weapon().weaponClass) ? 0 : 1;
        }
        benchmark::DoNotOptimize(won);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t made = DrawsBetween(before, random);
        state.PauseTiming();
        chainSeconds += seconds;
        drawSeconds += DrawSeconds(made, drawRandom);
        draws += made;
        state.ResumeTiming();
    }
    state.counters["draws/attack"] = static_cast<double>(draws) / (static_cast<double>(attacks) * state.iterations());
    state.counters["chain/draws"] = chainSeconds / drawSeconds;
}

}  // namespace

BENCHMARK(BM_DrawChain)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Battle)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleWithoutText)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OddsRun)->Args({100, 4})->Args({1000, 4})->Args({10000, 4})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndSendHome)->Arg(100)->Arg(1000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
