#include "core/field_reader.h"
#include "core/field_writer.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

// Hand-made files may be of any size: the work they cause must grow with their size,
// never with its square. Each benchmark reports the time per entry or per byte for
// growing inputs and the fitted order (the "BigO" line should read N).

namespace {

/// A unit file's skill block of `copies` entries, all of the same skill, in a scratch file.
std::string DuplicateSkillFile(int copies) {
    const std::string path = "/tmp/tbs_bench_duplicates_" + std::to_string(::getpid()) + ".unt";
    FieldWriter out;
    out.Open(path);
    out.WriteText("Number of Skills");
    out.WriteInt(copies);
    for (int i = 0; i < copies; ++i) {
        out.WriteText("Skill");
        out.WriteInt(S_COMBAT);
        out.WriteInt(30);
    }
    out.Close();
    return path;
}

}  // namespace

// Reading a block of many copies of one entry, then the lookups a battle makes of it:
// one per man who dies (men lost take their share of the days).
static void BM_ReadDuplicateSkillEntries(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const std::string path = DuplicateSkillFile(copies);
    for (auto _ : state) {
        FieldReader in;
        in.Open(path);
        SkillList skills;
        skills.ReadFields(in);
        int64_t days = 0;
        for (int man = 0; man < copies; ++man) days += skills.GetDays(S_COMBAT);
        benchmark::DoNotOptimize(days);
    }
    std::remove(path.c_str());
    state.SetItemsProcessed(state.iterations() * copies);
    state.SetComplexityN(copies);
}
BENCHMARK(BM_ReadDuplicateSkillEntries)->RangeMultiplier(4)->Range(256, 65536)->Complexity();

// A description of one paragraph as long as a big unit's name and item list can make it.
static void BM_WrapLongParagraph(benchmark::State& state) {
    const auto bytes = static_cast<size_t>(state.range(0));
    std::string text;
    while (text.size() < bytes) text += "1000 swords [SWOR], ";
    text.resize(bytes);
    const AString paragraph(text);
    for (auto _ : state) {
        TextBuffer buffer;
        buffer.WriteWrapped(paragraph);
        benchmark::DoNotOptimize(buffer.Text());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.SetComplexityN(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WrapLongParagraph)->RangeMultiplier(8)->Range(4096, 4 << 20)->Complexity();
