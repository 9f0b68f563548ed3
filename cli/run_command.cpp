#include "cli/cli.h"

#include "battle/battle.h"
#include "setup/main_doc.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A private scratch directory for the results file, removed with everything in it.
// The battle's results go there rather than into the program directory, and from
// there to standard output, so that the bytes are exactly those of "battle.txt".
class ScratchDir {
public:
    ScratchDir() {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "tbs-cli-XXXXXX").string();
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!error && mkdtemp(name.data())) path = name.data();
    }
    ~ScratchDir() {
        std::error_code error;
        if (!path.empty()) std::filesystem::remove_all(path, error);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string path;  // empty when it could not be made
};

/// True when the whole file went to standard output.
bool CopyToOutput(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char chunk[65536];
    std::size_t got;
    bool copied = true;
    while (copied && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        copied = std::fwrite(chunk, 1, got, stdout) == got;
    if (std::ferror(file)) copied = false;
    std::fclose(file);
    return copied;
}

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

}  // namespace

ExitCode RunCommand(CMainDoc& doc, int repeat) {
    if (!doc.CanRunBattle()) {
        Complain("the battle cannot be fought: " + EmptySides(doc) + " no unit");
        return EXIT_CANNOT_RUN;
    }
    ScratchDir scratch;
    if (scratch.path.empty()) {
        Complain("cannot make a scratch directory for the battle's results");
        return EXIT_FAILED;
    }
    const std::string results = (std::filesystem::path(scratch.path) / RESULTS_FILE_NAME).string();
    doc.SetResultsPath(results);

    // Every battle is fought from the same armies; the random sequence runs on.
    for (int battle = 0; battle < repeat; ++battle) {
        if (!doc.RunBattle()) {
            Complain("the battle cannot be fought: " + WhyNotFought(doc));
            return EXIT_CANNOT_RUN;
        }
        if (!CopyToOutput(results)) {
            Complain("cannot write the battle's results to standard output");
            return EXIT_FAILED;
        }
        std::error_code error;
        std::filesystem::remove(results, error);
    }
    if (std::fflush(stdout) != 0) {
        Complain("cannot write to standard output");
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}
