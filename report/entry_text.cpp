/*
 * Cuts report entries into numbers, list parts, abbreviations, names and descriptions. Most
 * readers return views into the caller's text, which must outlive them; NameText returns a string
 * of its own because it cleans a copy.
 */
#include "report/entry_text.h"

#include "core/astring.h"
#include "core/field_reader.h"

#include <memory>

namespace entry_text {

namespace {

// Only this much of a name's text is cleaned: far more than one line of a battle file.
constexpr std::size_t MAX_ENTRY_NAME = 4096;

}  // namespace

std::optional<int32_t> ReadDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    int64_t value = 0;
    bool tooLarge = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Adding stops once the value passes INT32_MAX, so the 64-bit sum cannot overflow, yet pos
        // still crosses the remaining digits. ReadBuildingEntry relies on that to find the "]"
        // right after a number that is too large.
        if (!tooLarge) {
            value = value * 10 + (text[pos] - '0');
            tooLarge = value > INT32_MAX;
        }
        ++pos;
    }
    if (pos == start || tooLarge) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Only a comma followed by a space separates, so "a,b" stays one part, while ", needs 10"
        // gives just "needs 10".
        const std::size_t comma = text.find(", ", start);
        const std::size_t end = comma == std::string_view::npos ? text.size() : comma;
        const std::string_view part = Trim(text.substr(start, end - start));
        if (!part.empty()) parts.push_back(part);
        if (comma == std::string_view::npos) break;
        start = comma + 2;
    }
    return parts;
}

std::string_view Abbreviation(std::string_view text, std::size_t& after) {
    const std::size_t open = text.rfind('[');
    if (open == std::string_view::npos) return {};
    const std::size_t close = text.find(']', open);
    if (close == std::string_view::npos) return {};
    // In "10 swords [SWOR]" the brackets stand at 10 and 15, so after becomes 16; without a pair
    // it keeps its old value.
    after = close + 1;
    return text.substr(open + 1, close - open - 1);
}

std::string NameText(std::string_view text) {
    if (text.empty()) return {};
    // Cleaning may leave spaces at an end (a sign it drops stood beyond them), so it comes first.
    const std::unique_ptr<AString> clean(AString(text.substr(0, MAX_ENTRY_NAME)).CleanCopy());
    if (!clean) return {};
    std::string_view name = Trim(clean->Text());
    // The cut may fall just behind a space, hence the second trim.
    if (name.size() > static_cast<std::size_t>(MAX_FIELD_LINE)) name = Trim(name.substr(0, MAX_FIELD_LINE));
    return std::string(name);
}

std::string_view DescriptionText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // Unlike a name, a description keeps its trailing spaces and is not cleaned.
    return text.size() > static_cast<std::size_t>(MAX_FIELD_LINE) ? text.substr(0, MAX_FIELD_LINE) : text;
}

}  // namespace entry_text
