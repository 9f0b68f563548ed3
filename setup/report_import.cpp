#include "setup/main_doc.h"

#include "rules/terrain_types.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// The next paragraph from pos: up to and including the first period directly followed
/// by a line end, or the rest of the text. Every line end inside it, with the white space
/// after it, becomes one space, so an entry the game wrapped reads as one line. pos is
/// left on the line end after the closing period (or at the end).
std::string NextParagraph(std::string_view text, std::size_t& pos) {
    std::string paragraph;
    while (pos < text.size()) {
        const char c = text[pos];
        if (IsLineEnd(c)) {
            paragraph += ' ';
            while (pos < text.size() && IsSpace(text[pos])) ++pos;
            continue;
        }
        paragraph += c;
        ++pos;
        if (c == '.' && pos < text.size() && IsLineEnd(text[pos])) break;
    }
    return paragraph;
}

/// Reads the decimal digits at pos (none gives 0); a number too long for 32 bits stops at
/// the largest one.
int ReadNumber(std::string_view s, std::size_t& pos) {
    long long value = 0;
    while (pos < s.size() && IsDigit(s[pos])) {
        if (value < INT_MAX) value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

/// Whether the text at pos is the word, which is then passed over.
bool Take(std::string_view s, std::size_t& pos, std::string_view word) {
    if (s.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
}

/// The TerrainTypes row whose name begins the paragraph (table order, case as in the
/// table), or -1.
int TerrainOf(std::string_view paragraph) {
    for (int row = 0; row < TERRAIN_COUNT; ++row)
        if (paragraph.starts_with(TerrainTypes[row].name)) return row;
    return -1;
}

/// A new region for a region entry, or nullptr when its coordinate group is malformed.
std::unique_ptr<ARegion> ParseRegion(std::string_view p, int terrain) {
    // "(x,y)" on the surface, "(x,y,underworld)" or "(x,y,nexus)" below and beyond.
    std::size_t pos = p.find('(');
    if (pos == std::string_view::npos) return nullptr;
    ++pos;
    const int x = ReadNumber(p, pos);
    if (!Take(p, pos, ",")) return nullptr;
    const int y = ReadNumber(p, pos);
    int level = 1;
    if (!Take(p, pos, ")")) {
        if (!Take(p, pos, ",")) return nullptr;
        if (Take(p, pos, "underworld"))
            level = 2;
        else if (Take(p, pos, "nexus"))
            level = 0;
        else
            return nullptr;
        if (!Take(p, pos, ")")) return nullptr;
    }

    // The name ends before the first comma after the coordinates, or, when the rest
    // tells what the region contains, before the comma after that.
    std::size_t cut = p.find(',', pos);
    if (cut != std::string_view::npos && p.find("contains", cut) != std::string_view::npos)
        cut = p.find(',', cut + 1);
    const std::string name(p.substr(0, cut));
    return std::make_unique<ARegion>(name.c_str(), terrain, x, y, level);
}

}  // namespace

bool CMainDoc::ImportReport(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");  // raw bytes: CR LF and LF reports alike
    if (!file) return false;
    std::vector<char> bytes;
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
    // A file that opens but cannot be read (a directory) counts as one that cannot be opened.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (readError) return false;
    FreeReport();
    bytes.push_back('\0');
    reportText = std::move(bytes);
    ParseReport(reportText.data(), reportText.size() - 1);
    return true;
}

void CMainDoc::ParseReport(const char* data, std::size_t length) {
    if (!data) return;
    std::string_view text(data, length);
    text = text.substr(0, text.find('\0'));  // the text ends at its first zero byte

    // The regions follow the faction's silver: skip to the end of that line.
    std::size_t pos = 0;
    const std::size_t silver = text.find("Unclaimed silver:");
    if (silver != std::string_view::npos) {
        pos = text.find_first_of("\r\n", silver);
        if (pos == std::string_view::npos) pos = text.size();
    }
    while (pos < text.size() && IsSpace(text[pos])) ++pos;

    while (pos < text.size()) {
        const std::string paragraph = NextParagraph(text, pos);
        while (pos < text.size() && IsSpace(text[pos])) ++pos;
        const std::string_view p(paragraph);
        const std::string_view after = p.size() > 2 ? p.substr(2) : std::string_view();

        // A unit needs its comma and a building its " : "; a broken entry ends the import.
        if (p.starts_with("* ") || p.starts_with("- ")) {
            if (after.find(',') == std::string_view::npos) return;
        } else if (p.starts_with("+ ")) {
            if (after.find(" : ") == std::string_view::npos) return;
        } else if (const int terrain = TerrainOf(p); terrain >= 0) {
            std::unique_ptr<ARegion> region = ParseRegion(p, terrain);
            if (!region) return;
            if (!reportRegions) reportRegions = std::make_unique<AList>();
            reportRegions->Append(region.release());
        }
    }
}

void CMainDoc::FreeReport() {
    reportText.clear();
    reportText.shrink_to_fit();
    reportRegions.reset();
}
