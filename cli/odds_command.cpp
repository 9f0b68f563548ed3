// tbs-cli odds FILE.btl: fights the set-up thousands of times, each battle on a generator
// of its own, on every core, and reports the chances as a table, as JSON or as a picture.
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/odds_output.h"

#include "odds/odds_report.h"
#include "odds/odds_run.h"
#include "odds/odds_setup.h"
#include "setup/main_doc.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int64_t MOST_THREADS = 1024;
constexpr int64_t MOST_SHARDS = 10000;

struct Options {
    std::vector<std::string> files;
    int64_t battles = DEFAULT_ODDS_BATTLES;
    std::string precision;  // empty: a fixed count
    int64_t limit = DEFAULT_PRECISION_LIMIT;
    // The option accepts 1 and up, so 0 can only mean that --threads was not given.
    int64_t threads = 0;
    int64_t seed = DEFAULT_ODDS_SEED;
    bool json = false;
    std::string plot;
    std::string shard;  // "K/M", empty for the whole run
};

/// "1:05" for 65 seconds.
std::string Clock(double seconds) {
    // Rounding comes before the split into minutes and seconds, so 59.6 becomes 60 and prints as
    // 1:00, not 0:60. A negative time, which arises when more battles are done than planned,
    // prints as 0:00.
    const int64_t s = std::max<int64_t>(0, std::llround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return text;
}

// A progress bar on standard error, redrawn ten times a second by a thread of its own
// while the run goes on; only when standard error is a terminal.
class ProgressBar {
public:
    // The thread starts in the body, when stop already holds false, and it reads progress through
    // a reference, so the progress must outlive the bar.
    explicit ProgressBar(const OddsProgress& progress) : progress(progress) {
        if (isatty(STDERR_FILENO)) drawer = std::thread([this] { Draw(); });
    }
    // Order matters: the flag ends the loop, the join waits out at most one more sleep and redraw,
    // and only then is the line erased, or the thread could draw it again.
    ~ProgressBar() {
        stop = true;
        if (drawer.joinable()) {
            drawer.join();
            std::fputs("\r\033[K", stderr);  // the bar leaves no trace
        }
    }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

private:
    void Draw() {
        const auto start = std::chrono::steady_clock::now();
        while (!stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const int64_t done = progress.done.load();
            // A planned count of 0 is read as 1, as it divides the bar's fill below.
            const int64_t planned = std::max<int64_t>(1, progress.planned.load());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
            // Capping done at planned keeps the fill within 0 to 30; beyond that, 30 - filled
            // would turn negative and ask for an enormous string. With 2500 of 10000 done, 75000 /
            // 10000 gives 7 marks and 23 dots.
            const int filled = static_cast<int>(30 * std::min<int64_t>(done, planned) / planned);
            std::string line = "\r[" + std::string(filled, '#') + std::string(30 - filled, '.') + "] " +
                               std::to_string(done) + "/" + std::to_string(planned) + " battles, " +
                               std::to_string(std::llround(rate)) + "/s";
            // With no battle finished the rate is 0 and no time can be derived. At 500 a second,
            // 7500 battles left show as 0:15.
            if (rate > 0) line += ", " + Clock(static_cast<double>(planned - done) / rate) + " left";
            std::fputs((line + "\033[K").c_str(), stderr);
            std::fflush(stderr);
        }
    }

    const OddsProgress& progress;
    std::atomic<bool> stop{false};
    std::thread drawer;
};

/// Reads "K/M" into the request; false for anything else.
bool ParseShard(const std::string& text, OddsRequest& request) {
    const std::size_t slash = text.find('/');
    int64_t k = 0, m = 0;
    // M is read first because it is the upper bound for K: 3/8 passes, 9/8 fails as 9 exceeds 8.
    // The request changes only once both numbers have passed.
    if (slash == std::string::npos || !ParseWholeNumber(text.substr(slash + 1), 1, MOST_SHARDS, m) ||
        !ParseWholeNumber(text.substr(0, slash), 1, m, k))
        return false;
    request.shardIndex = static_cast<int>(k);
    request.shardCount = static_cast<int>(m);
    return true;
}

/// Reads a precision in percentage points, more than 0 and at most 50.
bool ParsePrecision(const std::string& text, double& precision) {
    // The character filter shuts out what strtod would accept besides plain decimals: signs,
    // spaces, exponents, hexadecimal, inf and nan.
    if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    precision = std::strtod(text.c_str(), &end);
    // The end pointer catches text that strtod reads only in part: 1.2.3 stops after 1.2, and a
    // lone dot converts nothing.
    return end == text.c_str() + text.size() && std::isfinite(precision) && precision > 0 && precision <= 50;
}

ExitCode Odds(const CommandLine& line, const Options& options, CLI::App& command) {
    ExitCode code = EXIT_DONE;
    if (!OneBattleFile(line, "odds", options.files, code)) return code;
    OddsRequest request;
    request.seed = static_cast<uint32_t>(options.seed);
    request.threads = static_cast<int>(options.threads);
    request.battles = options.battles;
    if (!options.precision.empty()) {
        // The field holds a default even when the option is absent, so only the parser's count
        // tells whether the user gave it.
        if (command.count("--battles") > 0) return line.BadUsage("--battles and --precision cannot be given together");
        if (!ParsePrecision(options.precision, request.precision))
            return line.BadUsage("--precision needs a number of percentage points above 0 and at most 50, not '" +
                                 options.precision + "'");
        if (!options.shard.empty()) return line.BadUsage("--shard needs a number of battles, not --precision");
        // With a precision the battle count is the ceiling of the run, not its exact length.
        request.battles = options.limit;
    } else if (command.count("--max-battles") > 0) {
        return line.BadUsage("--max-battles goes with --precision");
    }
    if (!options.shard.empty() && !ParseShard(options.shard, request))
        return line.BadUsage("--shard needs K/M, shard K of M (1 <= K <= M <= " + std::to_string(MOST_SHARDS) +
                             "), not '" + options.shard + "'");

    CMainDoc doc;
    doc.SetResultsPath("");
    code = LoadSetUp(doc, options.files.front());
    if (code != EXIT_DONE) return code;
    // A refusal known from the set-up ends the command here; one met during the run comes back in
    // the result and is handled after it.
    if (doc.Refusal() != BattleRefusal::None) return RefusedBattle(doc.Refusal());

    const OddsSetUp setUp(doc);
    OddsProgress progress;
    OddsResult result;
    {
        // The bar lives only in this block, so its thread has ended and its line is erased before
        // a complaint or the odds are written.
        ProgressBar bar(progress);
        result = RunOdds(setUp, request, &progress);
    }
    if (result.stop == OddsStop::Refused) return RefusedBattle(result.refusal);
    return WriteOdds(MakeReport(setUp, result), options.json, options.plot);
}

}  // namespace

void AddOddsCommand(CommandLine& line) {
    // Shared ownership keeps the options alive after this function returns: the parser fills them
    // later, and the handler reads them after that.
    auto options = std::make_shared<Options>();
    // The handler needs the command object, which AddCommand returns only once it has been given
    // the handler, so this slot is captured empty and filled just after.
    auto command = std::make_shared<CLI::App*>(nullptr);
    CLI::App& odds = line.AddCommand(
        "odds",
        "FILE.btl [--battles N | --precision P [--max-battles N]] [--threads T] [--seed S] [--json]\n"
        "                 [--plot FILE.svg|FILE.png] [--shard K/M]",
        "fight the set-up N times (default 10000), each battle on its own seeded generator, and\n"
        "           print the chances: a table, or JSON with --json; --plot draws the histograms",
        [&line, options, command] { return Odds(line, *options, **command); });
    *command = &odds;
    line.AddFiles(odds, options->files);
    line.AddWholeNumber(odds, "--battles", options->battles, 1, MAX_ODDS_BATTLES, "a number of battles",
                        "battles to fight");
    line.AddText(odds, "--precision", options->precision, "a number of percentage points",
                 "stop when both sides' win shares are known to +/- P points");
    line.AddWholeNumber(odds, "--max-battles", options->limit, 1, MAX_ODDS_BATTLES, "a number of battles",
                        "with --precision: the most battles to fight");
    line.AddWholeNumber(odds, "--threads", options->threads, 1, MOST_THREADS, "a number of threads",
                        "threads to fight on (default: every core)");
    line.AddWholeNumber(odds, "--seed", options->seed, 0, UINT32_MAX, "a seed", "the run's seed (default 1)");
    odds.add_flag("--json", options->json, "print JSON");
    line.AddText(odds, "--plot", options->plot, "a file name", "draw the histograms into an SVG or PNG file");
    line.AddText(odds, "--shard", options->shard, "K/M", "fight only shard K of M of the battles");
}
