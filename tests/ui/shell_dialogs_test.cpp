/*
 * Drives the shell's message boxes, the About box, and what happens to the set-up at start, exit
 * and close. A DialogCatcher records the boxes and answers them, and PathAnswers supplies the
 * paths a file dialog would ask for, so each has to exist before the command that needs it. Files
 * go to programDir, and Restart makes the program read them as at a real start. After an exit the
 * tests ask TheMainFrame(), which is null once the window is gone.
 */
#include "main_form_driver.h"
#include "shell_battle.h"
#include "ui_harness.h"

#include "core/message_sink.h"
#include "setup/main_doc.h"
#include "ui/about_dlg.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"

#include <wx/button.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace ui_test {
namespace {

class ShellDialogs : public ShellTest {};

// Compares whole texts, so a label that merely contains the wanted words does not count.
bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

void WriteFile(const std::string& path, const std::string& content)
{
    // The unnamed stream is closed at the end of this statement, so the content is in the file
    // before the program reads it.
    std::ofstream(path, std::ios::binary) << content;
}

TEST_F(ShellDialogs, AboutBoxFromBothViews)
{
    DialogCatcher catcher;
    ChooseMenu(ID_APP_ABOUT);
    RunBattle();
    ChooseMenu(ID_APP_ABOUT);
    ASSERT_EQ(catcher.seen.size(), 2u);
    for (const SeenDialog& about : catcher.seen) {
        EXPECT_EQ(about.caption, "About TBS");
        EXPECT_TRUE(Holds(about.texts, "Tessarine Battle Simulator"));
        EXPECT_TRUE(Holds(about.texts, "Version 1.2"));
        EXPECT_TRUE(Holds(about.texts, "OK"));
        EXPECT_TRUE(about.buttonsEnabled) << "the menu's catch-all must leave the box's OK alone";
    }

    CAboutDlg shown(&Frame());
    // Show returns at once, unlike ShowModal, so the box stays up while it is drawn and measured.
    shown.Show();
    EXPECT_FALSE(SaveScreenshot("about-box", &shown).empty());
    // The template's "OK" is to the right of the texts, inside the box.
    const wxWindow* ok = shown.FindWindow(WxId(IDOK_ABOUT));
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(ok->GetRect().GetRight(), shown.GetClientSize().x);
}

TEST_F(ShellDialogs, LogicMessagesAreErrorBoxes)
{
    DialogCatcher catcher;
    ShowMessage("Error", "Add: Mages must be 1 leader units");
    const std::string bad = programDir + "bad.btl";
    WriteFile(bad, "not a battle\n");
    {
        // The answers last only for this one command.
        PathAnswers answers({bad});
        ChooseMenu(ID_FILE_OPEN_BATTLE);
    }
    // The catcher lists boxes in the order they came: first the direct call of ShowMessage, then
    // the failed load.
    ASSERT_EQ(catcher.seen.size(), 2u);
    EXPECT_EQ(catcher.seen[0].caption, "Error");
    EXPECT_EQ(catcher.seen[0].message, "Add: Mages must be 1 leader units");
    EXPECT_EQ(catcher.seen[0].icon, wxICON_ERROR);
    EXPECT_EQ(catcher.seen[1].caption, "Load Error");
    EXPECT_EQ(catcher.seen[1].message, "Incorrect Battle File Format:\n" + bad) << "CR LF shown as one line break";
    EXPECT_EQ(catcher.seen[1].icon, wxICON_ERROR);
}

TEST_F(ShellDialogs, NoSetupFileIsWrittenUnlessOneWasRead)
{
    RunBattle();
    ChooseMenu(ID_APP_EXIT);
    EXPECT_EQ(TheMainFrame(), nullptr);
    // The results file is written by the battle itself, but tbs.dat appears at exit only if one
    // was read at the start.
    EXPECT_FALSE(std::filesystem::exists(programDir + "tbs.dat"));
    EXPECT_TRUE(std::filesystem::exists(programDir + "battle.txt"));
}

TEST_F(ShellDialogs, SetupFileIsReadAtStartAndWrittenAtExit)
{
    // Has to be in place before Restart, which is when the program looks for it.
    std::filesystem::copy_file(SourceFile("examples/mage-duel.btl"), programDir + "tbs.dat");
    Restart();
    EXPECT_TRUE(Doc().AutosaveArmed());
    EXPECT_GT(Doc().AttackerUnits()->Count(), 0);
    EXPECT_FALSE(Entries(1023).empty()) << "the form shows the armies read";

    // The settings stored when the results were shown are those written at exit.
    Choose(1014, "forest");
    // The choice of terrain is so far only in the form; leaving the form for the results stores it
    // in the document.
    RunBattle();
    ChooseMenu(ID_APP_EXIT);
    EXPECT_EQ(TheMainFrame(), nullptr) << "Exit on the results view ends the program";

    // Reads back the file just written, so the terrain found here has gone through both the save
    // and the load.
    Restart();
    EXPECT_EQ(Doc().Settings().terrain, 2) << "forest";
    EXPECT_EQ(Chosen(1014), "forest");
}

TEST_F(ShellDialogs, DamagedSetupFileAtStartIsReportedAndIgnored)
{
    WriteFile(programDir + "tbs.dat", "VERSION,2.31\n");
    // Created before Restart, because the box comes up during the start.
    DialogCatcher catcher;
    Restart();
    ASSERT_NE(TheMainFrame(), nullptr);
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].caption, "Load Error");
    EXPECT_EQ(catcher.seen[0].message, "Incorrect Battle File Format:\n" + programDir +
                                           "tbs.dat\nThis appears to be an TesMap battle file.");
    // Autosave stays off after a failed read, in contrast to the set-up file that loads well.
    EXPECT_FALSE(Doc().AutosaveArmed());
    EXPECT_EQ(Doc().AttackerUnits()->Count(), 0);
}

TEST_F(ShellDialogs, CloseButtonOffersToSaveAChangedSetup)
{
    Doc().SetModified(true);
    // One catcher serves both closes: it answers Cancel now and Yes after AnswerWith below.
    DialogCatcher catcher(wxID_CANCEL);
    Frame().Close();
    // A closed top-level window is destroyed only when events are processed, so the frame can be
    // checked only after this.
    Pump();
    ASSERT_NE(TheMainFrame(), nullptr) << "cancel keeps the program running";
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].icon, wxICON_QUESTION);

    // Without an extension, so that the save has to add ".btl" itself.
    const std::string saved = programDir + "kept";
    PathAnswers answers({saved});
    catcher.AnswerWith(wxID_YES);
    Frame().Close();
    Pump();
    EXPECT_EQ(TheMainFrame(), nullptr);
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_STREQ(answers.asked[0].title, "Save Battle File");
    EXPECT_TRUE(std::filesystem::exists(saved + ".btl")) << "saved with the default extension";
}

TEST_F(ShellDialogs, CloseButtonWithoutChangesAsksNothing)
{
    DialogCatcher catcher;
    Frame().Close();
    Pump();
    EXPECT_EQ(TheMainFrame(), nullptr);
    EXPECT_TRUE(catcher.seen.empty());
}

}  // namespace
}  // namespace ui_test
