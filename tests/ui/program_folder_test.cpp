// Where the program keeps its set-up, and the file named on its command line.

#include "main_form_driver.h"
#include "shell_battle.h"
#include "ui_harness.h"

#include "model/unit.h"
#include "setup/main_doc.h"
#include "ui/app.h"
#include "ui/main_frame.h"
#include "ui/main_form_template.h"
#include "ui/resource_ids.h"

#include <wx/msgdlg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace ui_test {
namespace {

// Points XDG_DATA_HOME into the test's own folder, so the per-user folder lies under programDir
// and the tests leave the real one alone.
class ProgramFolder : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The old value is copied at once, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome = old;
        setenv("XDG_DATA_HOME", (programDir + "data").c_str(), 1);
    }
    void TearDown() override
    {
        // The variable is put back only after the base has torn down, so anything written through
        // it until then still goes to the test's folder.
        ShellTest::TearDown();
        if (oldDataHome)
            setenv("XDG_DATA_HOME", oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
    std::string UserFolder() const { return programDir + "data/tbattlesim/"; }

    // Empty means the variable was not set, which differs from set to an empty string; TearDown
    // unsets it in the first case and restores it in the second.
    std::optional<std::string> oldDataHome;
};

// Binary mode keeps line ends such as "\r\n" exactly as given. The temporary stream closes at the
// end of the statement, so the file is complete on return.
void WriteFile(const std::string& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// Returns the raw bytes, or an empty string when the file cannot be opened.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An installed program's folder cannot be written; the set-up must still outlive the
// program. (A folder that does not exist stands for it: root may write any other.)
TEST_F(ProgramFolder, ReadOnlyProgramFolderKeepsTheSetUpInThePerUserFolder)
{
    wxGetApp().SetProgramPath(programDir + "locked/tbattlesim");
    EXPECT_EQ(wxGetApp().ProgramDir(), programDir + "locked/");
    EXPECT_EQ(wxGetApp().DataDir(), UserFolder());
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder())) << "made when needed";

    Restart();
    ASSERT_TRUE(wxGetApp().OpenNamedFile(SourceFile("examples/mage-duel.btl")));
    const std::vector<std::string> attackers = Entries(IDC_ATTACKER_LIST);
    ASSERT_FALSE(attackers.empty());
    // This restart closes the program, which saves the set-up, and starts it again, which reads it
    // back. The list must then equal the one taken before.
    Restart();
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), attackers) << "read back at the next start";
    EXPECT_EQ(ReadFile(UserFolder() + "tbs.dat"), ReadFile(SourceFile("examples/mage-duel.btl")));

    RunBattle();
    EXPECT_TRUE(std::filesystem::exists(UserFolder() + "battle.txt"));
    // Neither saving nor the battle may create the missing program folder along the way.
    EXPECT_FALSE(std::filesystem::exists(programDir + "locked"));
}

TEST_F(ProgramFolder, WritableProgramFolderKeepsItsPriority)
{
    // XDG_DATA_HOME is set here as well, yet the per-user folder is neither chosen nor created
    // while the program folder will do.
    EXPECT_EQ(wxGetApp().DataDir(), programDir);
    ASSERT_TRUE(wxGetApp().OpenNamedFile(SourceFile("examples/mage-duel.btl")));
    Restart();
    EXPECT_TRUE(std::filesystem::exists(programDir + "tbs.dat"));
    EXPECT_FALSE(std::filesystem::exists(UserFolder()));
}

TEST_F(ProgramFolder, SetUpThatCannotBeWrittenAtExitIsReportedOnce)
{
    ASSERT_TRUE(wxGetApp().OpenNamedFile(SourceFile("examples/mage-duel.btl")));
    // Nothing, root included, can put a file where a folder stands.
    std::filesystem::create_directory(programDir + "tbs.dat");
    // The catcher must exist before the window closes, since the failed save is reported during
    // closing.
    DialogCatcher catcher;
    CloseWindow();
    ASSERT_EQ(catcher.seen.size(), 1u);
    EXPECT_EQ(catcher.seen[0].caption, "Error");
    EXPECT_EQ(catcher.seen[0].message,
              "The battle set-up could not be saved to:\n" + programDir + "tbs.dat\nIs a directory");
    EXPECT_EQ(catcher.seen[0].icon, wxICON_ERROR);
}

TEST_F(ProgramFolder, FileNamedOnTheCommandLineOpensAsTheFileMenuDoes)
{
    // A battle file replaces the whole set-up; a unit file only the design unit.
    ASSERT_TRUE(wxGetApp().OpenNamedFile(SourceFile("examples/mage-duel.btl")));
    EXPECT_FALSE(Entries(IDC_ATTACKER_LIST).empty());
    EXPECT_FALSE(Entries(IDC_DEFENDER_LIST).empty());
    EXPECT_TRUE(Doc().AutosaveArmed());
    const std::vector<std::string> armies = Entries(IDC_ATTACKER_LIST);

    // The description is taken before the design unit is cleared, so the later match can only come
    // from the file. The upper-case ".UNT" also shows that the kind of file is recognised whatever
    // the case of its extension.
    const std::vector<std::string> design = Entries(IDC_DESCRIPTION);
    ASSERT_TRUE(Doc().SaveUnitFile(programDir + "design.UNT"));
    Doc().DesignUnit()->Clear();
    ASSERT_TRUE(wxGetApp().OpenNamedFile(programDir + "design.UNT"));
    EXPECT_EQ(Entries(IDC_DESCRIPTION), design);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), armies) << "the armies stay";
}

TEST_F(ProgramFolder, BadFileNamedOnTheCommandLineIsRefusedWithLoadError)
{
    ASSERT_TRUE(wxGetApp().OpenNamedFile(SourceFile("examples/mage-duel.btl")));
    const std::vector<std::string> armies = Entries(IDC_ATTACKER_LIST);
    // The two files fail at different stages: this one is refused for its format, while the unit
    // file has a heading that is accepted and then ends before its numbers.
    WriteFile(programDir + "bad.btl", "not a battle\n");
    WriteFile(programDir + "bad.unt", "TBS Unit v1.1\r\n");
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {programDir + "bad.btl", "Incorrect Battle File Format:\n" + programDir + "bad.btl"},
        {programDir + "bad.unt", "Damaged Unit File:\n" + programDir +
                                     "bad.unt\nThe file ends early or holds something other than a number where "
                                     "a number belongs, in the unit."},
        {programDir + "missing.btl", "Cannot Open File:\n" + programDir + "missing.btl\nNo such file or directory"},
        {programDir, "Cannot Open File:\n" + programDir + "\nIs a directory"},
    };
    for (const Case& c : cases) {
        // A fresh catcher for each case, so the count of one covers this file's message alone.
        DialogCatcher catcher;
        EXPECT_FALSE(wxGetApp().OpenNamedFile(c.path)) << c.path;
        ASSERT_EQ(catcher.seen.size(), 1u) << c.path;
        EXPECT_EQ(catcher.seen[0].caption, "Load Error");
        EXPECT_EQ(catcher.seen[0].message, c.message);
        EXPECT_EQ(Entries(IDC_ATTACKER_LIST), armies) << "the set-up on screen stays: " << c.path;
    }
}

}  // namespace
}  // namespace ui_test
