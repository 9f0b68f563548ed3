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

AString Spaces(int32_t levels) { return AString(std::string(static_cast<size_t>(levels) * 2, ' ')); }

}  // namespace

TextBuffer::TextBuffer() : storage(static_cast<size_t>(TEXT_BUFFER_STEP) + 1, '\0') {}

void TextBuffer::AppendLine(const AString& line) {
    const int32_t length = line.Length();
    const int32_t needed = position + length + LINE_SPARE;
    if (needed > capacity) {
        capacity += std::max(needed - capacity, TEXT_BUFFER_STEP);
        storage.resize(static_cast<size_t>(capacity) + 1, '\0');
    }
    std::memcpy(storage.data() + position, line.Text(), static_cast<size_t>(length));
    position += length;
    storage[static_cast<size_t>(position)] = '\n';
    ++position;
    storage[static_cast<size_t>(position)] = '\0';
}

void TextBuffer::WriteWrapped(const AString& paragraph) {
    const int32_t levels = std::min(indent, MAX_WRAP_INDENT);
    // The first line carries the paragraph's indentation, every continuation line
    // one level more; the width counts the indentation.
    AString line = Spaces(levels) + paragraph;
    std::unique_ptr<AString> rest(line.BreakAt(WRAP_WIDTH));
    AppendLine(line);
    const AString continuation = Spaces(levels + 1);
    while (rest) {
        line = continuation + *rest;
        rest.reset(line.BreakAt(WRAP_WIDTH));
        AppendLine(line);
    }
}
