// tbs-cli describe FILE.btl: the design unit, the terrain and both armies as the design form lists them.
#include "cli/cli.h"
#include "cli/command_line.h"

#include "rules/terrain_types.h"
#include "setup/list_lines.h"
#include "setup/main_doc.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// An empty list still prints "None" under its heading, so that an army without units shows as
// such.
void PrintList(const char* heading, const std::vector<ListLine>& lines) {
    Print(heading);
    if (lines.empty()) Print("None");
    for (const ListLine& line : lines) Print(line.text);
}

ExitCode Describe(const CMainDoc& doc) {
    std::vector<ListLine> design;
    AppendUnitLines(design, *doc.DesignUnit(), false);
    PrintList("Design Unit:", design);
    Print("");
    const TerrainType* terrain = TerrainTypeAt(doc.Settings().terrain);
    // A terrain number without a table entry prints "?" instead of reading through a null pointer.
    Print(std::string("Terrain: ") + (terrain ? terrain->name : "?"));
    Print("");
    PrintList("Attacking Army:", ArmyLines(*doc.AttackerUnits(), *doc.AttackerObjects()));
    Print("");
    PrintList("Defending Army:", ArmyLines(*doc.DefenderUnits(), *doc.DefenderObjects()));
    // The exit code depends on the output having been written, not just on the battle file having
    // loaded.
    return FinishStandardOutput();
}

}  // namespace

void AddDescribeCommand(CommandLine& line) {
    // The list is shared because this function returns before the command line is parsed: the
    // action's copy of the pointer keeps it alive, while AddFiles stores only a plain address.
    auto files = std::make_shared<std::vector<std::string>>();
    CLI::App& command = line.AddCommand("describe", "FILE.btl", "list the design unit, the terrain and both armies",
                                        [&line, files] {
                                            ExitCode code = EXIT_DONE;
                                            if (!OneBattleFile(line, "describe", *files, code)) return code;
                                            CMainDoc doc;
                                            doc.SetResultsPath("");
                                            code = LoadSetUp(doc, files->front());
                                            // LoadSetUp has already complained when it fails, so
                                            // its code is passed on without another message.
                                            return code == EXIT_DONE ? Describe(doc) : code;
                                        });
    // This must follow AddCommand, whose record of the command receives the list.
    line.AddFiles(command, *files);
}
