// tbs-cli replay FILE.btl --seed S --battle I: battle I of the odds run with seed S,
// fought again with its text, printed exactly as "battle.txt" would hold it.
#include "cli/cli.h"
#include "cli/command_line.h"

#include "core/field_writer.h"
#include "odds/odds_run.h"
#include "odds/seeded_random.h"
#include "setup/main_doc.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<std::string> files;
    int64_t seed = DEFAULT_ODDS_SEED;
    // 0 lies below the option's range, which starts at 1, so it marks a missing --battle.
    int64_t battle = 0;
};

ExitCode Replay(const CommandLine& line, const Options& options) {
    ExitCode code = EXIT_DONE;
    if (!OneBattleFile(line, "replay", options.files, code)) return code;
    if (options.battle == 0) return line.BadUsage("replay needs --battle I, the number of the battle to fight again");
    CMainDoc doc;
    doc.SetResultsPath("");
    code = LoadSetUp(doc, options.files.front());
    if (code != EXIT_DONE) return code;

    auto random = std::make_unique<RandomState>();
    // The seed and the battle number alone set the generator, so battle 500 is fought without the
    // 499 before it.
    SeedRandom(*random, static_cast<uint32_t>(options.seed), static_cast<uint32_t>(options.battle));
    FoughtBattle fought = doc.FightBattle(*random, BattleText::Kept);
    // The refusal is read before the battle is moved into the document, which WriteResults then
    // prints from.
    if (!fought.Fought()) return RefusedBattle(fought.refusal);
    doc.AcceptBattle(std::move(fought));  // the results path is empty: no file is written
    FieldWriter out;
    out.Attach(stdout);
    doc.WriteResults(out);
    // Close is the one place where a failed write is noticed here; the system's reason is added
    // only when the error number is not 0.
    if (!out.Close()) {
        std::string message = "cannot write the battle's results to standard output";
        if (out.ErrorNumber() != 0) message += std::string(": ") + std::strerror(out.ErrorNumber());
        Complain(message);
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace

void AddReplayCommand(CommandLine& line) {
    // Held jointly with the handler, which runs after this function has returned and the parser
    // has filled the fields.
    auto options = std::make_shared<Options>();
    CLI::App& command = line.AddCommand(
        "replay", "FILE.btl [--seed S] --battle I",
        "fight battle I of the odds run with seed S (default 1) again, printing its results as\n"
        "           battle.txt holds them",
        [&line, options] { return Replay(line, *options); });
    line.AddFiles(command, options->files);
    line.AddWholeNumber(command, "--seed", options->seed, 0, UINT32_MAX, "a seed", "the run's seed (default 1)");
    line.AddWholeNumber(command, "--battle", options->battle, 1, MAX_ODDS_BATTLES, "a battle number",
                        "the battle's number in the run, from 1");
}
