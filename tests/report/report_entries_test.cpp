// A report's lines joined into entries: continuation lines are indented deeper than the
// entry's first line, a building's units start entries of their own.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/report_entries.h"

namespace {

// Each entry is given as its indentation, a colon and its joined text, so one comparison of
// strings checks both.
std::vector<std::string> EntriesOf(const std::string& text) {
    std::vector<std::string> entries;
    ReportEntries reader(text);
    ReportEntry entry;
    while (reader.Next(entry)) entries.push_back(std::to_string(entry.indent) + ":" + entry.text);
    return entries;
}

// A word of 70 letters, cut by the wrapping at the end of the line.
const std::string kLongWord(68, 'w');

struct Case {
    const char* name;
    std::string text;
    // The number is the indentation of the entry's first line; that of its continuation lines does
    // not appear.
    std::vector<std::string> entries;  // "indent:joined text"
};

TEST(ReportEntries, JoinWrappedLinesAsTheWrappingLeftThem) {
    // Only the continuation's own indentation is dropped: of the five spaces before "y." two go
    // and three stay, and with the joining space that makes four. The cut word and the Guard line
    // both fill 70 characters, so the length of a line does not settle whether a space is put
    // back. A period ends a region's entry, though the next line is indented deeper, but not a
    // unit's. Within a building, units at indentation 2 start entries, and their own continuation
    // lines stand at 4.
    const Case cases[] = {
        {"LF line ends", "* A (1), 2 orcs\n  [ORC].\n* B (2).\n", {"0:* A (1), 2 orcs [ORC].", "0:* B (2)."}},
        {"CR LF line ends", "* A (1), 2 orcs\r\n  [ORC].\r\n* B (2).\r\n", {"0:* A (1), 2 orcs [ORC].", "0:* B (2)."}},
        {"CR alone ends a line", "* A (1),\r  2 orcs.\r* B (2).", {"0:* A (1), 2 orcs.", "0:* B (2)."}},
        {"a blank line ends an entry", "* A (1),\n\n  2 orcs.\n", {"0:* A (1),", "2:2 orcs."}},
        {"no line end at the end", "* A (1),\n  2 orcs.", {"0:* A (1), 2 orcs."}},
        {"spaces beyond the continuation's indentation stay", "* A (1); x\n     y.\n", {"0:* A (1); x    y."}},
        {"a unit inside a building continues two levels deeper",
         "+ Keep [1] : Tower; old\n  stones.\n  * A (1), 2\n    orcs [ORC].\n  - B (2).\n* C (3).\n",
         {"0:+ Keep [1] : Tower; old stones.", "2:* A (1), 2 orcs [ORC].", "2:- B (2).", "0:* C (3)."}},
        {"a word cut at the end of a full line is joined without a space",
         "* " + kLongWord + "\n  xyz (1).\n", {"0:* " + kLongWord + "xyz (1)."}},
        {"a full line that broke at a space gets its space back",
         "* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR], 5000 axes\n  [AXE].\n",
         {"0:* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR], 5000 axes [AXE]."}},
        {"tabs count as indentation", "* A (1),\n\t\t2 orcs.\n", {"0:* A (1), 2 orcs."}},
        {"a region's entry ends with its period, as the import has it",
         "plain (1,2) in Aber, contains\n  Tor [city].\n  The weather was clear.\n",
         {"0:plain (1,2) in Aber, contains Tor [city].", "2:The weather was clear."}},
        {"a unit's description may end a line with a period",
         "* A (1); Fine.\n  Very fine.\n", {"0:* A (1); Fine. Very fine."}},
    };
    for (const Case& c : cases) EXPECT_EQ(EntriesOf(c.text), c.entries) << c.name;
}

TEST(ReportEntries, AnEntryHoldsAtMostItsLimit) {
    std::string text = "* Big (1)";
    // Each round adds 19 characters once joined, a comma, a space and 17 more, so the whole entry
    // would come to about 380,000.
    for (int i = 0; i < 20000; ++i) text += ",\n  10 vikings [VIKI]";
    text += ".\n* Next (2).\n";
    const std::vector<std::string> entries = EntriesOf(text);
    // What goes beyond the limit is dropped and does not become a third entry.
    ASSERT_EQ(entries.size(), 2u);
    // The 2 is for the "0:" that EntriesOf puts in front.
    EXPECT_EQ(entries[0].size(), 2 + MAX_ENTRY_LENGTH);
    // The reader must still go through all the lines of the entry it cut short, or the next one
    // would begin in the middle of it.
    EXPECT_EQ(entries[1], "0:* Next (2).");
}

}  // namespace
