// Writes the fuzz targets' seed files, made by the program itself: battle files and unit
// files of real set-ups, and a turn report of every entry kind the reader knows.
//   write_seeds FOLDER   makes FOLDER/battle, FOLDER/unit and FOLDER/report

#include "setup/main_doc.h"
#include "tests/setup/mage_duel.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Entries run over several lines, broken even inside a phrase ("Combat" / "spell:"), and the units
// stand both directly under the region and, indented, under a "+" entry.
const char* const kReport =
    "Tessarine Report For:\n"
    "Faction (12) (War 1, Trade 1, Magic 1)\n"
    "\n"
    "Unclaimed silver: 1250.\n"
    "\n"
    "plain (12,34) in Aber, contains Tor [city], 5000 peasants (humans),\n"
    "  $10000.\n"
    "------------------------------------------------------------\n"
    "  Wages: $12.\n"
    "\n"
    "* Scouts (101), Faction (12), 5 nomads [NOMA], 5 horses [HORS].\n"
    "- Guards (102), 10 plainsmen [PLAI], 10 swords [SWOR].\n"
    "+ Keep [100] : Tower, contains an inner location.\n"
    "  * Mage (103), Faction (12), behind, leader [LEAD], 3 wolves [WOLF]\n"
    "    (illusion). Skills: force [FORC] 2 (90), fire [FIRE] 1 (30). Combat\n"
    "    spell: fire [FIRE]. Can Study: fire [FIRE]; Old, wise. Tired.\n"
    "\n"
    "cavern (3,4,underworld) in Deep, 300 peasants.\n"
    "forest (5,6,nexus) in Heart, 10 peasants.\n";

// The unit file is tried only once the battle file is written; true means that both were.
bool Write(CMainDoc& doc, const std::string& battle, const std::string& unit) {
    return doc.WriteBattleFile(battle) && doc.SaveUnitFile(unit);
}

}  // namespace

// Ends with 2 for a wrong argument count and 1 when a battle or unit file could not be written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Missing parent folders are made too, and folders left by an earlier run are no error. Any
    // other failure throws, before a single seed is written.
    for (const char* kind : {"battle", "unit", "report"}) std::filesystem::create_directories(folder / kind);
    const std::string battle = (folder / "battle").string() + "/";
    const std::string unit = (folder / "unit").string() + "/";

    bool written = true;
    {
        CMainDoc empty;
        empty.MakeContainers();
        // After one failure the && skips every later Write, so written stays false to the end.
        written = written && Write(empty, battle + "empty.btl", unit + "empty.unt");
    }
    {
        CMainDoc duel;
        duel.MakeContainers();
        BuildMageDuel(duel);
        // Has to come before the fight below, which goes on with this same document.
        written = written && Write(duel, battle + "mage-duel.btl", unit + "scouts.unt");
        // The same set-up after a battle, with the survivors put back.
        duel.SetResultsPath("");
        RandomState random;
        duel.AcceptBattle(duel.FightBattle(random, BattleText::Kept));
        duel.UpdateArmiesWithSurvivors();
        written = written && Write(duel, battle + "after-battle.btl", unit + "after-battle.unt");
    }
    // Binary mode keeps each LF a single byte on Windows too. The temporary stream closes the file
    // at the end of the statement.
    std::ofstream((folder / "report" / "report.txt").string(), std::ios::binary) << kReport;
    std::ofstream((folder / "report" / "empty.txt").string(), std::ios::binary) << "";
    return written ? 0 : 1;
}
