// Reading the units of a turn report: a player's report of 10 MB must read in well under
// a second, whatever it holds (many units, one line of megabytes, garbage).

#include "report/unit_report.h"
#include "setup/list_lines.h"
#include "setup/main_doc.h"
#include "tests/battle/random_set_ups.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr std::size_t REPORT_BYTES = 10u << 20;

// Regions of random units as the army lists write them: loose units and units in a tower.
std::string ManyUnits() {
    battle_test::RandomSetUps maker(5, 20);
    std::string text = "Unclaimed silver: 100.\n\n";
    int region = 0;
    while (text.size() < REPORT_BYTES) {
        text += "plain (" + std::to_string(region % 100) + "," + std::to_string(region / 100) +
                ") in Benchland, contains Tor [city], 5000 peasants (humans), $10000.\n\n";
        ++region;
        UnitList loose;
        ObjectList buildings;
        buildings.Append(new Object(4, true));
        for (int i = 0; i < 20; ++i) {
            Unit* unit = maker.MakeUnit(1000 + i).release();
            if (i % 4 == 0)
                unit->MoveTo(buildings.First());
            else
                loose.Append(unit);
        }
        buildings.Renumber(1);
        for (const ListLine& line : ArmyLines(loose, buildings)) text += line.text + "\n";
        text += "\n";
    }
    return text;
}

std::string OneLine() { return "* Big (1), " + std::string(REPORT_BYTES, 'x') + "\n"; }

std::string Garbage() {
    std::mt19937 generator(3);
    std::string text(REPORT_BYTES, '\0');
    for (char& c : text) c = static_cast<char>(1 + generator() % 255);  // no zero byte: all of it is read
    return text;
}

void ReadUnits(benchmark::State& state, const std::string& text) {
    std::size_t units = 0;
    for (auto _ : state) {
        const auto report = ReadUnitReport(text);
        units = report->UnitCount();
        benchmark::DoNotOptimize(units);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["units"] = static_cast<double>(units);
}

// The whole "Load Report" parse: the region records and the units.
void ParseWholeReport(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        CMainDoc doc;
        doc.ParseReport(text.data(), text.size());
        benchmark::DoNotOptimize(doc.ReportUnits());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

}  // namespace

static void BM_ReadUnits10MBOfUnits(benchmark::State& state) {
    static const std::string text = ManyUnits();
    ReadUnits(state, text);
}
BENCHMARK(BM_ReadUnits10MBOfUnits)->Unit(benchmark::kMillisecond);

static void BM_ReadUnits10MBOneLine(benchmark::State& state) {
    static const std::string text = OneLine();
    ReadUnits(state, text);
}
BENCHMARK(BM_ReadUnits10MBOneLine)->Unit(benchmark::kMillisecond);

static void BM_ReadUnits10MBGarbage(benchmark::State& state) {
    static const std::string text = Garbage();
    ReadUnits(state, text);
}
BENCHMARK(BM_ReadUnits10MBGarbage)->Unit(benchmark::kMillisecond);

static void BM_ParseReport10MBOfUnits(benchmark::State& state) {
    static const std::string text = ManyUnits();
    ParseWholeReport(state, text);
}
BENCHMARK(BM_ParseReport10MBOfUnits)->Unit(benchmark::kMillisecond);
