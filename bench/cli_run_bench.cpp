// tbs-cli run measured from outside, as a player's script runs it: a set-up of N mixed
// soldiers a side (the armies of battle_bench: armoured swordsmen, horsemen, archers
// behind, monsters, mages), written as a .btl by the program's own file writer, fought by
// `tbs-cli run FILE.btl > run.txt` five times in a row, each a process of its own started
// with posix_spawn, its standard output a file in a scratch folder (truncated each time,
// as `>` does) and its standard error /dev/null. Against it, five runs in a row of
// draws_alone (bench/programs/draws_alone.cpp), a program of ours that makes only the
// same number of draws, with bounds that vary as a battle's do, also to a file. The count
// is that of the same set-up fought here on a fresh generator, as the first battle after
// start is (so both are the same work whenever tbs-cli is run).
//
//   cli_ms, draws_ms  the median wall times of the five runs, process start and exit included
//   cli/draws         their ratio: what the issue asks to bring to 4 at 20,000 a side
//   startup_ms        the median of five tbs-cli runs of a one-man-a-side set-up: the
//                     program's start, a tiny battle and its exit
//   read_ms, battle_ms, write_ms, free_ms
//                     the same work once in this process, for the shares of cli_ms:
//                     reading and numbering the set-up, the first battle (with its text)
//                     in a fresh document, writing the results to a file, freeing the document
//
// The run fails (instead of giving figures) when tbs-cli exits with anything but 0 or
// prints other bytes than the document writes here. Runs without a display; pin it to a
// core of its own, the children follow:
//   taskset -c 12 build/bench/bench/cli_run_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/mixed_armies.h"
#include "core/field_writer.h"
#include "core/random.h"
#include "setup/main_doc.h"

extern char** environ;

namespace {

constexpr int RUNS = 5;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A scratch folder for this process's files, removed at exit.
struct ScratchFolder {
    ScratchFolder() : path(std::filesystem::temp_directory_path() / ("tbs_cli_run_bench_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Writes a battle file of the two sides through the document's own writer.
bool WriteSetUp(const std::string& path, std::vector<std::unique_ptr<Unit>> attackers,
                std::vector<std::unique_ptr<Unit>> defenders) {
    CMainDoc doc;
    doc.MakeContainers();
    for (auto& u : attackers) doc.AttackerUnits()->Append(u.release());
    for (auto& u : defenders) doc.DefenderUnits()->Append(u.release());
    doc.NumberAttackers();
    doc.NumberDefenders();
    return doc.WriteBattleFile(path);
}

/// Runs the program with the arguments, its standard output into the file, its standard
/// error to /dev/null; the wall time in milliseconds from the start to the end of the
/// process, and its exit code in `code` (-1 when it did not exit).
double TimedRun(const std::vector<std::string>& args, const std::string& output, int& code) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    code = -1;
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    int status = 0;
    if (failed == 0) ::waitpid(pid, &status, 0);
    const double ms = MillisecondsSince(start);
    posix_spawn_file_actions_destroy(&actions);
    if (failed == 0 && WIFEXITED(status)) code = WEXITSTATUS(status);
    return ms;
}

/// The median wall time of RUNS runs in a row; `code` is the first exit code that was not 0.
double MedianOfRuns(const std::vector<std::string>& args, const std::string& output, int& code) {
    std::array<double, RUNS> ms{};
    code = 0;
    for (double& m : ms) {
        int c = 0;
        m = TimedRun(args, output, c);
        if (c != 0 && code == 0) code = c;
    }
    std::sort(ms.begin(), ms.end());
    return ms[RUNS / 2];
}

// What fighting the set-up in this process shows: the draws, the bytes tbs-cli should
// print, and the time of each part.
struct InProcess {
    int64_t draws = 0;
    std::string results;
    double readMs = 0, battleMs = 0, writeMs = 0, freeMs = 0;
};

/// Reads the set-up as tbs-cli run does, fights it on a fresh generator (the first battle
/// after start) and writes its results to a file, timing each part.
InProcess FightHere(const std::string& setUp, const std::string& output) {
    InProcess here;
    auto start = Clock::now();
    auto doc = std::make_unique<CMainDoc>();
    doc->SetResultsPath("");
    doc->MakeContainers();
    doc->OpenBattleFile(setUp);
    doc->NumberAttackers();
    doc->NumberDefenders();
    here.readMs = MillisecondsSince(start);

    start = Clock::now();
    RandomState random;
    const RandomState fresh = random;
    doc->AcceptBattle(doc->FightBattle(random, BattleText::Kept, nullptr, doc->RunBattleMemory()));
    here.battleMs = MillisecondsSince(start);
    here.draws = DrawsBetween(fresh, random);

    start = Clock::now();
    {
        FieldWriter out;
        out.Open(output);
        doc->WriteResults(out);
        out.Close();
    }
    here.writeMs = MillisecondsSince(start);

    start = Clock::now();
    doc.reset();
    here.freeMs = MillisecondsSince(start);
    here.results = ReadAll(output);
    return here;
}

// The battle files, written once per size.
const std::string& SetUpFile(int n) {
    static std::map<int, std::string> files;
    auto [at, made] = files.try_emplace(n, Scratch().File("mixed-" + std::to_string(n) + ".btl"));
    if (made) WriteSetUp(at->second, MakeSide(n, 1000, 3), MakeSide(n, 100000, 0));
    return at->second;
}

const std::string& TinySetUpFile() {
    static const std::string file = [] {
        const std::string path = Scratch().File("one-a-side.btl");
        std::vector<std::unique_ptr<Unit>> a, d;
        a.push_back(MakeUnit(1, {{I_VIKING, 1}}, {}));
        d.push_back(MakeUnit(2, {{I_VIKING, 1}}, {}));
        WriteSetUp(path, std::move(a), std::move(d));
        return path;
    }();
    return file;
}

void BM_CliRun(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::string& setUp = SetUpFile(n);
    const std::string cliOut = Scratch().File("run.txt");
    const std::string drawsOut = Scratch().File("draws.txt");
    const std::string hereOut = Scratch().File("here.txt");
    double cli = 0, draws = 0, startup = 0;
    InProcess here;
    for (auto _ : state) {
        here = FightHere(setUp, hereOut);
        int code = 0;
        cli = MedianOfRuns({TBS_CLI, "run", setUp}, cliOut, code);
        if (code != 0) {
            state.SkipWithError(("tbs-cli run exited with " + std::to_string(code)).c_str());
            return;
        }
        if (ReadAll(cliOut) != here.results) {
            state.SkipWithError("tbs-cli run printed other bytes than the document writes");
            return;
        }
        draws = MedianOfRuns({DRAWS_ALONE, std::to_string(here.draws)}, drawsOut, code);
        if (code != 0) {
            state.SkipWithError("draws_alone failed");
            return;
        }
        startup = MedianOfRuns({TBS_CLI, "run", TinySetUpFile()}, cliOut, code);
        state.SetIterationTime(cli / 1000);
    }
    state.counters["cli_ms"] = cli;
    state.counters["draws_ms"] = draws;
    state.counters["cli/draws"] = cli / draws;
    state.counters["startup_ms"] = startup;
    state.counters["read_ms"] = here.readMs;
    state.counters["battle_ms"] = here.battleMs;
    state.counters["write_ms"] = here.writeMs;
    state.counters["free_ms"] = here.freeMs;
    state.counters["draws"] = static_cast<double>(here.draws);
    state.counters["out_bytes"] = static_cast<double>(here.results.size());
}

}  // namespace

BENCHMARK(BM_CliRun)->Arg(1000)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
