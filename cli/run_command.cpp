// tbs-cli run FILE.btl [--repeat N]: fights the set-up as "Run Battle!" does and prints
// each battle's results exactly as "battle.txt" would hold them.
#include "cli/cli.h"
#include "cli/command_line.h"

#include "core/field_writer.h"
#include "setup/main_doc.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t MAX_REPEAT = 1000000;

/// The complaint for results that did not reach standard output, with the system's reason.
std::string OutputFailure(int errorNumber) {
    std::string message = "cannot write the battle's results to standard output";
    if (errorNumber != 0) message += std::string(": ") + std::strerror(errorNumber);
    return message;
}

ExitCode Run(CMainDoc& doc, int64_t repeat) {
    if (doc.Refusal() != BattleRefusal::None) return RefusedBattle(doc.Refusal());
    // The results go straight to standard output through the document's own writer,
    // so they are byte for byte what "battle.txt" receives; no file is written.
    doc.SetResultsPath("");
    FieldWriter out;
    out.Attach(stdout);
    // Every battle is fought from the same armies; the random sequence runs on.
    for (int64_t battle = 0; battle < repeat; ++battle) {
        if (!doc.RunBattle()) return RefusedBattle(doc.LastRefusal());
        doc.WriteResults(out);
        if (!out.Good()) break;
    }
    if (!out.Close()) {
        Complain(OutputFailure(out.ErrorNumber()));
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace

void AddRunCommand(CommandLine& line) {
    struct Options {
        std::vector<std::string> files;
        int64_t repeat = 1;
    };
    auto options = std::make_shared<Options>();
    CLI::App& command = line.AddCommand(
        "run", "FILE.btl [--repeat N]",
        "fight the set-up N times (default 1), printing each battle's results as battle.txt holds them",
        [&line, options] {
            ExitCode code = EXIT_DONE;
            if (!OneBattleFile(line, "run", options->files, code)) return code;
            // No "tbs.dat" is read or written (StartUp and ShutDown are never called).
            PrepareBattleHeap();
            CMainDoc doc;
            doc.SetResultsPath("");
            code = LoadSetUp(doc, options->files.front());
            return code == EXIT_DONE ? Run(doc, options->repeat) : code;
        });
    line.AddFiles(command, options->files);
    line.AddWholeNumber(command, "--repeat", options->repeat, 1, MAX_REPEAT, "a count",
                        "battles fought one after the other");
}
