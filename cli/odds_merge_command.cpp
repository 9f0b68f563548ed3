// tbs-cli odds-merge A.json B.json ...: the JSON of the shards of one odds run, merged
// into exactly the JSON the whole run gives.
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/odds_output.h"

#include "odds/odds_json.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A shard's JSON is a few kilobytes a unit; anything larger than this is not one.
constexpr long long MOST_JSON_BYTES = 256LL * 1024 * 1024;

struct Options {
    std::vector<std::string> files;
    std::string plot;
};

/// The file's bytes; false, with a complaint, when it is not a readable regular file
/// of a sensible size.
bool ReadFile(const std::string& path, std::string& bytes) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        Complain("cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        Complain("cannot read " + path + ": it is not a regular file");
        return false;
    }
    if (info.st_size > MOST_JSON_BYTES) {
        Complain("cannot read " + path + ": it is too large to be the JSON of an odds run");
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        Complain("cannot read " + path + ": " + std::strerror(errno));
        return false;
    }
    bytes.clear();
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && static_cast<long long>(bytes.size()) <= MOST_JSON_BYTES)
        bytes.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) Complain("cannot read " + path);
    return !failed;
}

ExitCode Merge(const CommandLine& line, const Options& options) {
    if (options.files.empty()) return line.BadUsage("odds-merge needs the JSON files of the shards");
    std::vector<OddsReport> shards;
    for (const std::string& path : options.files) {
        std::string bytes, error;
        if (!ReadFile(path, bytes)) return EXIT_UNREADABLE;
        OddsReport shard;
        if (!ReadOddsJson(bytes, shard, error)) {
            Complain(path + " is not the JSON of an odds run: " + error);
            return EXIT_NOT_BATTLE_FILE;
        }
        shards.push_back(std::move(shard));
    }
    OddsReport whole;
    std::string error;
    if (!MergeShards(shards, whole, error)) {
        Complain("cannot merge the shards: " + error);
        return EXIT_NOT_BATTLE_FILE;
    }
    return WriteOdds(whole, true, options.plot);
}

}  // namespace

void AddOddsMergeCommand(CommandLine& line) {
    auto options = std::make_shared<Options>();
    CLI::App& command = line.AddCommand(
        "odds-merge", "A.json B.json ... [--plot FILE.svg|FILE.png]",
        "merge the JSON of the shards 1/M to M/M of one odds run into the whole run's JSON",
        [&line, options] { return Merge(line, *options); });
    line.AddFiles(command, options->files);
    line.AddText(command, "--plot", options->plot, "a file name", "draw the histograms into an SVG or PNG file");
}
