#include "ui/path_chooser.h"
#include "ui/program_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramDir, FirstTokenOfTheCommandLineGivesTheDirectory)
{
    struct Case {
        const char* name;
        const char* commandLine;
        const char* path;
        const char* dir;
    };
    const Case cases[] = {
        {"quoted, with spaces",     "\"C:\\Program Files\\TBS\\tbs.exe\" -x", "C:\\Program Files\\TBS\\tbs.exe", "C:\\Program Files\\TBS\\"},
        {"unquoted ends at blank",  "/opt/my games/tbattlesim", "/opt/my", "/opt/"},
        {"leading blanks skipped",  "   /usr/bin/tbattlesim file.btl", "/usr/bin/tbattlesim", "/usr/bin/"},
        {"no directory part",       "tbattlesim", "tbattlesim", ""},
        {"drive without directory", "C:tbs.exe", "C:tbs.exe", "C:"},
        {"quote never closed",      "\"/a b/c", "/a b/c", "/a b/"},
        {"empty line",              "", "", ""},
    };
    for (const Case& c : cases) {
        const std::string path = ProgramPathFromCommandLine(c.commandLine);
        EXPECT_EQ(path, c.path) << c.name;
        EXPECT_EQ(DirectoryOf(path), c.dir) << c.name;
    }
}

TEST(ProgramDir, ArgvZeroKeepsItsBlanks)
{
    EXPECT_EQ(DirectoryOf(ProgramPathFromCommandLine(CommandLineOf("/home/a b/tbs/tbattlesim"))), "/home/a b/tbs/");
}

TEST(FileDialogs, AllFilesMatchesNamesWithoutDot)
{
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
