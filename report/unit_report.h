#pragma once

#include "model/object.h"
#include "model/unit.h"
#include "report/unit_entry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct ReportBuilding;

// A unit of a turn report.
struct ReportUnit {
    std::unique_ptr<Unit> unit;                // as read, with the report's number
    bool own = false;                          // a "* " entry: one of the player's own units
    const ReportBuilding* building = nullptr;  // the building it stands in; nullptr outside any
};

// A building of a turn report with the units inside it.
struct ReportBuilding {
    std::unique_ptr<Object> building;  // name, number, type, needs, runes, description; no units
    std::vector<ReportUnit> units;
};

// A region entry of a turn report with the buildings and units listed after it.
struct ReportRegion {
    std::string name;   // as the import names a region; empty for what stands before any region
    int terrain = -1;   // TerrainTypes row; -1 before any region
    int x = 0;
    int y = 0;
    int level = 0;
    std::vector<ReportUnit> units;  // outside any building, in report order
    std::vector<std::unique_ptr<ReportBuilding>> buildings;
};

// Most regions, buildings and units read from one report, far more than any turn report
// holds; what lies beyond is left unread (and the reader says so).
constexpr std::size_t MAX_REPORT_ENTRIES = 100000;

// The regions, buildings and units of a turn report.
struct UnitReport {
    std::vector<std::unique_ptr<ReportRegion>> regions;  // in report order
    EntryTally tally;         // items and skills left out because the tables do not know them
    bool cutShort = false;    // more than MAX_REPORT_ENTRIES entries: the rest was not read
    std::size_t unitCount = 0;  // units, inside buildings or not

    /// The number of units, inside buildings or not.
    std::size_t UnitCount() const { return unitCount; }
    /// Every unit with the number, in report order.
    std::vector<const ReportUnit*> UnitsNumbered(int number) const;
    /// Calls f (const ReportUnit&) for every unit in report order: each region's loose
    /// units, then its buildings' units.
    template <class F> void ForEachUnit(F f) const {
        for (const auto& region : regions) {
            for (const ReportUnit& unit : region->units) f(unit);
            for (const auto& building : region->buildings)
                for (const ReportUnit& unit : building->units) f(unit);
        }
    }
};

/// Reads the units and buildings of a turn report (the text up to its first zero byte),
/// each under the region entry it follows. As the regions are imported, everything up to
/// the line end after "Unclaimed silver:" is passed over. Never fails; a text without
/// units gives none.
std::unique_ptr<UnitReport> ReadUnitReport(std::string_view text);

/// "* " and the unit's line (Unit::Describe) for one of the player's own units, "- " and
/// the rest of it for another's; wrapped, indented one level inside a building.
std::string ReportUnitText(const ReportUnit& unit);

/// The same line on one line, as a report entry reads: for a list that shows one line
/// per unit.
std::string ReportUnitLine(const ReportUnit& unit);

/// The building's line (Object::Describe) on one line.
std::string ReportBuildingLine(const ReportBuilding& building);
