// tbs-cli report and from-report, run as programs: the listing of a report, the battle
// file written from it, the armies of "describe" read back from a report, and refusals.

#include "tests/cli/run_cli.h"

#include <string>
#include <vector>

namespace {

// The path starts at the source directory given by the build, so the report is found from whatever
// directory the program runs in. Units 1001, 1203, 1002 and 1300 stand in its plain and 1500 in
// its forest.
const std::string kReport = std::string(TBS_SOURCE_DIR) + "/tests/report/data/two_regions.txt";

class ReportCommands : public testing::Test {
protected:
    ScratchDir dir;
};

TEST_F(ReportCommands, ReportListsRegionsBuildingsAndUnitsWithTheirNumbers) {
    const CliResult run = RunCli({"report", kReport}, dir.path.string());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The whole listing is compared, so order, indentation and the closing count are all fixed.
    // The 5 units include the two inside the Keep.
    EXPECT_EQ(run.out,
              "plain (12,34) in Aber, contains Tor [city]\n"
              "  * Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills: combat [COMB] 1 (30).\n"
              "  - Scout (1203), 2 nomads [NOMA], horse [HORS]. Skills: none.\n"
              "  + Keep [200] : Tower, engraved with Runes of Warding.\n"
              "    * Archer (1002), 5 wood elves [WELF], 5 longbows [LBOW]. Skills: longbow [LBOW] 2 (90).\n"
              "    - Spy (1300), leader [LEAD]. Skills: none; Watches the gate, day and night. Never sleeps.\n"
              "forest (12,33) in Aber\n"
              "  * Merlin (1500), leader [LEAD]. Skills: force [FORC] 2 (90), fire [FIRE] 1 (30). Combat spell: "
              "fire [FIRE]. Can Study: fire [FIRE], force shield [FSHI], energy shield [ESHI].\n"
              "\n"
              "5 units in 2 regions.\n");
}

TEST_F(ReportCommands, FromReportWritesABattleFileThatRunAndDescribeOpen) {
    const std::string out = dir.File("from-report.btl");
    // Units are chosen by their numbers in the report. 1002 stands in the Keep, so the building
    // comes along, but Spy (1300), who was not asked for, stays out. The terrain is taken from the
    // named region, here not the one the attackers stand in.
    const CliResult made = RunCli({"from-report", kReport, "--attackers", "1001,1002", "--defenders", "1500",
                                   "--terrain-of-region", "forest (12,33)", "--out", out},
                                  dir.path.string());
    ASSERT_EQ(made.code, 0) << made.err;
    EXPECT_EQ(made.out, "");
    const CliResult described = RunCli({"describe", out}, dir.path.string());
    EXPECT_EQ(described.code, 0);
    // The battle file has numbers of its own: 1001 and 1002 become 1000 and 1001, 1500 becomes
    // 2000 and the Keep goes from 200 to 100. The design unit is left blank.
    EXPECT_EQ(described.out,
              "Design Unit:\n"
              "* Unit. Skills: none.\n"
              "\n"
              "Terrain: forest\n"
              "\n"
              "Attacking Army:\n"
              "* Guard (1000), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills:\n"
              "  combat [COMB] 1 (30).\n"
              "\n"
              "+ Keep [100] : Tower, engraved with Runes of Warding.\n"
              "  * Archer (1001), 5 wood elves [WELF], 5 longbows [LBOW]. Skills:\n"
              "    longbow [LBOW] 2 (90).\n"
              "\n"
              "Defending Army:\n"
              "* Merlin (2000), leader [LEAD]. Skills: force [FORC] 2 (90), fire\n"
              "  [FIRE] 1 (30). Combat spell: fire [FIRE]. Can Study: fire [FIRE],\n"
              "  force shield [FSHI], energy shield [ESHI].\n");
    // Listing the file shows that it can be read; fighting it shows that both sides are complete
    // enough for a battle.
    const CliResult fought = RunCli({"run", out}, dir.path.string());
    EXPECT_EQ(fought.code, 0) << fought.err;
    EXPECT_TRUE(fought.out.starts_with("Guard (1000) attacks Merlin (2000) in a forest region!")) << fought.out;
}

TEST_F(ReportCommands, DescribedArmiesReadBackFromAReportAsTheyWere) {
    const std::string example = std::string(TBS_SOURCE_DIR) + "/examples/mage-duel.btl";
    const CliResult before = RunCli({"describe", example}, dir.path.string());
    ASSERT_EQ(before.code, 0);
    // The part before the terrain is the design unit, which from-report does not carry over, so
    // both listings are compared from here on.
    const std::string armies = before.out.substr(before.out.find("Terrain: "));
    const std::string report = dir.File("report.txt");
    // A region heading in front turns the listing into a report. The headings of describe stay in,
    // so the reader has to get past lines such as "Attacking Army:".
    WriteBytes(report, "Unclaimed silver: 10.\n\nplain (3,4) in Duel.\n\n" + before.out);

    const std::string out = dir.File("back.btl");
    // The numbers are given in the order of the listing, so renumbering gives each unit its old
    // number again. The region is named here with the full stop of its heading.
    const CliResult made = RunCli({"from-report", report, "--attackers", "1000,1001", "--defenders", "2000,2001,2002",
                                   "--terrain-of-region", "plain (3,4) in Duel.", "--out", out},
                                  dir.path.string());
    ASSERT_EQ(made.code, 0) << made.err;
    const CliResult after = RunCli({"describe", out}, dir.path.string());
    ASSERT_EQ(after.code, 0);
    EXPECT_EQ(after.out.substr(after.out.find("Terrain: ")), armies);
}

TEST_F(ReportCommands, BadRequestsAreRefusedWithTheirReasons) {
    const std::string out = dir.File("x.btl");
    const std::string twice = dir.File("twice.txt");
    // Two units share the number 5, so asking for it does not tell which one is meant.
    WriteBytes(twice, "* A (5), orc [ORC].\n* B (5), orc [ORC].\n");
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* says;
    };
    // "1001,,2" has an empty piece between its commas, and 99999999999 does not fit into 32 bits.
    // A unit or region that the report lacks counts as a wrong request with code 2, while an
    // output path in a missing directory ends with code 1.
    const Case cases[] = {
        {{"report"}, 2, "tbs-cli: report needs a report file\n"},
        {{"report", dir.File("missing.txt")}, 3, "No such file or directory"},
        {{"report", dir.path.string()}, 3, "it is a directory"},
        {{"from-report", kReport, "--attackers", "1001"}, 2, "from-report needs --out"},
        {{"from-report", kReport, "--out", out}, 2, "needs the units of --attackers or --defenders"},
        {{"from-report", kReport, "--attackers", "1001,,2", "--out", out}, 2, "not ''"},
        {{"from-report", kReport, "--attackers", "99999999999", "--out", out}, 2, "not '99999999999'"},
        {{"from-report", kReport, "--attackers", "7", "--out", out}, 2, "unit 7 is not in the report"},
        {{"from-report", kReport, "--attackers", "1001", "--defenders", "1001", "--out", out}, 2,
         "unit 1001 is given more than once"},
        {{"from-report", twice, "--attackers", "5", "--out", out}, 2, "unit 5 stands 2 times in the report"},
        {{"from-report", kReport, "--attackers", "1001", "--terrain-of-region", "ocean", "--out", out}, 2,
         "no region of the report is named 'ocean'"},
        {{"from-report", kReport, "--attackers", "1001", "--out", dir.File("no/such/dir.btl")}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        const CliResult run = RunCli(c.args, dir.path.string());
        // The rows have no names, so the joined arguments tell which one failed.
        std::string line;
        for (const std::string& arg : c.args) line += " " + arg;
        EXPECT_EQ(run.code, c.code) << line << "\n" << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << line << "\n" << run.err;
        // A refused request must not create the output file. The rows share one path, so a file
        // left by one would make the later ones fail as well.
        EXPECT_FALSE(std::filesystem::exists(out)) << line;
    }
}

}  // namespace
