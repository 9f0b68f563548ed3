#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include "core/field_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class BattleRunTest : public testing::Test {
protected:
    void SetUp() override {
        RestartRandom();
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
    }

    /// The names of the units in the list, with their numbers, joined by ", ".
    static std::string Names(const UnitList& list) {
        std::string names;
        for (const Unit* u = list.First(); u; u = UnitList::Next(u))
            names += (names.empty() ? "" : ", ") + std::string(u->shownName->Text());
        return names;
    }

    /// The results file as it must be: the text, two empty lines, each side's survivors
    /// with figures, each followed by an empty line, or "None".
    std::string ExpectedResults() const {
        auto side = [](const char* heading, const UnitList& survivors) {
            std::string part = std::string(heading) + "\r\n";
            bool any = false;
            for (const Unit* u = survivors.First(); u; u = UnitList::Next(u)) {
                if (!u->HasFigures()) continue;
                TextBuffer text;
                u->Describe(text);
                part += WithCrLf(text.Text()) + "\r\n";
                any = true;
            }
            return any ? part : part + "None\r\n";
        };
        return WithCrLf(doc.BattleText()->Text()) + "\r\n\r\n" +
               side("Surviving Attackers:", *doc.AttackerSurvivors()) + "\r\n" +
               side("Surviving Defenders:", *doc.DefenderSurvivors());
    }

    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
};

}  // namespace

TEST_F(BattleRunTest, FightsCopiesAndLeavesTheArmiesUntouched) {
    const std::string before = SetUpBytes(doc, dir);
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_EQ(SetUpBytes(doc, dir), before);
    ASSERT_TRUE(doc.HasResults());
    // Every unit fought, in army order: loose units, then building by building.
    EXPECT_EQ(Names(*doc.AttackerSurvivors()), "Pyra (1000), Lancers (1001)");
    EXPECT_EQ(Names(*doc.DefenderSurvivors()), "Spearmen (2000), Warden (2001), Archers (2002)");
    const std::string text = doc.BattleText()->Text();
    EXPECT_TRUE(text.starts_with("Pyra (1000) attacks Spearmen (2000) in a plain region!\n\nAttackers:\n"));
    EXPECT_NE(text.find("Warden (2001) casts Energy Shield."), std::string::npos);
    EXPECT_NE(text.find("Pyra (1000) shoots a Fireball, but it is deflected."), std::string::npos);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(BattleRunTest, ResultsFileHoldsTheTextAndTheSurvivors) {
    ASSERT_TRUE(doc.RunBattle());
    const std::string results = ReadBytes(dir.File("battle.txt"));
    EXPECT_EQ(results, ExpectedResults());
    // The text's own last line is empty; two more follow. Every description is followed
    // by an empty line, and one more comes before the defenders. The example's defenders
    // all fall: their heading is followed by "None" alone.
    EXPECT_NE(results.find("[LBOW].\r\n\r\n\r\n\r\nSurviving Attackers:\r\n* Pyra (1000), leader [LEAD]."),
              std::string::npos);
    EXPECT_NE(results.find("[ESHI].\r\n\r\n* Lancers (1001), 18 plainsmen"), std::string::npos);
    EXPECT_TRUE(results.ends_with("(90).\r\n\r\n\r\nSurviving Defenders:\r\nNone\r\n")) << results;
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"battle.txt"});

    // The same writer sends the same bytes to a stream the caller holds (the command
    // line's standard output), which stays open.
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    FieldWriter out;
    ASSERT_TRUE(out.Attach(stream));
    doc.WriteResults(out);
    EXPECT_TRUE(out.Close());
    std::string streamed(results.size() + 1, '\0');
    std::rewind(stream);
    streamed.resize(std::fread(streamed.data(), 1, streamed.size(), stream));
    std::fclose(stream);
    EXPECT_EQ(streamed, results);
}

TEST_F(BattleRunTest, TwoBattlesInARowContinueTheSequenceFromTheSameArmies) {
    const std::string before = SetUpBytes(doc, dir);
    ASSERT_TRUE(doc.RunBattle());
    const std::string first = doc.BattleText()->Text();
    const UnitList* firstSurvivors = doc.AttackerSurvivors();
    ASSERT_TRUE(doc.RunBattle());
    const std::string second = doc.BattleText()->Text();
    EXPECT_EQ(SetUpBytes(doc, dir), before);
    EXPECT_EQ(ReadBytes(dir.File("battle.txt")), ExpectedResults());
    EXPECT_NE(doc.AttackerSurvivors(), firstSurvivors);
    EXPECT_EQ(doc.AttackerSurvivors()->Count(), 2);
    // The same opening, other dice.
    EXPECT_EQ(first.substr(0, first.find("Round 1:")), second.substr(0, second.find("Round 1:")));
    EXPECT_NE(first, second);

    // Restarted, the first battle is fought again exactly.
    RestartRandom();
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_EQ(std::string(doc.BattleText()->Text()), first);
}

TEST_F(BattleRunTest, NeedsAUnitOnEachSideLooseOrInABuilding) {
    // Attackers only inside a building: the battle is fought.
    auto* tower = new Object(4, false);
    doc.AttackerObjects()->Append(tower);
    while (Unit* u = doc.AttackerUnits()->First()) {
        doc.AttackerUnits()->Unlink(u);
        u->MoveTo(tower);
    }
    doc.NumberAttackers();
    EXPECT_TRUE(doc.CanRunBattle());
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_EQ(Names(*doc.AttackerSurvivors()), "Pyra (1000), Lancers (1001)");

    // No defending unit at all: nothing happens, the last results stay.
    const TextBuffer* text = doc.BattleText();
    doc.DefenderUnits()->Purge();
    doc.DefenderObjects()->PurgeUnits();
    EXPECT_FALSE(doc.CanRunBattle());
    EXPECT_FALSE(doc.RunBattle());
    EXPECT_EQ(doc.BattleText(), text);
    EXPECT_TRUE(doc.HasResults());
}

TEST_F(BattleRunTest, SideWithoutAnyoneToFightGivesNoBattle) {
    // Units kept in a building without men or monsters count as units, but cannot fight.
    doc.DefenderUnits()->Purge();
    Object* keep = doc.DefenderObjects()->First();
    for (Unit* u = keep->units.First(); u; u = UnitList::Next(u)) u->items.Purge();
    ASSERT_TRUE(doc.CanRunBattle());
    EXPECT_FALSE(doc.RunBattle());
    EXPECT_FALSE(doc.HasSurvivors());
    EXPECT_FALSE(doc.HasResults());
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(BattleRunTest, UnwritableResultsFileIsSkipped) {
    doc.SetResultsPath(dir.File("missing/battle.txt"));
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_TRUE(doc.HasResults());
    EXPECT_FALSE(doc.LastSave().Saved()) << "the caller can tell the player";
    EXPECT_EQ(doc.LastSave().error, ENOENT);
    doc.SetResultsPath("");
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_TRUE(dir.Names().empty());
}

TEST_F(BattleRunTest, UpdateArmiesKeepsTheLivingAndNumbersThemAgain) {
    ASSERT_TRUE(doc.RunBattle());
    // The example's fight: both attackers live, every defender falls.
    ASSERT_EQ(Names(*doc.AttackerSurvivors()), "Pyra (1000), Lancers (1001)");
    Object* keep = doc.DefenderObjects()->First();
    const TextBuffer* text = doc.BattleText();
    doc.UpdateArmiesWithSurvivors();

    EXPECT_FALSE(doc.HasSurvivors());
    EXPECT_EQ(doc.BattleText(), text);  // the text stays until the next battle
    EXPECT_EQ(Names(*doc.AttackerUnits()), "Pyra (1000), Lancers (1001)");
    EXPECT_EQ(doc.AttackerUnits()->First()->object, nullptr);
    EXPECT_EQ(doc.DefenderUnits()->Count(), 0);
    // The building whose units all died stays, empty.
    ASSERT_EQ(doc.DefenderObjects()->First(), keep);
    EXPECT_EQ(keep->units.Count(), 0);
    EXPECT_EQ(std::string(keep->shownName->Text()), "Keep [200]");
    EXPECT_FALSE(doc.CanRunBattle());

    doc.UpdateArmiesWithSurvivors();  // without survivors: nothing
    EXPECT_EQ(doc.AttackerUnits()->Count(), 2);
}

TEST_F(BattleRunTest, SurvivorsGoBackIntoTheirBuildingsAndTheNumbersCloseUp) {
    // A lone viking against the example's defenders: he falls, they all live.
    doc.AttackerUnits()->Purge();
    doc.AttackerUnits()->Append(NewUnit("Raider", I_VIKING, 1).release());
    doc.NumberAttackers();
    ASSERT_TRUE(doc.RunBattle());
    ASSERT_EQ(Names(*doc.DefenderSurvivors()), "Spearmen (2000), Warden (2001), Archers (2002)");
    // Let the spearmen and the warden have fallen too; a mage with a monster but no man
    // counts as fallen as well.
    Unit* spearmen = doc.DefenderSurvivors()->First();
    Unit* warden = UnitList::Next(spearmen);
    spearmen->items.Purge();
    warden->SetItem(I_LEADER, 0);
    warden->SetItem(I_WOLF, 1);
    const Object* keep = doc.DefenderObjects()->First();
    doc.UpdateArmiesWithSurvivors();

    EXPECT_EQ(doc.AttackerUnits()->Count(), 0);
    EXPECT_EQ(doc.DefenderUnits()->Count(), 0);
    ASSERT_EQ(doc.DefenderObjects()->First(), keep);
    EXPECT_EQ(Names(keep->units), "Archers (2000)");
    EXPECT_EQ(keep->units.First()->object, keep);
    EXPECT_EQ(std::string(keep->shownName->Text()), "Keep [200]");
}

TEST_F(BattleRunTest, SurvivorWhoseBuildingIsGoneComesBackLoose) {
    ASSERT_TRUE(doc.RunBattle());
    // The attackers' survivors named a building that is deleted after the battle.
    auto* gone = new Object(4, false);
    doc.AttackerObjects()->Append(gone);
    for (Unit* u = doc.AttackerSurvivors()->First(); u; u = UnitList::Next(u)) u->object = gone;
    doc.AttackerObjects()->Purge();
    doc.UpdateArmiesWithSurvivors();

    EXPECT_EQ(Names(*doc.AttackerUnits()), "Pyra (1000), Lancers (1001)");
    for (const Unit* u = doc.AttackerUnits()->First(); u; u = UnitList::Next(u)) EXPECT_EQ(u->object, nullptr);
    EXPECT_EQ(doc.AttackerObjects()->Count(), 0);
}

TEST_F(BattleRunTest, SurvivorOfABuildingGoneSinceTheBattleStaysOutOfANewOne) {
    // A new building often takes the address of one just deleted; the survivors of the
    // old one must still come back loose, not into the new one.
    struct Case {
        const char* name;
        void (*replaceKeep)(CMainDoc& doc, const std::string& file);
    };
    const Case cases[] = {
        {"deleted from the army list, a new tower added",
         [](CMainDoc& doc, const std::string&) {
             // As the army list does it: the units inside become loose copies, the
             // building goes, the side is numbered; then the new building.
             Object* keep = doc.DefenderObjects()->First();
             doc.DefenderObjects()->Unlink(keep);
             for (const Unit* u = keep->units.First(); u; u = UnitList::Next(u)) {
                 auto* loose = new Unit(*u);
                 loose->object = nullptr;
                 doc.DefenderUnits()->Append(loose);
             }
             delete keep;
             doc.NumberDefenders();
             doc.DefenderObjects()->Append(new Object(O_TOWER, false));
             doc.NumberDefenders();
         }},
        {"side cleared, a new tower added",
         [](CMainDoc& doc, const std::string&) {
             doc.DefenderUnits()->Purge();
             doc.DefenderObjects()->Purge();
             doc.NumberDefenders();
             doc.DefenderObjects()->Append(new Object(O_TOWER, false));
             doc.NumberDefenders();
         }},
        {"battle file opened, a new tower added at once",
         [](CMainDoc& doc, const std::string& file) {
             ASSERT_TRUE(doc.OpenBattleFile(file));
             doc.DefenderObjects()->Append(new Object(O_TOWER, false));
             doc.NumberDefenders();
         }},
    };
    for (const Case& c : cases) {
        // A lone viking against the example's defenders: he falls, they all live.
        CMainDoc doc;
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
        const std::string file = dir.File("duel.btl");
        ASSERT_TRUE(doc.WriteBattleFile(file));
        doc.AttackerUnits()->Purge();
        doc.AttackerUnits()->Append(NewUnit("Raider", I_VIKING, 1).release());
        doc.NumberAttackers();
        ASSERT_TRUE(doc.RunBattle()) << c.name;
        ASSERT_EQ(Names(*doc.DefenderSurvivors()), "Spearmen (2000), Warden (2001), Archers (2002)") << c.name;

        c.replaceKeep(doc, file);
        ASSERT_GT(doc.DefenderObjects()->Count(), 0) << c.name;
        doc.UpdateArmiesWithSurvivors();
        for (const Object* o = doc.DefenderObjects()->First(); o; o = ObjectList::Next(o))
            EXPECT_EQ(o->units.Count(), 0) << c.name;
        EXPECT_EQ(Names(*doc.DefenderUnits()), "Spearmen (2000), Warden (2001), Archers (2002)") << c.name;
        for (const Unit* u = doc.DefenderUnits()->First(); u; u = UnitList::Next(u))
            EXPECT_EQ(u->object, nullptr) << c.name;
    }
}

TEST_F(BattleRunTest, SurvivorsOfAKeptBuildingGoBackAfterTheArmyWasEdited) {
    // Buildings added beside it and a loose unit deleted do not part the keep from its units.
    doc.AttackerUnits()->Purge();
    doc.AttackerUnits()->Append(NewUnit("Raider", I_VIKING, 1).release());
    doc.NumberAttackers();
    ASSERT_TRUE(doc.RunBattle());
    Object* keep = doc.DefenderObjects()->First();
    doc.DefenderObjects()->Append(new Object(O_TOWER, false));
    doc.NumberDefenders();
    doc.DefenderUnits()->Purge();
    doc.NumberDefenders();
    doc.UpdateArmiesWithSurvivors();
    EXPECT_EQ(Names(keep->units), "Warden (2001), Archers (2002)");
    EXPECT_EQ(Names(*doc.DefenderUnits()), "Spearmen (2000)");
}

TEST_F(BattleRunTest, AWatchedBattleIsTheSameBattleAndACancelledOneChangesNothing) {
    // Watching costs the battle nothing: the same text, rounds and generator.
    RandomState plain;
    RandomState watched;
    BattleProgress progress;
    const FoughtBattle a = doc.FightBattle(plain, BattleText::Kept);
    const FoughtBattle b = doc.FightBattle(watched, BattleText::Kept, &progress);
    ASSERT_TRUE(a.Fought() && b.Fought());
    EXPECT_STREQ(a.text->Text(), b.text->Text());
    EXPECT_EQ(std::memcmp(&plain, &watched, sizeof plain), 0);
    EXPECT_EQ(progress.Rounds(), b.rounds);

    // Cancelled before its first round ended: refused as cancelled, the generator untouched.
    BattleProgress stopped;
    stopped.Cancel();
    RandomState untouched;
    const RandomState fresh;
    const FoughtBattle c = doc.FightBattle(untouched, BattleText::Kept, &stopped);
    EXPECT_EQ(c.refusal, BattleRefusal::Cancelled);
    EXPECT_EQ(RefusalReason(c.refusal), "the battle was cancelled");
    EXPECT_EQ(c.text, nullptr);
    EXPECT_EQ(c.attackers, nullptr);
    EXPECT_EQ(std::memcmp(&untouched, &fresh, sizeof untouched), 0);
    EXPECT_EQ(stopped.Rounds(), 1);
}
