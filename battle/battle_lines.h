#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text_out.h"

// The lines of a battle's text, one after the other in one block of characters, each
// followed by an LF, with where each line ends: a battle writes a line for every unit,
// round, spell and loss, and once the block has grown a line costs no allocation of its
// own. The report copies runs of lines that need no wrapping straight out of the block.
// A line may be empty; it may even hold an LF of its own (a unit's description read from
// a file), which is why the ends are kept.
class BattleLines {
public:
    /// The characters of every line so far; what is appended to them becomes the next
    /// line when EndLine is called.
    TextOut& Open() { return text; }
    /// Ends the line appended since the last line ended.
    void EndLine() {
        ends.push_back(text.Size());
        text.Append('\n');
    }

    /// Number of lines, at least 0.
    int32_t Count() const { return static_cast<int32_t>(ends.size()); }
    /// Line i (0 <= i < Count()) without its LF, valid until the next line is written.
    std::string_view operator[](int32_t i) const {
        const size_t begin = Begin(i);
        return text.View().substr(begin, ends[static_cast<size_t>(i)] - begin);
    }
    /// Lines first to last - 1 (0 <= first <= last <= Count()), each followed by its LF.
    std::string_view Run(int32_t first, int32_t last) const {
        const size_t begin = Begin(first);
        return text.View().substr(begin, Begin(last) - begin);
    }
    /// The first line from line first on (0 <= first <= Count()) that is longer than width
    /// characters, or Count() when none is; found from the line ends alone.
    int32_t NextLonger(int32_t first, size_t width) const {
        size_t begin = Begin(first);
        for (size_t i = static_cast<size_t>(first); i < ends.size(); ++i) {
            if (ends[i] - begin > width) return static_cast<int32_t>(i);
            begin = ends[i] + 1;
        }
        return Count();
    }
    /// Number of characters of all lines, their LFs included.
    size_t Bytes() const { return text.Size(); }

    /// Forgets every line, keeping the room taken so far for the next lines.
    void Clear() {
        text.Clear();
        ends.clear();
    }
    /// The bytes of room taken for characters and line ends.
    size_t RoomBytes() const { return text.Capacity() + ends.capacity() * sizeof(size_t); }
    /// Lets go of the room as well.
    void Free() {
        text.Free();
        std::vector<size_t>().swap(ends);
    }

private:
    /// Where line i starts: behind the LF of the line before (i == Count(): the end).
    size_t Begin(int32_t i) const { return i == 0 ? 0 : ends[static_cast<size_t>(i) - 1] + 1; }

    TextOut text;              // every line, each followed by an LF
    std::vector<size_t> ends;  // ends[i]: offset in text of line i's LF
};
