#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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

/// A unit's or building's name as the report gives it: the characters a typed name may
/// hold (AString::CleanCopy), without spaces at either end, at most one line of a battle
/// file (MAX_FIELD_LINE); empty when nothing remains.
std::string NameText(std::string_view text);

/// A description as the report gives it: without the white space a file reader would skip
/// at its start, at most one line of a battle file (MAX_FIELD_LINE).
std::string_view DescriptionText(std::string_view text);

}  // namespace entry_text
