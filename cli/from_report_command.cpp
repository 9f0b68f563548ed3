// tbs-cli from-report FILE.txt --attackers N,N,... --defenders N,N,... [--terrain-of-region TEXT]
// --out SETUP.btl: a battle file of report units, which "run" and the desktop program open
// as any other. The units are taken as "Units from Report" adds them: a unit of a
// building brings a copy of the building along, and both sides are numbered as the design
// form numbers them.
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/report_file.h"

#include "report/unit_report.h"
#include "rules/terrain_types.h"
#include "setup/main_doc.h"

#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

struct Options {
    std::vector<std::string> files;
    std::string attackers;
    std::string defenders;
    std::string region;
    std::string out;
};

/// The unit numbers of "1001,1002,1003"; false, with the faulty word in `bad`, when one is
/// not a whole number from 1 to the largest unit number.
bool ParseNumbers(const std::string& text, std::vector<int>& numbers, std::string& bad) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string word = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int64_t n = 0;
        if (!ParseWholeNumber(word, 1, INT_MAX, n)) {
            bad = word;
            return false;
        }
        numbers.push_back(static_cast<int>(n));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return true;
}

/// The report's units of the numbers; false, with a complaint, when a number names no unit,
/// more than one, or a unit already taken.
bool PickUnits(const UnitReport& report, const std::vector<int>& numbers, std::set<int>& taken,
               std::vector<const ReportUnit*>& picked) {
    for (int number : numbers) {
        const std::vector<const ReportUnit*> found = report.UnitsNumbered(number);
        if (found.empty()) {
            Complain("unit " + std::to_string(number) + " is not in the report");
            return false;
        }
        if (found.size() > 1) {
            Complain("unit " + std::to_string(number) + " stands " + std::to_string(found.size()) +
                     " times in the report: it cannot be told which is meant");
            return false;
        }
        if (!taken.insert(number).second) {
            Complain("unit " + std::to_string(number) + " is given more than once");
            return false;
        }
        picked.push_back(found.front());
    }
    return true;
}

/// The region named exactly so, else the only one whose name begins so; nullptr, with a
/// complaint, when there is none or several.
const ReportRegion* FindRegion(const UnitReport& report, const std::string& text) {
    std::vector<const ReportRegion*> beginning;
    for (const auto& region : report.regions) {
        if (region->name.empty()) continue;
        if (region->name == text) return region.get();
        if (region->name.starts_with(text)) beginning.push_back(region.get());
    }
    if (beginning.size() == 1) return beginning.front();
    Complain(beginning.empty() ? "no region of the report is named '" + text + "'"
                               : "several regions of the report begin with '" + text + "'");
    return nullptr;
}

ExitCode FromReport(const CommandLine& line, const Options& options) {
    ExitCode code = EXIT_DONE;
    if (!OneReportFile(line, "from-report", options.files, code)) return code;
    if (options.out.empty()) return line.BadUsage("from-report needs --out and the battle file to write");
    if (options.attackers.empty() && options.defenders.empty())
        return line.BadUsage("from-report needs the units of --attackers or --defenders");
    std::vector<int> attackerNumbers, defenderNumbers;
    std::string bad;
    if (!options.attackers.empty() && !ParseNumbers(options.attackers, attackerNumbers, bad))
        return line.BadUsage("--attackers needs unit numbers parted by commas, not '" + bad + "'");
    if (!options.defenders.empty() && !ParseNumbers(options.defenders, defenderNumbers, bad))
        return line.BadUsage("--defenders needs unit numbers parted by commas, not '" + bad + "'");

    CMainDoc doc;
    if (!doc.MakeContainers()) {
        Complain("cannot make the set-up");
        return EXIT_FAILED;
    }
    code = LoadReport(doc, options.files.front());
    if (code != EXIT_DONE) return code;
    const UnitReport* report = doc.ReportUnits();
    std::set<int> taken;
    std::vector<const ReportUnit*> attackers, defenders;
    if (!report || !PickUnits(*report, attackerNumbers, taken, attackers) ||
        !PickUnits(*report, defenderNumbers, taken, defenders))
        return EXIT_USAGE;
    if (!options.region.empty()) {
        const ReportRegion* region = FindRegion(*report, options.region);
        if (!region) return EXIT_USAGE;
        doc.SetTerrain(region->terrain);
    }
    doc.AddReportUnits(true, attackers);
    doc.AddReportUnits(false, defenders);
    if (const std::string left = LeftOut(doc); !left.empty())
        Complain("note: left out of the report's units, as the tables do not know them: " + left);
    if (!doc.WriteBattleFile(options.out)) {
        Complain("cannot write " + options.out);
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}

}  // namespace

void AddFromReportCommand(CommandLine& line) {
    auto options = std::make_shared<Options>();
    CLI::App& command = line.AddCommand(
        "from-report",
        "FILE.txt --attackers N,N,... --defenders N,N,... [--terrain-of-region TEXT]\n"
        "                 --out SETUP.btl",
        "write a battle file of the report's units with those numbers (a building comes along\n"
        "           with its units), fought on the named region's terrain (default plain)",
        [&line, options] { return FromReport(line, *options); });
    line.AddFiles(command, options->files);
    line.AddText(command, "--attackers", options->attackers, "unit numbers", "the attacking units");
    line.AddText(command, "--defenders", options->defenders, "unit numbers", "the defending units");
    line.AddText(command, "--terrain-of-region", options->region, "a region's name",
                 "the region whose terrain the battle is fought on");
    line.AddText(command, "--out", options->out, "a battle file", "the battle file to write");
}
