/*
 * Feeds report texts to a document and compares the regions it holds afterwards, written out as
 * one string. The table tests go through Parsed, which hands the text straight to a new document;
 * the import tests write a file and call ImportReport, where a refusal must leave the previous
 * report standing. Running out of memory is tried in a forked child, which passes its verdict back
 * as its exit code.
 */
#include "tests/setup/setup_support.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// Turn reports: region entries become regions; unit and building entries are only
// checked for their shape, and a broken entry ends the import quietly.

namespace {

/// The regions found, one "name | terrain x y level" per region, joined by " // ".
std::string Regions(const CMainDoc& doc) {
    std::string all;
    // The document has no list at all when no region was found, so this case is kept apart from an
    // empty string.
    if (!doc.ReportRegions()) return "(none)";
    for (const AListElem* e = doc.ReportRegions()->Head(); e; e = AList::NextOf(e)) {
        const auto* r = static_cast<const ARegion*>(e);
        all += (all.empty() ? "" : " // ") + std::string(TextOf(r->name.get())) + " | " + std::to_string(r->terrain) +
               " " + std::to_string(r->x) + " " + std::to_string(r->y) + " " + std::to_string(r->level);
    }
    return all;
}

// A new document for each text, so no region of an earlier one can show up. The size is passed
// along, so a zero byte inside the text reaches the parser.
std::string Parsed(const std::string& text) {
    CMainDoc doc;
    doc.ParseReport(text.data(), text.size());
    return Regions(doc);
}

}  // namespace

TEST(ReportImportTest, RegionEntries) {
    struct Case {
        const char* name;
        const char* text;
        const char* regions;
    };
    // The numbers after the bar are terrain, x, y and level: no level name gives 1, nexus 0,
    // underworld 2. A region's name ends before the first comma after the coordinates, or before
    // the second when "contains" follows the first; without that comma it runs to the end of the
    // entry, period included. A wrapped line is joined by one space in place of its line end and
    // indentation. Only a period directly before the line end closes an entry, so "Aber. " with a
    // trailing space runs on into "More".
    const Case cases[] = {
        {"town region", "plain (12,34) in Aber, contains Tor [city], 5000 peasants (humans), $10000.\n",
         "plain (12,34) in Aber, contains Tor [city] | 1 12 34 1"},
        {"underworld", "cavern (3,4,underworld) in Deep, 300 peasants.\n", "cavern (3,4,underworld) in Deep | 8 3 4 2"},
        {"nexus level", "forest (5,6,nexus) in Heart, 10 peasants.\n", "forest (5,6,nexus) in Heart | 2 5 6 0"},
        {"no comma after the coordinates", "desert (7,8) in Sand.\n", "desert (7,8) in Sand. | 6 7 8 1"},
        {"contains without a second comma", "swamp (1,1) in Fen, contains Hut [village].\n",
         "swamp (1,1) in Fen, contains Hut [village]. | 4 1 1 1"},
        {"wrapped entry", "plain (1,2) in\n    Aber.\n", "plain (1,2) in Aber. | 1 1 2 1"},
        {"wrapped with CR LF", "plain (1,2) in\r\n    Aber, 5 peasants.\r\n", "plain (1,2) in Aber | 1 1 2 1"},
        {"period and space at a line end", "plain (1,2) in Aber. \n  More, words.\n",
         "plain (1,2) in Aber.  More | 1 1 2 1"},
        {"no digits", "tundra (,) in Ice.\n", "tundra (,) in Ice. | 7 0 0 1"},
        {"capital terrain is no region", "Plain (1,2) in Aber.\n", "(none)"},
        {"first terrain in table order", "underforest (1,2,underworld) x.\n",
         "underforest (1,2,underworld) x. | 9 1 2 2"},
        {"two regions and other text", "Events during turn:\nSomething.\n\nocean (0,0) in Deepwater.\nmountain (9,9) in Peak.\n",
         "ocean (0,0) in Deepwater. | 0 0 0 1 // mountain (9,9) in Peak. | 3 9 9 1"},
        {"units and buildings of the right shape", "plain (1,1) in A.\n* Bob (12), foot.\n- Al (3), x.\n+ Keep [1] : Tower.\nplain (2,2) in B.\n",
         "plain (1,1) in A. | 1 1 1 1 // plain (2,2) in B. | 1 2 2 1"},
        {"huge coordinates stop at the largest number", "plain (99999999999,1) in A.\n",
         "plain (99999999999,1) in A. | 1 2147483647 1 1"},
        {"empty text", "", "(none)"},
        {"only white space", " \r\n\t\n", "(none)"},
        {"last entry without a line end", "plain (4,5) in Z.", "plain (4,5) in Z. | 1 4 5 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parsed(c.text), c.regions) << c.name;
}

TEST(ReportImportTest, BadEntryEndsTheImportWithTheRegionsBeforeIt) {
    struct Case {
        const char* name;
        const char* bad;
    };
    // Each entry lacks one part that its kind needs. Compare "* Bob (12), foot." in the table
    // above, which passes because of its comma.
    const Case cases[] = {
        {"unit without a comma", "* Bob (123) fights.\n"},
        {"other unit without a comma", "- Bob (123) fights.\n"},
        {"building without its colon", "+ Keep [1] Tower.\n"},
        {"unknown level", "forest (5,6,moon) in Nowhere.\n"},
        {"no coordinates", "forest near Aber.\n"},
        {"no comma between coordinates", "forest (5) in Aber.\n"},
        {"level without its bracket", "forest (5,6,nexus in Aber.\n"},
        {"bare unit mark", "* \n"},
    };
    // A good region stands on either side of the bad entry. The second one must be missing, which
    // tells an ended import from one that merely skips the entry.
    for (const Case& c : cases)
        EXPECT_EQ(Parsed(std::string("plain (1,1) in A.\n") + c.bad + "plain (2,2) in B.\n"), "plain (1,1) in A. | 1 1 1 1")
            << c.name;
}

TEST(ReportImportTest, StartsAfterTheUnclaimedSilverLine) {
    // The region behind the silver amount shares its line and is dropped with it; reading resumes
    // on the next line.
    const std::string report =
        "plain (1,1) in Before.\nUnclaimed silver: 0. plain (2,2) on the same line.\n"
        "plain (3,3) in After.\n";
    EXPECT_EQ(Parsed(report), "plain (3,3) in After. | 1 3 3 1");
    // Without a line end after it, nothing is left to read.
    EXPECT_EQ(Parsed("plain (1,1) in A.\nUnclaimed silver: 100"), "(none)");
}

TEST(ReportImportTest, TextEndsAtItsFirstZeroByte) {
    // The length is given because a plain conversion from the literal would stop at the zero byte.
    // It counts 18 + 1 + 18 characters and the literal's own closing zero, 38 in all.
    const std::string text("plain (1,1) in A.\n\0plain (2,2) in B.\n", 38);
    EXPECT_EQ(Parsed(text), "plain (1,1) in A. | 1 1 1 1");
}

TEST(ReportImportTest, ImportKeepsTheTextAndReplacesTheLastReport) {
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    const std::string path = dir.File("report.txt");
    const std::string report = "Unclaimed silver: 5.\r\nplain (1,2) in Aber, 40 peasants.\r\n";
    WriteBytes(path, report);
    ASSERT_TRUE(doc.ImportReport(path));
    // The text is kept byte for byte, CR LF included, although the parser joins and cuts the
    // entries.
    EXPECT_EQ(std::string(doc.ReportText()), report);
    EXPECT_EQ(Regions(doc), "plain (1,2) in Aber | 1 1 2 1");

    EXPECT_FALSE(doc.ImportReport(dir.File("missing.txt")));  // the last report stays
    // A directory is refused just like a missing file.
    EXPECT_FALSE(doc.ImportReport(dir.path.string()));
    EXPECT_EQ(Regions(doc), "plain (1,2) in Aber | 1 1 2 1");

    // An empty file is a successful import: it replaces the last report, leaving an empty text and
    // no region list. The text is null only once the report is freed.
    WriteBytes(path, "");
    ASSERT_TRUE(doc.ImportReport(path));
    EXPECT_EQ(doc.ReportRegions(), nullptr);
    ASSERT_NE(doc.ReportText(), nullptr);
    EXPECT_EQ(std::string(doc.ReportText()), "");
    doc.FreeReport();
    EXPECT_EQ(doc.ReportText(), nullptr);
    // The two refused imports above are told by the return value alone, without a message.
    EXPECT_TRUE(messages.texts.empty());
}

TEST(ReportImportTest, OnlyRegularFilesUpToTheLimitAreRead) {
    // A FIFO would never end (nor even open without a writer), a device of zero bytes
    // would fill memory, a file beyond the limit is no report: each is refused as a file
    // that cannot be opened, and the last report stays.
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    WriteBytes(dir.File("report.txt"), "plain (1,2) in Aber, 40 peasants.\r\n");
    ASSERT_TRUE(doc.ImportReport(dir.File("report.txt")));
    ASSERT_EQ(::mkfifo(dir.File("fifo.txt").c_str(), 0644), 0);
    // Sparse: no disk is used for the zero bytes.
    WriteBytes(dir.File("huge.txt"), "");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(dir.File("huge.txt"), static_cast<std::uintmax_t>(MAX_REPORT_BYTES) + 1);
    for (const std::string& path : {dir.File("fifo.txt"), std::string("/dev/zero"), dir.File("huge.txt")}) {
        EXPECT_FALSE(doc.ImportReport(path)) << path;
        // Checked after every path, so a refusal that cleared the report is pinned to the file
        // that caused it.
        EXPECT_EQ(Regions(doc), "plain (1,2) in Aber | 1 1 2 1") << path;
    }
    EXPECT_TRUE(messages.texts.empty());
}

// The sanitizers reserve far more address space than the limit leaves.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(ReportImportTest, NoMemoryForTheReportIsToldAndChangesNothing) {
    // A child process under an address-space limit reads a report larger than what is left.
    ScratchDir dir;
    const std::string path = dir.File("big.txt");
    WriteBytes(path, "");
    // 200 MiB against the 64 MiB limit below, so the text cannot fit whatever the child already
    // uses. The file is sparse and takes hardly any disk space.
    std::filesystem::resize_file(path, 200u << 20);
    // Forked because the lowered limits would stay with the whole test process.
    const pid_t pid = ::fork();
    if (pid == 0) {
        CapturedMessages messages;
        CMainDoc doc;
        const rlimit limit{64u << 20, 64u << 20};
        // Starts as true so that a limit that could not be set makes the child fail instead of
        // passing untested.
        bool imported = true;
        if (::setrlimit(RLIMIT_DATA, &limit) == 0 && ::setrlimit(RLIMIT_AS, &limit) == 0)
            imported = doc.ImportReport(path);
        // The count is checked first, so the first title is read only when there is one.
        const bool told = messages.titles.size() == 1 && messages.titles[0] == "Load Error" &&
                          messages.texts[0] == "Not enough memory to read the report:\r\n" + path;
        ::_exit(!imported && told && doc.ReportText() == nullptr ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // The raw status is printed on failure, so a child killed by a signal can be told from one
    // that exited with 1.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif
