/*
 * Checks the path rules from tables of inputs and expected strings, and asks the real disk where a
 * string alone cannot decide. The data folder comes out of several steps: the directory of the
 * executable, whether that folder can be written or belongs to an installed copy, the per-user
 * folder, and a choice among these facts. Each step is called on its own with its inputs passed as
 * arguments, so the choice can be tested without changing permissions or the environment.
 */
#include "ui/path_chooser.h"
#include "ui/program_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(ProgramDir, DirectoryPartOfThePath)
{
    struct Case {
        const char* path;
        const char* dir;
    };
    // Either kind of slash, or a drive's colon, ends the directory part and stays in it. A bare
    // name gives an empty string rather than "./".
    const Case cases[] = {
        {"/usr/bin/tbattlesim", "/usr/bin/"},
        {"/home/a b/tbs/tbattlesim", "/home/a b/tbs/"},  // blanks stay
        {"C:\\Program Files\\TBS\\tbs.exe", "C:\\Program Files\\TBS\\"},
        {"C:tbs.exe", "C:"},
        {"tbattlesim", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(DirectoryOf(c.path), c.dir) << c.path;
}

// Started from the PATH the command line says only "tbattlesim"; the folder comes from
// the running file itself.
TEST(ProgramDir, TheExecutableIsFoundWhateverTheCommandLineSays)
{
    // The argument carries no directory, so an absolute result can only come from the running
    // process, which here is the test program "ui_tests".
    const std::string path = ExecutablePath("tbattlesim");
    EXPECT_TRUE(std::filesystem::path(path).is_absolute()) << path;
    EXPECT_EQ(std::filesystem::path(path).filename(), "ui_tests");
    EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

TEST(DataDir, TheProgramFolderWhileItCanBeWrittenElseThePerUserFolder)
{
    struct Case {
        const char* name;
        bool writable;
        bool installed;
        const char* userDir;
        const char* chosen;
    };
    // Being installed outweighs being writable, as the root row shows. An empty per-user folder
    // leaves only the program folder, even when that cannot be written.
    const Case cases[] = {
        {"build folder",             true,  false, "/home/p/.local/share/tbattlesim/", "/prog/"},
        {"read-only folder",         false, false, "/home/p/.local/share/tbattlesim/", "/home/p/.local/share/tbattlesim/"},
        {"installed, root may write", true, true,  "/root/.local/share/tbattlesim/",   "/root/.local/share/tbattlesim/"},
        {"installed, read-only",     false, true,  "/home/p/.local/share/tbattlesim/", "/home/p/.local/share/tbattlesim/"},
        {"no home known",            false, true,  "",                                 "/prog/"},
    };
    for (const Case& c : cases) {
        const DataDirFacts facts{"/prog/", c.writable, c.installed, c.userDir};
        EXPECT_EQ(ChooseDataDir(facts), c.chosen) << c.name;
    }
}

TEST(DataDir, PerUserFolderFollowsTheBaseDirectoryRules)
{
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* dir;
    };
    const Case cases[] = {
        {"/data/p", "/home/p", "/data/p/tbattlesim/"},
        {nullptr, "/home/p", "/home/p/.local/share/tbattlesim/"},
        {"", "/home/p", "/home/p/.local/share/tbattlesim/"},
        {"relative/data", "/home/p", "/home/p/.local/share/tbattlesim/"},  // must be absolute
        {nullptr, nullptr, ""},
        {nullptr, "not/absolute", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UserDataDir(c.xdgDataHome, c.home), c.dir)
            << (c.xdgDataHome ? c.xdgDataHome : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(DataDir, FolderFactsComeFromTheDisk)
{
    // mkdtemp replaces the six X's in place, so it needs a string it can modify, and `made` then
    // holds the real name.
    std::string made = (std::filesystem::temp_directory_path() / "tbs-prefix-XXXXXX").string();
    ASSERT_NE(mkdtemp(made.data()), nullptr);
    const std::filesystem::path root = made;
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "share/applications");
    const std::string bin = (root / "bin").string() + "/";
    EXPECT_TRUE(CanWriteIn(bin));
    EXPECT_FALSE(CanWriteIn(bin + "missing/"));
    EXPECT_FALSE(IsInstalledCopy(bin));  // no desktop entry yet
    std::ofstream(root / "share/applications/tbattlesim.desktop") << "[Desktop Entry]\n";
    EXPECT_TRUE(IsInstalledCopy(bin));
    // The desktop entry can be reached from "share/" through its parent too, so only the folder's
    // own name rules it out.
    EXPECT_FALSE(IsInstalledCopy((root / "share").string() + "/"));  // not a bin folder
    EXPECT_FALSE(IsInstalledCopy(""));
    std::filesystem::remove_all(root);
}

TEST(FileDialogs, AllFilesMatchesNamesWithoutDot)
{
    // Only the pattern after the bar changes. The label keeps its "*.*", and the "*.btl" filter
    // stays as it was.
    EXPECT_EQ(PlatformFilters("Battle Files (*.btl)|*.btl|All Files (*.*)|*.*"),
              "Battle Files (*.btl)|*.btl|All Files (*.*)|*");
}

TEST(FileDialogs, DefaultExtensionOnlyForNamesWithoutOne)
{
    struct Case {
        const char* path;
        const char* result;
    };
    const Case cases[] = {
        {"/tmp/army", "/tmp/army.btl"},
        {"/tmp/army.txt", "/tmp/army.txt"},
        {"/tmp/v1.2/army", "/tmp/v1.2/army.btl"},  // a dot in a directory is no extension
        {"army", "army.btl"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, "btl"), c.result) << c.path;
}

}  // namespace
