// "Run Battle!" through the real window: a long battle on its worker thread with its
// progress window and Cancel, refusals told on the design form, one battle per press,
// and failed saves told with the file and the reason.

#include "main_form_driver.h"
#include "shell_battle.h"
#include "ui_harness.h"

#include "battle/battle.h"
#include "core/random.h"
#include "model/unit.h"
#include "rules/rules.h"
#include "setup/main_doc.h"
#include "ui/main_form.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"
#include "ui/running_battle.h"
#include "ui/tbs_document.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace ui_test {
namespace {

// Men a side of a battle that lasts well beyond the half second before its progress is
// shown: the largest side a battle takes, in plate, some nine rounds (about a second and a
// half here; 400,000 a side took less than half a second once the engine grew faster).
constexpr int kLongBattleMen = MAX_ARMY_SOLDIERS;

// Several tests share one method: copy ProgramRandom() before the battle, let the window fight it,
// then fight again on the copy with Doc().FightBattle. Equal generators afterwards show that the
// window drew exactly as many random numbers as one plain battle, or none at all when the battle
// was cancelled or refused.
class RunBattleTest : public ShellTest {
protected:
    /// Replaces both armies by one unit a side of vikings, in plate when `plate`, and
    /// refreshes the form. Plate makes a battle of many rounds.
    static void SetArmies(int attackers, int defenders, bool plate)
    {
        // The lists are emptied first, so a test may call this again for its next battle and get
        // just one unit a side.
        Doc().AttackerUnits()->Purge();
        Doc().DefenderUnits()->Purge();
        auto side = [plate](UnitList& list, const char* name, int men) {
            auto* unit = new Unit;
            unit->SetName(name);
            unit->SetItem(I_VIKING, men);
            // One suit for each man.
            if (plate) unit->SetItem(I_PLATE_ARMOR, men);
            list.Append(unit);
        };
        side(*Doc().AttackerUnits(), "Raiders", attackers);
        side(*Doc().DefenderUnits(), "Holders", defenders);
        // The units went straight into the document, so the form has to be told before anything is
        // pressed.
        Frame().Document()->UpdateViews(0);
        Pump();
    }

    /// Presses "Run Battle!" as a click does, also while the window takes no input.
    static void PressRun()
    {
        wxWindow& button = Control(ID_RUN_BATTLE);
        wxCommandEvent click(wxEVT_BUTTON, button.GetId());
        click.SetEventObject(&button);
        button.HandleWindowEvent(click);
    }

    /// The shown progress window, or nullptr.
    static wxDialog* ProgressWindow()
    {
        auto* window = dynamic_cast<wxDialog*>(wxWindow::FindWindowByName(kBattleProgressName));
        return window && window->IsShown() ? window : nullptr;
    }

    /// Pumps until the condition holds or a minute has passed; true when it holds.
    static bool PumpUntil(const std::function<bool()>& condition)
    {
        // The steady clock keeps the limit right even if the system time is changed during the
        // wait.
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        // The condition is tested before the deadline and before any pumping, so one that already
        // holds returns at once.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Pump();
            // Leaves processor time to the worker thread instead of spinning on the event queue.
            wxMilliSleep(10);
        }
        return true;
    }

    // Compares raw bytes, which is enough only while RandomState holds its whole state in itself:
    // anything behind a pointer would be compared by address.
    static bool SameGenerator(const RandomState& a, const RandomState& b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // A file that cannot be opened gives an empty string, so comparing with known content also
    // fails when the file is missing. Binary mode keeps the line ends as written.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    /// The whole set-up as a battle file holds it, for comparing.
    static std::string SetUpBytes()
    {
        const std::string path = ProgramFile("snapshot.btl");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a string.
        EXPECT_TRUE(Doc().WriteBattleFile(path));
        const std::string bytes = Bytes(path);
        std::filesystem::remove(path);
        return bytes;
    }

    // Counts only the static texts among the direct children: with a text, a button and a text,
    // index 1 is the third child. Too few texts give an empty string.
    static std::string Label(wxWindow* window, int index)
    {
        int found = 0;
        for (wxWindow* child : window->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child); label && found++ == index)
                return std::string(label->GetLabel().utf8_str());
        return "";
    }
};

TEST_F(RunBattleTest, ALongBattleShowsItsProgressAndGivesTheBattleFoughtWithoutAWorker)
{
    DialogCatcher catcher;
    SetArmies(kLongBattleMen, kLongBattleMen, true);
    // Must be copied before the press, since the battle moves the program's generator on.
    const RandomState before = ProgramRandom();

    PressRun();
    // Nothing is pumped between the press and this check, so the progress window has to be up by
    // the time the button's handler returns.
    ASSERT_NE(ProgressWindow(), nullptr) << "the battle ended within half a second";
    EXPECT_FALSE(Frame().IsEnabled()) << "the main window takes no input while the battle runs";
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    // A press meanwhile fights no second battle.
    PressRun();
    // Copied at each turn of the wait, because the window is gone once the results show; what
    // remains is the last text seen.
    std::string rounds, soldiers;
    ASSERT_TRUE(PumpUntil([&] {
        if (wxDialog* window = ProgressWindow()) {
            rounds = Label(window, 0);
            soldiers = Label(window, 1);
        }
        return Frame().CurrentView() == VIEW_RESULTS;
    }));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(Frame().IsEnabled());
    // Only the fixed parts are compared, as the numbers between them depend on when the window was
    // last read.
    EXPECT_TRUE(rounds.starts_with("Round ") && rounds.ends_with(" of 100 fought")) << rounds;
    EXPECT_TRUE(soldiers.starts_with("Soldiers left: ") && soldiers.ends_with(" defending")) << soldiers;
    EXPECT_TRUE(catcher.seen.empty());

    // The same battle fought here, from the same generator, without a worker.
    RandomState generator = before;
    // The armies keep their units until "Update Armies", so the same set-up can be fought again
    // here. The copied generator is moved on by this battle and is compared with the program's
    // below.
    const FoughtBattle expected = Doc().FightBattle(generator, BattleText::Kept);
    ASSERT_TRUE(expected.Fought());
    ASSERT_NE(Doc().BattleText(), nullptr);
    EXPECT_STREQ(Doc().BattleText()->Text(), expected.text->Text());
    EXPECT_TRUE(SameGenerator(ProgramRandom(), generator)) << "the generator went on as without the worker";
    // A battle of three rounds or fewer fails here even if the texts agree.
    EXPECT_GT(expected.rounds, 3);
}

TEST_F(RunBattleTest, CancelLeavesTheSetUpBattleTxtAndTheGeneratorAsTheyWere)
{
    DialogCatcher catcher;
    SetArmies(kLongBattleMen, kLongBattleMen, true);
    // Known content, so that a results file written by the cancelled battle would show.
    std::ofstream(Doc().ResultsPath(), std::ios::binary) << "an older battle";
    // Taken before the press and compared with a second snapshot after the cancel, so a change to
    // any unit or setting that the battle file stores is noticed.
    const std::string setUp = SetUpBytes();
    const RandomState before = ProgramRandom();

    PressRun();
    wxDialog* window = ProgressWindow();
    ASSERT_NE(window, nullptr) << "the battle ended within half a second";
    auto* cancel = dynamic_cast<wxButton*>(window->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(std::string(cancel->GetLabel().utf8_str()), "Cancel");
    wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
    click.SetEventObject(cancel);
    cancel->HandleWindowEvent(click);
    // The worker may need a moment to stop after the click, so the test waits for the form to say
    // that no battle runs.
    ASSERT_TRUE(PumpUntil([] { return !Form().BattleRunning(); }));
    Pump();

    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_TRUE(Frame().IsEnabled());
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(Doc().HasResults());
    EXPECT_EQ(Bytes(Doc().ResultsPath()), "an older battle");
    EXPECT_EQ(SetUpBytes(), setUp);
    EXPECT_TRUE(SameGenerator(ProgramRandom(), before));
    // The message is evaluated only when the check fails, which is when seen has a front element;
    // on an empty list front() would be undefined.
    EXPECT_TRUE(catcher.seen.empty()) << catcher.seen.front().message;

    // The next battle is the one the cancelled battle would have been.
    SetArmies(20, 5, false);
    ChooseMenu(ID_RUN_BATTLE);
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    // Starts from the state before the cancelled battle. Had that battle used up even one random
    // number, the generators would differ at the end.
    RandomState generator = before;
    ASSERT_TRUE(Doc().FightBattle(generator, BattleText::Kept).Fought());
    EXPECT_TRUE(SameGenerator(ProgramRandom(), generator));
}

TEST_F(RunBattleTest, ClosingTheWindowDuringABattleStopsItFirst)
{
    DialogCatcher catcher;
    SetArmies(kLongBattleMen, kLongBattleMen, true);
    PressRun();
    ASSERT_NE(ProgressWindow(), nullptr) << "the battle ended within half a second";
    const auto start = std::chrono::steady_clock::now();
    Restart();
    // The measured time covers the stop of the battle and the new start together. The bound
    // catches a close that waits far too long for the worker.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(ProgressWindow(), nullptr);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(Doc().HasResults());
}

TEST_F(RunBattleTest, ARefusedBattleStaysOnTheDesignFormAndSaysWhy)
{
    // With attackerMen at 0, SetArmies makes a unit without vikings and the loop then gives it
    // five swords, so the side has a unit but nobody in it. The other case is a single man above
    // the limit.
    struct Case {
        const char* name;
        int attackerMen;  // 0: a unit holding only swords
        const char* message;
    };
    const Case cases[] = {
        {"too large", MAX_ARMY_SOLDIERS + 1,
         "The battle cannot be fought: a side has more than 1000000 men and monsters."},
        {"nobody to fight", 0, "The battle cannot be fought: a side has no man or monster to fight with."},
    };
    for (const Case& c : cases) {
        // A new catcher for each case, so that the count of one message below is for this case
        // alone.
        DialogCatcher catcher;
        SetArmies(c.attackerMen, 3, false);
        if (c.attackerMen == 0) Doc().AttackerUnits()->First()->SetItem(I_SWORD, 5);
        // Written again for each case; a refused battle must leave it as it is.
        std::ofstream(Doc().ResultsPath(), std::ios::binary) << "an older battle";
        const RandomState before = ProgramRandom();

        ChooseMenu(ID_RUN_BATTLE);
        // The refusal may come after the command has returned, so the result is checked only once
        // no battle runs.
        ASSERT_TRUE(PumpUntil([] { return !Form().BattleRunning(); })) << c.name;
        Pump();
        EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM) << c.name;
        ASSERT_EQ(catcher.seen.size(), 1u) << c.name;
        EXPECT_EQ(catcher.seen[0].caption, "Error") << c.name;
        EXPECT_EQ(catcher.seen[0].message, c.message) << c.name;
        EXPECT_EQ(catcher.seen[0].icon, wxICON_ERROR) << c.name;
        EXPECT_FALSE(Doc().HasResults()) << c.name;
        EXPECT_EQ(Bytes(Doc().ResultsPath()), "an older battle") << c.name;
        EXPECT_TRUE(SameGenerator(ProgramRandom(), before)) << c.name;
    }
}

TEST_F(RunBattleTest, TwoPressesBeforeTheViewSwitchFightOneBattle)
{
    // A key bounce: the second press comes before the queued switch to the results.
    DialogCatcher catcher;
    SetArmies(20, 5, false);
    const RandomState before = ProgramRandom();
    PressRun();
    // No Pump between the presses, so the design form is still the current view when the second
    // one arrives.
    PressRun();
    Pump();
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    RandomState generator = before;
    // Fights exactly one battle on the copy. A second battle from the window would have moved the
    // program's generator further than this.
    const FoughtBattle once = Doc().FightBattle(generator, BattleText::Kept);
    EXPECT_TRUE(SameGenerator(ProgramRandom(), generator)) << "more than one battle was fought";
    EXPECT_STREQ(Doc().BattleText()->Text(), once.text->Text());
    EXPECT_TRUE(catcher.seen.empty());
}

TEST_F(RunBattleTest, AResultsFileThatCannotBeWrittenIsTold)
{
    DialogCatcher catcher;
    SetArmies(20, 5, false);
    // Opening a folder for writing fails with "Is a directory", whatever rights the user running
    // the tests has.
    std::filesystem::create_directory(Doc().ResultsPath());  // a folder where battle.txt belongs
    ChooseMenu(ID_RUN_BATTLE);
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS) << "the results are shown all the same";
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].caption, "Error");
    EXPECT_EQ(catcher.seen[0].message, "The battle's results could not be written to\n" + Doc().ResultsPath() +
                                           "\nIs a directory.\nThe file does not hold this battle.");
}

TEST_F(RunBattleTest, AFailedSaveNamesTheFileAndTheReasonAndKeepsTheSetUpUnsaved)
{
    SetArmies(20, 5, false);
    // The folder does not exist, so this save fails in the file system itself and needs no made-up
    // fault.
    const std::string missing = programDir + "no such folder/duel.btl";
    const std::string full = programDir + "full.btl";
    std::ofstream(full, std::ios::binary) << "the old file";
    // SaveStep::None means that no fault is set and error is not used. The other steps name the
    // point at which the save is made to fail, and error the errno value whose text ends the
    // message.
    struct Case {
        int command;
        std::string path;
        SaveStep failing;
        int error;
        std::string message;
    };
    const Case cases[] = {
        {ID_FILE_SAVE_BATTLE, missing, SaveStep::None, 0,
         "The battle file could not be saved to\n" + missing + "\nNo such file or directory."},
        {ID_FILE_SAVE_BATTLE, full, SaveStep::Write, ENOSPC,
         "The battle file could not be saved to\n" + full + "\nNo space left on device."},
        {ID_SAVE_UNIT, missing, SaveStep::None, 0,
         "The unit file could not be saved to\n" + missing + "\nNo such file or directory."},
        {ID_SAVE_UNIT, full, SaveStep::Sync, EIO, "The unit file could not be saved to\n" + full +
                                                      "\nInput/output error."},
    };
    for (const Case& c : cases) {
        DialogCatcher catcher;
        PathAnswers answers({c.path});
        // Cleared first, so the flag can be set at the end only by the failed save itself.
        Doc().SetModified(false);
        {
            // The block ends the fault right after the command, so it touches neither the checks
            // below nor the next case. The pointer stays empty where the path alone makes the save
            // fail.
            std::unique_ptr<SaveFaultForTesting> fault;
            if (c.failing != SaveStep::None) fault = std::make_unique<SaveFaultForTesting>(c.failing, c.error);
            ChooseMenu(c.command);
        }
        ASSERT_EQ(catcher.seen.size(), 1u) << c.message;
        EXPECT_EQ(catcher.seen[0].caption, "Error") << c.message;
        EXPECT_EQ(catcher.seen[0].message, c.message);
        // The file already held something, and a save that fails part of the way must not have
        // destroyed it.
        EXPECT_EQ(Bytes(full), "the old file") << c.message;
        // Only a battle save is checked for the flag, as a unit file does not hold the whole
        // set-up.
        if (c.command == ID_FILE_SAVE_BATTLE) {
            EXPECT_TRUE(Doc().IsModified()) << c.message;
        }
    }
}

}  // namespace
}  // namespace ui_test
