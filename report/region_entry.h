#pragma once

#include <optional>
#include <string>
#include <string_view>

// A region entry of a turn report, such as
//   plain (12,34) in Aber, contains Tor [city], 5000 peasants (humans), $10000.
struct RegionEntry {
    std::string name;  // the entry cut after its place (and what the place contains)
    int terrain = 0;   // TerrainTypes row
    int x = 0;
    int y = 0;
    int level = 1;     // 1 surface, 2 underworld, 0 nexus
};

/// The TerrainTypes row whose name begins the text (table order, case as in the table),
/// or -1 when none does.
int TerrainOfEntry(std::string_view text);

/// The region of an entry that begins with the name of the terrain row; nothing when its
/// coordinate group "(x,y)", "(x,y,underworld)" or "(x,y,nexus)" is malformed.
std::optional<RegionEntry> ReadRegionEntry(std::string_view entry, int terrain);
