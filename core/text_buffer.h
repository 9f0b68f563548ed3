#pragma once

#include "core/astring.h"

#include <cstdint>
#include <memory>
#include <string_view>

// Report paragraphs are wrapped at this column, indentation included.
constexpr int32_t WRAP_WIDTH = 70;
// A new buffer holds this many bytes of text, and it never grows by less.
constexpr int32_t TEXT_BUFFER_STEP = 256;

// The growable text into which report paragraphs are composed: the battle text
// and the descriptions of units and buildings. Every line ends with a single LF.
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    /// Raises the indentation by one level (two spaces).
    void Indent() { ++indent; }
    /// Lowers the indentation by one level; it never goes below 0.
    void Outdent() { if (indent > 0) --indent; }
    /// Appends the text as one paragraph wrapped at WRAP_WIDTH; continuation
    /// lines are indented one level deeper than the first.
    void WriteWrapped(const AString& paragraph);
    /// The same for a paragraph of these characters (holding no zero byte).
    void WriteWrapped(std::string_view paragraph);

    /// Appends whole lines as they stand, each already followed by its LF: what
    /// WriteWrapped writes for each of them when none is wider than WRAP_WIDTH and the
    /// indentation is 0.
    void WriteLines(std::string_view lines);
    /// Makes room for that many more bytes of text (at least 0), so that writing them
    /// needs no further growth.
    void Reserve(int64_t bytes);

    /// The whole text so far, zero-terminated; valid until the next write.
    const char* Text() const { return storage ? storage.get() : ""; }
    /// Number of text bytes so far.
    int32_t Length() const { return position; }
    /// Current indentation level, at least 0.
    int32_t Indentation() const { return indent; }
    /// Number of text bytes the storage holds before it must grow.
    int32_t Capacity() const { return capacity; }

private:
    /// Appends a line of `spaces` spaces and the text, then its LF, growing the storage
    /// first when needed.
    void AppendLine(int32_t spaces, std::string_view text);
    /// Grows the storage to hold needed bytes; false when that would pass the 32-bit count.
    bool MakeRoom(int64_t needed);
    /// Moves the text into storage of capacity + 1 bytes.
    void TakeStorage();

    int32_t indent = 0;
    int32_t capacity = TEXT_BUFFER_STEP;
    // capacity + 1 bytes, taken when the first text is written (a buffer may stay empty);
    // the text ends with a zero byte
    std::unique_ptr<char[]> storage;
    int32_t position = 0;       // offset of the terminating zero byte
};
