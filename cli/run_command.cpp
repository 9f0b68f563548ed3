// tbs-cli run FILE.btl [--repeat N]: fights the set-up as "Run Battle!" does and prints
// each battle's results exactly as "battle.txt" would hold them.
#include "cli/cli.h"
#include "cli/command_line.h"

#include "battle/battle.h"
#include "core/field_writer.h"
#include "setup/main_doc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int64_t MAX_REPEAT = 1000000;

/// "the attackers", "the defenders" or both: the sides that hold no unit at all.
std::string EmptySides(const CMainDoc& doc) {
    auto empty = [](const UnitList& loose, const ObjectList& buildings) {
        if (loose.Count() > 0) return false;
        for (const Object* o = buildings.First(); o; o = ObjectList::Next(o))
            if (o->units.Count() > 0) return false;
        return true;
    };
    const bool attackers = empty(*doc.AttackerUnits(), *doc.AttackerObjects());
    const bool defenders = empty(*doc.DefenderUnits(), *doc.DefenderObjects());
    if (attackers && defenders) return "neither side has";
    return attackers ? "the attackers have" : "the defenders have";
}

/// The men and monsters of the side, loose and in its buildings, summed without overflow.
int64_t FiguresOf(const UnitList& loose, const ObjectList& buildings) {
    int64_t figures = 0;
    for (const Unit* u = loose.First(); u; u = UnitList::Next(u)) figures += u->FigureCount();
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o))
        for (const Unit* u = o->units.First(); u; u = UnitList::Next(u)) figures += u->FigureCount();
    return figures;
}

/// Why the battle refused a set-up in which both sides have units.
std::string WhyNotFought(const CMainDoc& doc) {
    const int64_t largest = std::max(FiguresOf(*doc.AttackerUnits(), *doc.AttackerObjects()),
                                     FiguresOf(*doc.DefenderUnits(), *doc.DefenderObjects()));
    if (largest > MAX_ARMY_SOLDIERS)
        return "a side has more than " + std::to_string(MAX_ARMY_SOLDIERS) + " men and monsters";
    return "a side has no man or monster to fight with";
}

/// The complaint for results that did not reach standard output, with the system's reason.
std::string OutputFailure(int errorNumber) {
    std::string message = "cannot write the battle's results to standard output";
    if (errorNumber != 0) message += std::string(": ") + std::strerror(errorNumber);
    return message;
}

ExitCode Run(CMainDoc& doc, int64_t repeat) {
    if (!doc.CanRunBattle()) {
        Complain("the battle cannot be fought: " + EmptySides(doc) + " no unit");
        return EXIT_CANNOT_RUN;
    }
    // The results go straight to standard output through the document's own writer,
    // so they are byte for byte what "battle.txt" receives; no file is written.
    doc.SetResultsPath("");
    FieldWriter out;
    out.Attach(stdout);
    // Every battle is fought from the same armies; the random sequence runs on.
    for (int64_t battle = 0; battle < repeat; ++battle) {
        if (!doc.RunBattle()) {
            Complain("the battle cannot be fought: " + WhyNotFought(doc));
            return EXIT_CANNOT_RUN;
        }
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
            CMainDoc doc;
            doc.SetResultsPath("");
            code = LoadSetUp(doc, options->files.front());
            return code == EXIT_DONE ? Run(doc, options->repeat) : code;
        });
    line.AddFiles(command, options->files);
    line.AddWholeNumber(command, "--repeat", options->repeat, 1, MAX_REPEAT, "a count",
                        "battles fought one after the other");
}
