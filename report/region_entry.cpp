#include "report/region_entry.h"

#include "rules/terrain_types.h"

#include <climits>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

}  // namespace

int TerrainOfEntry(std::string_view text) {
    for (int row = 0; row < TERRAIN_COUNT; ++row)
        if (text.starts_with(TerrainTypes[row].name)) return row;
    return -1;
}

std::optional<RegionEntry> ReadRegionEntry(std::string_view p, int terrain) {
    RegionEntry region;
    region.terrain = terrain;
    // "(x,y)" on the surface, "(x,y,underworld)" or "(x,y,nexus)" below and beyond.
    std::size_t pos = p.find('(');
    if (pos == std::string_view::npos) return std::nullopt;
    ++pos;
    region.x = ReadNumber(p, pos);
    if (!Take(p, pos, ",")) return std::nullopt;
    region.y = ReadNumber(p, pos);
    if (!Take(p, pos, ")")) {
        if (!Take(p, pos, ",")) return std::nullopt;
        if (Take(p, pos, "underworld"))
            region.level = 2;
        else if (Take(p, pos, "nexus"))
            region.level = 0;
        else
            return std::nullopt;
        if (!Take(p, pos, ")")) return std::nullopt;
    }

    // The name ends before the first comma after the coordinates, or, when the rest
    // tells what the region contains, before the comma after that.
    std::size_t cut = p.find(',', pos);
    if (cut != std::string_view::npos && p.find("contains", cut) != std::string_view::npos)
        cut = p.find(',', cut + 1);
    region.name = std::string(p.substr(0, cut));
    return region;
}
