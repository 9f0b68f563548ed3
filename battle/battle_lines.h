#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The lines of a battle's text, one after the other in one block of characters, with
// where each line ends: a battle writes a line for every unit, round, spell and loss,
// and once the block has grown a line costs no allocation of its own. A line holds no
// line end; it may be empty.
class BattleLines {
public:
    /// The characters of every line so far; what is appended to them becomes the next
    /// line when EndLine is called.
    std::string& Open() { return text; }
    /// Ends the line appended since the last line ended.
    void EndLine() { ends.push_back(text.size()); }

    /// Number of characters of all lines, line ends not counted.
    size_t Bytes() const { return text.size(); }
    /// Number of lines, at least 0.
    int32_t Count() const { return static_cast<int32_t>(ends.size()); }
    /// Line i (0 <= i < Count()), valid until the next line is written.
    std::string_view operator[](int32_t i) const {
        const size_t begin = i == 0 ? 0 : ends[static_cast<size_t>(i) - 1];
        return std::string_view(text).substr(begin, ends[static_cast<size_t>(i)] - begin);
    }

private:
    std::string text;          // every line, with no line ends between them
    std::vector<size_t> ends;  // ends[i]: offset in text behind line i
};
