#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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
    std::string& Open() { return text; }
    /// Ends the line appended since the last line ended.
    void EndLine() {
        ends.push_back(text.size());
        text += '\n';
    }

    /// Number of lines, at least 0.
    int32_t Count() const { return static_cast<int32_t>(ends.size()); }
    /// Line i (0 <= i < Count()) without its LF, valid until the next line is written.
    std::string_view operator[](int32_t i) const {
        const size_t begin = Begin(i);
        return std::string_view(text).substr(begin, ends[static_cast<size_t>(i)] - begin);
    }
    /// Lines first to last - 1 (0 <= first <= last <= Count()), each followed by its LF.
    std::string_view Run(int32_t first, int32_t last) const {
        const size_t begin = Begin(first);
        return std::string_view(text).substr(begin, Begin(last) - begin);
    }
    /// Number of characters of all lines, their LFs included.
    size_t Bytes() const { return text.size(); }

    /// Forgets every line, keeping the room taken so far for the next lines.
    void Clear() {
        text.clear();
        ends.clear();
    }
    /// The bytes of room taken for characters and line ends, beyond the characters an
    /// empty std::string holds in place.
    size_t RoomBytes() const {
        return text.capacity() - std::string().capacity() + ends.capacity() * sizeof(size_t);
    }
    /// Lets go of the room as well.
    void Free() {
        std::string().swap(text);
        std::vector<size_t>().swap(ends);
    }

private:
    /// Where line i starts: behind the LF of the line before (i == Count(): the end).
    size_t Begin(int32_t i) const { return i == 0 ? 0 : ends[static_cast<size_t>(i) - 1] + 1; }

    std::string text;          // every line, each followed by an LF
    std::vector<size_t> ends;  // ends[i]: offset in text of line i's LF
};
