#include "cli/cli.h"

#include "core/text_buffer.h"
#include "rules/terrain_types.h"
#include "setup/main_doc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

/// The entries a list box gets for the text: a CR or an LF ends a line, each on its own;
/// a line end right after another (or at the start) gives an empty entry.
void AddTextLines(std::vector<std::string>& entries, const char* text) {
    std::string line;
    for (const char* c = text; *c; ++c) {
        if (*c == '\r' || *c == '\n') {
            entries.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    if (!line.empty()) entries.push_back(line);
}

/// The unit's report line, wrapped, one or more lines; indented under a building.
void AddUnit(std::vector<std::string>& entries, const Unit& unit, bool inBuilding) {
    TextBuffer text;
    if (inBuilding) text.Indent();
    unit.Describe(text);
    AddTextLines(entries, text.Text());
}

/// The army list of one side: loose units, then each building (after an empty entry when
/// anything came before it) with its units indented under it.
std::vector<std::string> ArmyList(const UnitList& loose, const ObjectList& buildings) {
    std::vector<std::string> entries;
    for (const Unit* u = loose.First(); u; u = UnitList::Next(u)) AddUnit(entries, *u, false);
    for (const Object* o = buildings.First(); o; o = ObjectList::Next(o)) {
        if (!entries.empty()) entries.emplace_back();
        TextBuffer text;
        o->Describe(text);
        AddTextLines(entries, text.Text());
        for (const Unit* u = o->units.First(); u; u = UnitList::Next(u)) AddUnit(entries, *u, true);
    }
    return entries;
}

void Print(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

void PrintList(const char* heading, const std::vector<std::string>& entries) {
    Print(heading);
    if (entries.empty()) Print("None");
    for (const std::string& entry : entries) Print(entry);
}

}  // namespace

ExitCode DescribeCommand(const CMainDoc& doc) {
    std::vector<std::string> design;
    AddUnit(design, *doc.DesignUnit(), false);
    PrintList("Design Unit:", design);
    Print("");
    const TerrainType* terrain = TerrainTypeAt(doc.Settings().terrain);
    Print(std::string("Terrain: ") + (terrain ? terrain->name : "?"));
    Print("");
    PrintList("Attacking Army:", ArmyList(*doc.AttackerUnits(), *doc.AttackerObjects()));
    Print("");
    PrintList("Defending Army:", ArmyList(*doc.DefenderUnits(), *doc.DefenderObjects()));
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Complain("cannot write to standard output");
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}
