#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/astring.h"

// Writing text straight onto the end of a std::string, piece by piece: the battle text
// and the lines it is made of are written this way, so that a line costs no temporary
// string per piece.

/// Appends the decimal text of the number ("-5", "0", "42"), as AString(number) writes it.
inline void AppendText(std::string& out, int64_t number) {
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end.ptr);
}
inline void AppendText(std::string& out, int32_t number) { AppendText(out, static_cast<int64_t>(number)); }
/// Appends the characters (nullptr appends nothing).
inline void AppendText(std::string& out, const char* text) {
    if (text) out.append(text);
}
inline void AppendText(std::string& out, std::string_view text) { out.append(text); }
inline void AppendText(std::string& out, const AString& text) {
    out.append(text.Text(), static_cast<size_t>(text.Length()));
}
