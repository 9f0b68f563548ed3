#include "core/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Deviation: the game wraps at any depth, but from 28 levels on a continuation
// line's indentation reaches the columns where a word break is sought, the break
// lands inside the indentation and a long word is never written, so the paragraph
// never ends. Deeper levels wrap as this one; reports stay far shallower.
constexpr int32_t MAX_WRAP_INDENT = 27;

// Bytes kept free behind a line: its LF and the terminating zero byte.
constexpr int32_t LINE_SPARE = 10;

/// Where a line of `spaces` spaces followed by `rest` is split at `width`, as
/// AString::BreakAt splits it: the length of the line kept, and where the remainder
/// starts (behind the space dropped at a word break), both counted in the whole line.
struct Break {
    int32_t kept;
    int32_t restStart;
};

Break BreakLine(int32_t spaces, std::string_view rest, int32_t width) {
    const int32_t length = spaces + static_cast<int32_t>(rest.size());
    if (length <= width) return {length, length};
    // A word break among the last 15 columns, else a cut at the width: the columns are
    // looked at from the width down, first those of the text, then the indentation, all
    // spaces, of which the last is the break.
    const int32_t lowest = width >= 14 ? width - 14 : 0;
    for (int32_t p = width; p >= std::max(lowest, spaces); --p)
        if (rest[static_cast<size_t>(p - spaces)] == ' ') return {p, p + 1};
    if (spaces > lowest) {
        const int32_t p = std::min(width, spaces - 1);
        return {p, p + 1};
    }
    return {width, width};
}

}  // namespace

void TextBuffer::TakeStorage() {
    // Only the text and its zero byte are copied; the bytes behind them are written
    // before they are read.
    std::unique_ptr<char[]> taken = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity) + 1);
    std::memcpy(taken.get(), Text(), static_cast<size_t>(position) + 1);
    storage = std::move(taken);
}

bool TextBuffer::MakeRoom(int64_t needed) {
    if (needed <= capacity) {
        if (!storage) TakeStorage();
        return true;
    }
    // Deviation: the text is counted in 32 bits; lines that would take it past that are
    // left out rather than written over the end of the storage.
    if (needed >= INT32_MAX) return false;
    const int64_t grown = std::max<int64_t>(needed, int64_t{capacity} + TEXT_BUFFER_STEP);
    capacity = static_cast<int32_t>(std::min<int64_t>(grown, INT32_MAX - 1));
    TakeStorage();
    return true;
}

void TextBuffer::AppendLine(int32_t spaces, std::string_view text) {
    const int32_t length = spaces + static_cast<int32_t>(text.size());
    if (!MakeRoom(int64_t{position} + length + LINE_SPARE)) return;
    char* out = storage.get() + position;
    // Mostly none or the two of a continuation line.
    if (spaces == 2)
        std::memcpy(out, "  ", 2);
    else if (spaces > 0)
        std::memset(out, ' ', static_cast<size_t>(spaces));
    std::memcpy(out + spaces, text.data(), text.size());
    position += length;
    storage[static_cast<size_t>(position)] = '\n';
    ++position;
    storage[static_cast<size_t>(position)] = '\0';
}

void TextBuffer::Reserve(int64_t bytes) {
    const int64_t needed = position + std::max<int64_t>(bytes, 0) + LINE_SPARE;
    // The text is counted in 32 bits; a larger reservation is left to the growth line by line.
    if (needed <= capacity || needed >= INT32_MAX) return;
    capacity = static_cast<int32_t>(needed);
    TakeStorage();
}

void TextBuffer::WriteLines(std::string_view lines) {
    if (lines.empty()) return;
    if (!MakeRoom(position + static_cast<int64_t>(lines.size()) + LINE_SPARE)) return;
    std::memcpy(storage.get() + position, lines.data(), lines.size());
    position += static_cast<int32_t>(lines.size());
    storage[static_cast<size_t>(position)] = '\0';
}

void TextBuffer::WriteWrapped(const AString& paragraph) {
    WriteWrapped(std::string_view(paragraph.Text(), static_cast<size_t>(paragraph.Length())));
}

void TextBuffer::WriteWrapped(std::string_view paragraph) {
    const int32_t levels = std::min(indent, MAX_WRAP_INDENT);
    // The first line carries the paragraph's indentation, every continuation line
    // one level more; the width counts the indentation. Each line is split where
    // AString::BreakAt would split the indentation and the rest of the text, but the
    // rest is never copied: one pass over the paragraph, however long it is.
    std::string_view rest = paragraph;
    int32_t spaces = levels * 2;
    for (;;) {
        const Break cut = BreakLine(spaces, rest, WRAP_WIDTH);
        const int32_t length = spaces + static_cast<int32_t>(rest.size());
        // A break inside the indentation keeps only part of it.
        const int32_t keptSpaces = std::min(spaces, cut.kept);
        AppendLine(keptSpaces, rest.substr(0, static_cast<size_t>(cut.kept - keptSpaces)));
        if (cut.kept == length) break;  // no break: the paragraph is written
        // What follows the break: any indentation left behind it, then the text.
        const int32_t skipSpaces = std::min(spaces, cut.restStart);
        const int32_t leftSpaces = spaces - skipSpaces;
        rest = rest.substr(static_cast<size_t>(cut.restStart - skipSpaces));
        spaces = (levels + 1) * 2 + leftSpaces;
    }
}
