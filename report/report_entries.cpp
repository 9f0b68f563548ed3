#include "report/report_entries.h"

#include "core/text_buffer.h"

#include <algorithm>

namespace {

bool IsIndent(char c) { return c == ' ' || c == '\t'; }

std::size_t IndentOf(std::string_view line) {
    std::size_t n = 0;
    while (n < line.size() && IsIndent(line[n])) ++n;
    return n;
}

bool IsBlank(std::string_view line) { return IndentOf(line) == line.size(); }

/// How far a line of the wrapping (TextBuffer::WriteWrapped) looks back for a space.
constexpr std::size_t BREAK_WINDOW = 14;

/// Whether the wrapping cut a word at this line's end rather than dropping a space there:
/// the line is as wide as the wrapping allows and holds no space in the columns where a
/// break is sought. (Either may be the truth then, as a 14-letter word ends at column 69
/// before a space; a word that long is far more often one too long for any line.)
bool CutInsideWord(std::string_view line) {
    if (line.size() != static_cast<std::size_t>(WRAP_WIDTH)) return false;
    const std::string_view window = line.substr(line.size() - BREAK_WINDOW);
    return window.find(' ') == std::string_view::npos;
}

}  // namespace

std::string_view ReportEntries::PeekLine() const {
    const std::size_t end = text.find_first_of("\r\n", pos);
    return text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
}

std::string_view ReportEntries::TakeLine() {
    const std::string_view line = PeekLine();
    pos += line.size();
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return line;
}

bool ReportEntries::Next(ReportEntry& entry) {
    std::string_view first;
    do {
        if (pos >= text.size()) return false;
        first = TakeLine();
    } while (IsBlank(first));

    entry.indent = IndentOf(first);
    entry.text.assign(first.substr(entry.indent, MAX_ENTRY_LENGTH));
    const bool building = entry.text.starts_with("+ ");
    // Other entries (a region's among them) end, as the import's paragraphs do, with a line
    // that ends in a period; a unit's or a building's description may hold such a line.
    const bool endsAtPeriod = !building && !entry.text.starts_with("* ") && !entry.text.starts_with("- ");
    // Continuation lines are indented one level (two spaces) deeper than the first line;
    // more than that belongs to the text.
    const std::size_t continuation = entry.indent + 2;
    std::string_view previous = first;
    while (pos < text.size() && !(endsAtPeriod && previous.ends_with('.'))) {
        const std::string_view line = PeekLine();
        const std::size_t indent = IndentOf(line);
        if (indent == line.size() || indent <= entry.indent) break;
        const std::string_view content = line.substr(indent);
        if (building && (content.starts_with("* ") || content.starts_with("- "))) break;
        TakeLine();
        if (entry.text.size() < MAX_ENTRY_LENGTH) {
            if (!CutInsideWord(previous)) entry.text += ' ';
            entry.text.append(line.substr(std::min(indent, continuation)));
            if (entry.text.size() > MAX_ENTRY_LENGTH) entry.text.resize(MAX_ENTRY_LENGTH);
        }
        previous = line;
    }
    return true;
}
