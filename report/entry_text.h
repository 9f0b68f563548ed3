#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Small readers for the texts of report entries. Every one takes an untrusted text and
// looks at each character a bounded number of times.
namespace entry_text {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The value of the decimal digits at pos, which is moved past all of them; nothing when
/// there is no digit or the value does not fit 32 bits.
std::optional<int32_t> ReadDigits(std::string_view text, std::size_t& pos);

/// The text without spaces at either end.
std::string_view Trim(std::string_view text);

/// The parts of a list written "a, b, c"; empty parts are left out.
std::vector<std::string_view> SplitList(std::string_view text);

/// The text between the last "[" and the "]" after it, as in "10 swords [SWOR]"; empty
/// when there is no such pair. `after` becomes the position behind the "]".
std::string_view Abbreviation(std::string_view text, std::size_t& after);

/// At most `limit` characters of the text: names and descriptions become one line of the
/// battle file, which holds no more.
std::string_view Capped(std::string_view text, std::size_t limit);

}  // namespace entry_text
