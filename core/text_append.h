#pragma once

#include <cstdint>
#include <string_view>

#include "core/astring.h"
#include "core/text_out.h"

// Writing text straight onto the end of a TextOut, piece by piece: the battle text and
// the lines it is made of are written this way, so that a line costs no temporary string
// per piece.

/// Appends the decimal text of the number ("-5", "0", "42"), as AString(number) writes it.
inline void AppendText(TextOut& out, int64_t number) { out.Append(number); }
inline void AppendText(TextOut& out, int32_t number) { out.Append(int64_t{number}); }
/// Appends the characters (nullptr appends nothing).
inline void AppendText(TextOut& out, const char* text) {
    if (text) out.Append(std::string_view(text));
}
inline void AppendText(TextOut& out, std::string_view text) { out.Append(text); }
inline void AppendText(TextOut& out, const AString& text) {
    out.Append(std::string_view(text.Text(), static_cast<size_t>(text.Length())));
}
