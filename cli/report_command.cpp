// tbs-cli report FILE.txt: the regions of a turn report with their buildings and units,
// as the window "Units from Report" shows them, each unit on one line with its number.
#include "cli/cli.h"
#include "cli/command_line.h"
#include "cli/report_file.h"

#include "report/unit_report.h"
#include "setup/main_doc.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Walks the report in its stored order, indenting units of a region by two spaces and units of a
// building by four. With no report in the document it prints nothing and still succeeds if
// standard output is sound.
ExitCode List(const CMainDoc& doc) {
    const UnitReport* report = doc.ReportUnits();
    if (report) {
        for (const auto& region : report->regions) {
            // Units can stand in a region without a name; the heading says so rather than printing
            // a blank line.
            Print(region->name.empty() ? "Units before any region" : region->name);
            for (const ReportUnit& unit : region->units) Print("  " + ReportUnitLine(unit));
            for (const auto& building : region->buildings) {
                Print("  " + ReportBuildingLine(*building));
                for (const ReportUnit& unit : building->units) Print("    " + ReportUnitLine(unit));
            }
        }
        const std::size_t units = report->UnitCount();
        const std::size_t regions = report->regions.size();
        // Each count picks its own singular or plural: 1 and 2 give "1 unit in 2 regions."
        std::string summary = std::to_string(units) + (units == 1 ? " unit in " : " units in ") +
                              std::to_string(regions) + (regions == 1 ? " region." : " regions.");
        if (const std::string left = LeftOut(doc); !left.empty())
            summary += " Left out, as the tables do not know them: " + left + ".";
        if (report->cutShort) summary += " Only the first " + std::to_string(MAX_REPORT_ENTRIES) + " entries were read.";
        Print("");
        Print(summary);
    }
    // Print does not check its writes, so their failure shows up here.
    return FinishStandardOutput();
}

}  // namespace

void AddReportCommand(CommandLine& line) {
    // The handler shares the list, as it runs after this function has returned.
    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App& command = line.AddCommand("report", "FILE.txt",
                                        "list the regions, buildings and units of a turn report, each unit with its "
                                        "number",
                                        [&line, files] {
                                            ExitCode code = EXIT_DONE;
                                            if (!OneReportFile(line, "report", *files, code)) return code;
                                            CMainDoc doc;
                                            code = LoadReport(doc, files->front());
                                            return code == EXIT_DONE ? List(doc) : code;
                                        });
    line.AddFiles(command, *files);
}
