/*
 * Starts the command-line program as a process of its own and holds its exit code, standard output
 * and standard error against fixed texts or against bytes produced in the test process through
 * CMainDoc. The fixture gives the program a working folder inside a scratch directory, so that a
 * file it leaves behind can be noticed. Comparing two processes works because both start from the
 * same random state: a restarted sequence for run, a seed and battle number for replay. The odds
 * tests then link the commands, with shard output feeding odds-merge and the classes of an odds
 * run feeding replay.
 */
#include "odds/seeded_random.h"
#include "tests/cli/run_cli.h"
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class CliTest : public testing::Test {
protected:
    // The fixture's members are built before SetUp is called, so dir already exists when work is
    // created below it. Each test gets a fresh fixture and shares no files with another.
    void SetUp() override {
        // Inputs and captured output such as huge.btl or err.txt go into dir itself. With work one
        // level deeper they are not mistaken for files left by the program.
        work = dir.path / "work";
        std::filesystem::create_directory(work);
        example = std::string(TBS_SOURCE_DIR) + "/examples/mage-duel.btl";
    }

    /// What "battle.txt" receives from the first `battles` battles of a fresh program
    /// on the example, one after the other.
    std::string InProcessResults(int battles) {
        // The generator is shared by the whole test process. Without the restart a second call
        // would go on where the last battle stopped, and its text would no longer match a newly
        // started program.
        RestartRandom();
        CMainDoc doc;
        MakeDocument(doc, dir);
        // An ASSERT_ macro returns without a value, which a function returning a string cannot do,
        // so the helpers here use EXPECT_ and carry on after a failure.
        EXPECT_TRUE(doc.OpenBattleFile(example));
        // Unit numbers are printed in the results, as in "Pyra (1000)" and "Spearmen (2000)", so
        // both sides are numbered before the first battle.
        doc.NumberAttackers();
        doc.NumberDefenders();
        std::string all;
        // The document and the random sequence are kept from one battle to the next. The file is
        // read after each battle, so the text holds the battles in the order they were fought.
        for (int i = 0; i < battles; ++i) {
            EXPECT_TRUE(doc.RunBattle());
            all += ReadBytes(dir.File("battle.txt"));
        }
        // The scratch directory lasts for the whole test. Removing the file keeps a later call
        // from reading old results if its own battle writes none.
        std::filesystem::remove(dir.File("battle.txt"));
        return all;
    }

    /// Writes the example with the change applied to a file in the scratch directory.
    std::string ExampleWith(const char* name, void (*change)(CMainDoc&)) {
        CMainDoc doc;
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
        // The parameter is a plain function pointer, so a lambda passed here must not capture
        // anything.
        change(doc);
        const std::string path = dir.File(name);
        EXPECT_TRUE(doc.WriteBattleFile(path));
        return path;
    }

    // The listing does not go into subfolders and its order is unspecified, so it suits a check
    // for emptiness but not a comparison with an ordered list.
    std::vector<std::string> WorkFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(work))
            names.push_back(entry.path().filename().string());
        return names;
    }

    ScratchDir dir;
    std::filesystem::path work;
    std::string example;
};

}  // namespace

TEST_F(CliTest, RunPrintsWhatBattleTxtReceivesAndLeavesNoFile) {
    const CliResult run = RunCli({"run", example}, work.string());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, InProcessResults(1));
    // The equality above compares two computed texts. This fixed opening also catches both of them
    // changing together, and pins the CRLF line end.
    EXPECT_TRUE(run.out.starts_with("Pyra (1000) attacks Spearmen (2000) in a plain region!\r\n"));
    EXPECT_TRUE(WorkFiles().empty());  // neither tbs.dat nor battle.txt
}

// The in-process text comes from one document fought three times, so equality shows that --repeat
// neither restarts the random sequence nor carries losses differently from one battle to the next.
TEST_F(CliTest, RepeatFightsFromTheSameArmiesOnOneRandomSequence) {
    const std::string three = InProcessResults(3);
    const CliResult run = RunCli({"run", example, "--repeat", "3"}, work.string());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, three);
    // An option may also stand before the file and take its value after an equals sign.
    EXPECT_EQ(RunCli({"run", "--repeat=3", example}, work.string()).out, three);
    // If the sequence restarted for each battle, the output would be one text three times over and
    // its first two thirds would be equal. The cut is by length, not at battle boundaries: 9000
    // bytes would compare 0 to 2999 with 3000 to 5999.
    EXPECT_NE(three.substr(0, three.size() / 3), three.substr(three.size() / 3, three.size() / 3));
}

TEST_F(CliTest, ResultsThatCannotReachStandardOutputAreToldWithTheReason) {
    // The results go straight to standard output: the only thing that can fail is it.
    const std::string errPath = dir.File("err.txt");
    // The command goes through a shell for the redirections, and the single quotes keep a path
    // with spaces in one piece. On Linux each write to /dev/full fails with ENOSPC, which is the
    // reason expected in the message.
    const int status = std::system(("'" + std::string(TBS_CLI) + "' run '" + example + "' --repeat 50 >/dev/full 2>'" +
                                    errPath + "'").c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only once
    // WIFEXITED holds, hence the ASSERT.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadBytes(errPath),
              "tbs-cli: cannot write the battle's results to standard output: No space left on device\n");
    // A file name after "--" is taken as it is.
    EXPECT_EQ(RunCli({"run", "--", example}, work.string()).out, InProcessResults(1));
}

TEST_F(CliTest, ABattleThatDoesNotFitIntoMemoryIsRefusedWithItsOwnCode) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#else
    // A million men a side is a legal battle that needs about 330 MB; the limit leaves
    // far less, so building the soldiers runs out of memory.
    const std::string huge = ExampleWith("huge.btl", [](CMainDoc& doc) {
        // First() is Pyra, so Next() gives the second attacking unit. 999000 stays below the limit
        // of 1000000 figures a side, with room for the other units; a larger number would be
        // refused with code 5 instead of reaching the memory failure.
        UnitList::Next(doc.AttackerUnits()->First())->SetItem(I_PLAINSMAN, 999000);
        doc.DefenderUnits()->First()->SetItem(I_PLAINSMAN, 999000);
    });
    const std::string errPath = dir.File("err.txt");
    // ulimit -v counts in units of 1024 bytes, so 150000 is roughly 150 MB. It is set in the shell
    // that std::system starts and does not limit the test process.
    const int status = std::system(("ulimit -v 150000 && '" + std::string(TBS_CLI) + "' run '" + huge + "' >'" +
                                    dir.File("out.txt") + "' 2>'" + errPath + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 6);
    EXPECT_EQ(ReadBytes(errPath), "tbs-cli: not enough memory to fight this battle\n");
    // Running out of memory must not leave part of a result on standard output.
    EXPECT_EQ(ReadBytes(dir.File("out.txt")), "");
#endif
}

TEST_F(CliTest, DescribeListsTheSetUpAsTheDesignFormShowsIt) {
    const CliResult run = RunCli({"describe", example}, work.string());
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    // The expected text includes the line wrapping: the skills of the design unit continue on a
    // new line indented by two blanks.
    EXPECT_TRUE(run.out.starts_with("Design Unit:\n* Scouts, 5 nomads [NOMA], 5 horses [HORS], 5 spears [SPEA]. Skills:\n"
                                    "  riding [RIDI] 1 (30).\n\nTerrain: plain\n\nAttacking Army:\n* Pyra (1000), "))
        << run.out;
    EXPECT_NE(run.out.find("\nDefending Army:\n* Spearmen (2000), "), std::string::npos);
    // A building follows an empty line, its units indented under it.
    EXPECT_NE(run.out.find("\n\n+ Keep [200] : Tower, engraved with Runes of Warding.\n  * Warden (2001), leader"),
              std::string::npos);
    // Matching the end also shows that nothing is printed after the last defender. Units in a
    // building are wrapped two blanks deeper than those outside.
    EXPECT_TRUE(run.out.ends_with("  * Archers (2002), behind, 10 wood elves [WELF], 10 longbows [LBOW].\n"
                                  "    Skills: longbow [LBOW] 2 (90).\n"));
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliTest, EachFailureHasItsOwnExitCodeAndMessage) {
    const std::string unitFile = dir.File("design.unt");
    {
        // A unit file saved by the document itself is intact, so its refusal is about the kind of
        // file and not about damage.
        CMainDoc doc;
        MakeDocument(doc, dir);
        ASSERT_TRUE(doc.SaveUnitFile(unitFile));
    }
    const std::string foreign = dir.File("foreign.btl");
    // These two lines must be answered as a foreign battle file, not as a damaged one, although
    // both refusals end with code 4.
    WriteBytes(foreign, "VERSION,2.31\r\n1\r\n");
    const std::string empty = dir.File("empty.btl");
    WriteBytes(empty, "");
    const std::string damaged = dir.File("damaged.btl");
    const std::string bytes = ReadBytes(example);
    // The file starts as a real battle file and stops just before its objects. If that phrase were
    // not in the example, find would give npos, the whole file would be copied and the damaged
    // case would fail.
    WriteBytes(damaged, bytes.substr(0, bytes.find("Number of Objects")));
    const std::string noDefenders = ExampleWith("lonely.btl", [](CMainDoc& doc) {
        // Defenders stand in two lists, the units outside and those within objects. Purging one
        // list alone would still leave someone to fight.
        doc.DefenderUnits()->Purge();
        doc.DefenderObjects()->Purge();
    });
    const std::string horde = ExampleWith("horde.btl", [](CMainDoc& doc) {
        // Twice the limit of 1000000 figures, so the battle is refused by size with code 5, unlike
        // the 999000 men that pass this check and run out of memory with code 6.
        UnitList::Next(doc.AttackerUnits()->First())->SetItem(I_PLAINSMAN, 2000000);
    });
    const std::string nobody = ExampleWith("ghosts.btl", [](CMainDoc& doc) {
        doc.DefenderUnits()->Purge();
        // Men are items of their unit. Emptying the items leaves units that exist but bring
        // nobody, which gets past the "no unit" refusal and reaches the one about men and
        // monsters.
        for (Unit* u = doc.DefenderObjects()->First()->units.First(); u; u = UnitList::Next(u)) u->items.Purge();
    });

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string message;  // part of what goes to standard error
    };
    // Code 2 stands for a wrong command line, 3 for a path that cannot be read as a file, 4 for
    // contents that are not a usable battle file and 5 for a set-up that cannot be fought. The
    // count 1000001 is one above the largest allowed.
    const Case cases[] = {
        {"no command", {}, 2, "no command given"},
        {"unknown command", {"fight", example}, 2, "unknown command 'fight'"},
        {"no file", {"run"}, 2, "run needs a battle file"},
        {"two files", {"run", example, example}, 2, "only one battle file"},
        {"repeat without count", {"run", example, "--repeat"}, 2, "--repeat needs a count"},
        {"repeat of 0", {"run", example, "--repeat", "0"}, 2, "--repeat needs a whole number"},
        {"repeat not a number", {"run", example, "--repeat", "x3"}, 2, "not 'x3'"},
        {"repeat too large", {"run", example, "--repeat=1000001"}, 2, "from 1 to 1000000"},
        {"describe takes no repeat", {"describe", example, "--repeat", "2"}, 2, "unknown option '--repeat'"},
        {"missing file", {"run", dir.File("missing.btl")}, 3, "No such file or directory"},
        {"directory", {"describe", dir.path.string()}, 3, "it is a directory"},
        {"unit file", {"run", unitFile}, 4, "Load Error: Incorrect Battle File Format:\n" + unitFile + "\n"},
        {"foreign battle file", {"describe", foreign}, 4, "\nThis appears to be an TesMap battle file.\n"},
        {"empty file", {"run", empty}, 4, "is empty: not a battle file"},
        {"damaged file", {"run", damaged}, 4, "Load Error: Damaged Battle File:\n" + damaged + "\n"},
        {"no defenders", {"run", noDefenders}, 5, "the battle cannot be fought: the defenders have no unit"},
        {"no defender with figures", {"run", nobody}, 5, "no man or monster"},
        {"side too large to fight", {"run", horde}, 5, "more than 1000000 men and monsters"},
    };
    // EXPECT_ lets the later rows run after one fails, and the name in each message tells which
    // row it was.
    for (const Case& c : cases) {
        const CliResult run = RunCli(c.args, work.string());
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_TRUE(run.err.starts_with("tbs-cli: ")) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, "") << c.name;
    }
    EXPECT_TRUE(WorkFiles().empty());

    // A set-up that cannot be fought can still be listed; help goes to standard output.
    EXPECT_EQ(RunCli({"describe", noDefenders}, work.string()).code, 0);
    const CliResult help = RunCli({"--help"}, work.string());
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.starts_with("usage: tbs-cli run FILE.btl [--repeat N]"));
}

namespace {

using Json = nlohmann::json;

/// What "battle.txt" receives from battle `battle` of the odds run with the seed.
std::string ReplayedInProcess(const std::string& file, const ScratchDir& dir, uint32_t seed, uint32_t battle) {
    CMainDoc doc;
    MakeDocument(doc, dir);
    EXPECT_TRUE(doc.OpenBattleFile(file));
    doc.NumberAttackers();
    doc.NumberDefenders();
    // The generator is local and seeded from the seed and the battle number, so battle 400 can be
    // fought without the ones before it and without touching the shared sequence.
    RandomState random;
    SeedRandom(random, seed, battle);
    // The text has to be kept while fighting, because battle.txt is read back as soon as the
    // battle is accepted.
    doc.AcceptBattle(doc.FightBattle(random, BattleText::Kept));
    std::string bytes = ReadBytes(dir.File("battle.txt"));
    std::filesystem::remove(dir.File("battle.txt"));
    return bytes;
}

}  // namespace

TEST_F(CliTest, OddsGiveTheSameJsonOnOneOrEightThreadsAndFromFourShardsMerged) {
    // The output on one thread is the reference. The others must equal it byte for byte, so the
    // JSON cannot hold anything that varies with threads or time.
    const CliResult one = RunCli({"odds", example, "--battles", "1000", "--json", "--threads", "1"}, work.string());
    ASSERT_EQ(one.code, 0) << one.err;
    EXPECT_EQ(one.err, "");  // no progress bar when standard error is not a terminal
    const Json json = Json::parse(one.out);
    EXPECT_EQ(json["battles"], 1000);
    EXPECT_EQ(json["seed"], 1);
    // The three outcomes must add up to the battles asked for: none lost, none counted twice.
    EXPECT_EQ(json["outcomes"]["attackers"].get<int>() + json["outcomes"]["defenders"].get<int>() +
                  json["outcomes"]["neither"].get<int>(),
              1000);
    EXPECT_EQ(RunCli({"odds", example, "--battles=1000", "--json", "--threads=8"}, work.string()).out, one.out);

    std::vector<std::string> merge = {"odds-merge"};
    for (int k = 1; k <= 4; ++k) {
        const std::string shard = (work / ("shard" + std::to_string(k) + ".json")).string();
        // Shards are numbered from 1, and --battles gives the size of the whole run, not of one
        // shard. Four shards of a run of 1000 therefore merge into the same 1000 battles.
        const CliResult part = RunCli({"odds", example, "--battles", "1000", "--json", "--shard",
                                       std::to_string(k) + "/4"}, work.string());
        ASSERT_EQ(part.code, 0) << part.err;
        WriteBytes(shard, part.out);
        merge.push_back(shard);
    }
    EXPECT_EQ(RunCli(merge, work.string()).out, one.out);
    // A shard missing, or one of another run, is refused.
    merge.pop_back();
    // Three files remain after the pop. The message still names 4 shards, so the split is known
    // from the shard files themselves.
    const CliResult missing = RunCli(merge, work.string());
    EXPECT_EQ(missing.code, 4);
    EXPECT_NE(missing.err.find("the run was split into 4 shards, but 3 were given"), std::string::npos);

    // The readable table says what was fought.
    const CliResult table = RunCli({"odds", example}, work.string());
    EXPECT_EQ(table.code, 0);
    EXPECT_TRUE(table.out.starts_with("Odds of 10000 battles (seed 1) on plain\n")) << table.out;
    EXPECT_NE(table.out.find("\nAttackers win "), std::string::npos);
    EXPECT_NE(table.out.find("  Warden (2001), 1: "), std::string::npos);
}

TEST_F(CliTest, ReplayPrintsTheBattleTxtBytesOfEachOutcomeClassesSampleBattle) {
    const CliResult odds = RunCli({"odds", example, "--battles", "500", "--seed", "9", "--json"}, work.string());
    ASSERT_EQ(odds.code, 0) << odds.err;
    const Json json = Json::parse(odds.out);
    // With a single class the loop below would try only one kind of outcome.
    ASSERT_GE(json["classes"].size(), 2u);
    for (const Json& c : json["classes"]) {
        const int battle = c["first_battle"];
        const CliResult replay =
            RunCli({"replay", example, "--seed", "9", "--battle", std::to_string(battle)}, work.string());
        ASSERT_EQ(replay.code, 0) << replay.err;
        EXPECT_EQ(replay.out, ReplayedInProcess(example, dir, 9, static_cast<uint32_t>(battle)));
        // Its survivors are the class's.
        const std::string survivors = replay.out.substr(replay.out.find("Surviving Attackers:"));
        // Units are also named earlier in the text, so the search begins at the survivors'
        // heading. The parentheses make the number match whole: "(200)" is not found in "(2001)".
        for (const Json& number : c["survivors"])
            EXPECT_NE(survivors.find("(" + std::to_string(number.get<int>()) + ")"), std::string::npos) << battle;
        const std::string winner = c["winner"];
        // The losing side's leader is routed; an undecided battle says so.
        const bool attackersRouted = replay.out.find("\r\nPyra (1000) is routed!") != std::string::npos;
        const bool defendersRouted = replay.out.find("\r\nSpearmen (2000) is routed!") != std::string::npos;
        // When one side wins, only the other side's leader may be routed. With no winner the two
        // flags must be equal: both routed is enough, but neither routed also needs the word
        // "indecisively" in the text.
        const bool told = winner == "attackers"   ? defendersRouted && !attackersRouted
                          : winner == "defenders" ? attackersRouted && !defendersRouted
                                                  : attackersRouted == defendersRouted &&
                                                        (attackersRouted || replay.out.find("indecisively") != std::string::npos);
        EXPECT_TRUE(told) << battle << " " << winner;
    }
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(CliTest, OddsPlotsArePicturesAndEveryOddsFailureHasItsCode) {
    for (const char* name : {"odds.svg", "odds.png"}) {
        const std::string plot = dir.File(name);
        const CliResult run = RunCli({"odds", example, "--battles", "200", "--plot", plot}, work.string());
        EXPECT_EQ(run.code, 0) << run.err;
        const std::string bytes = ReadBytes(plot);
        // "odds." fills places 0 to 4, so name[5] is 's' for the SVG and 'p' for the PNG. The
        // escape \x89 ends before the P, which is no hex digit.
        EXPECT_TRUE(bytes.starts_with(name[5] == 's' ? "<?xml" : "\x89PNG")) << name;
        if (name[5] == 's') {
            // Captions can be searched for in an SVG because it is text; for the PNG only the
            // signature is checked.
            EXPECT_NE(bytes.find("Rounds fought"), std::string::npos);
            EXPECT_NE(bytes.find("Defenders: men and monsters left"), std::string::npos);
        }
    }
    const std::string noDefenders = ExampleWith("lonely.btl", [](CMainDoc& doc) {
        doc.DefenderUnits()->Purge();
        doc.DefenderObjects()->Purge();
    });
    const std::string nobody = ExampleWith("ghosts.btl", [](CMainDoc& doc) {
        doc.DefenderUnits()->Purge();
        for (Unit* u = doc.DefenderObjects()->First()->units.First(); u; u = UnitList::Next(u)) u->items.Purge();
    });
    const std::string notJson = dir.File("not.json");
    // This is valid JSON, so it gets past the parser and is refused for its missing field, while
    // the battle file in the table is refused as no JSON at all.
    WriteBytes(notJson, "{\"format\": \"tbs-odds 1\", \"seed\": 1}");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    // The seed 4294967296 is one more than the largest 32-bit value, and shard 5/4 lies beyond its
    // own count. A bad picture name ends with code 1, not 2.
    const Case cases[] = {
        {"no defenders", {"odds", noDefenders}, 5, "the battle cannot be fought: the defenders have no unit"},
        {"nobody to fight", {"odds", nobody, "--json"}, 5, "a side has no man or monster to fight with"},
        {"replay of nobody", {"replay", nobody, "--battle", "3"}, 5, "a side has no man or monster"},
        {"no battles", {"odds", example, "--battles", "0"}, 2, "--battles needs a whole number from 1 to 100000000"},
        {"bad precision", {"odds", example, "--precision", "0"}, 2, "--precision needs a number of percentage points"},
        {"both counts", {"odds", example, "--battles", "5", "--precision", "1"}, 2, "cannot be given together"},
        {"bound alone", {"odds", example, "--max-battles", "5"}, 2, "--max-battles goes with --precision"},
        {"bad shard", {"odds", example, "--shard", "5/4"}, 2, "--shard needs K/M"},
        {"shard of precision", {"odds", example, "--shard", "1/2", "--precision", "1"}, 2, "not --precision"},
        {"seed too large", {"odds", example, "--seed", "4294967296"}, 2, "from 0 to 4294967295"},
        {"threads missing", {"odds", example, "--threads"}, 2, "--threads needs a number of threads"},
        {"bad picture name", {"odds", example, "--battles", "10", "--plot", dir.File("odds.gif")}, 1,
         "must end in .svg or .png"},
        {"replay without battle", {"replay", example}, 2, "replay needs --battle I"},
        {"merge of nothing", {"odds-merge"}, 2, "odds-merge needs the JSON files"},
        {"merge of a missing file", {"odds-merge", dir.File("missing.json")}, 3, "No such file or directory"},
        {"merge of a battle file", {"odds-merge", example}, 4, "is not the JSON of an odds run: it is not valid JSON"},
        {"merge of damaged JSON", {"odds-merge", notJson}, 4, "\"battles\" is missing"},
    };
    for (const Case& c : cases) {
        const CliResult run = RunCli(c.args, work.string());
        EXPECT_EQ(run.code, c.code) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        // This covers the picture case too: its ten battles could be fought, yet no table may
        // appear when the plot is refused.
        EXPECT_EQ(run.out, "") << c.name;
    }
    EXPECT_TRUE(WorkFiles().empty());
}
