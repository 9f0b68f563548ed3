#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Longest entry read: a unit line of every item and skill of the tables with the longest
// name and description is a few kilobytes. A longer entry (a line of megabytes) is read
// from its first characters only, as if it ended there.
constexpr std::size_t MAX_ENTRY_LENGTH = 65536;

// One entry of a report: a line that is not blank, with the lines after it that are
// indented deeper (the game and this program wrap an entry so), joined again into one
// line. The units inside a building stand deeper than the building's line as well, so a
// line under a building entry that begins with "* " or "- " starts the next entry.
struct ReportEntry {
    std::size_t indent = 0;  // spaces and tabs before the first line's text
    std::string text;        // the joined text, without the first line's indentation
};

// Walks the entries of a text in order. Each character is looked at a bounded number of
// times, and an entry never holds more than MAX_ENTRY_LENGTH characters.
class ReportEntries {
public:
    explicit ReportEntries(std::string_view text) : text(text) {}

    /// Fills the next entry; false at the end of the text.
    bool Next(ReportEntry& entry);

private:
    /// The line at pos without its line end (CR LF, LF or CR); pos moves past the line end.
    std::string_view TakeLine();
    /// The line at pos without moving.
    std::string_view PeekLine() const;

    std::string_view text;
    std::size_t pos = 0;
};
