#include "report/unit_report.h"

#include "core/text_buffer.h"
#include "report/building_entry.h"
#include "report/region_entry.h"
#include "report/report_entries.h"

#include <optional>

namespace {

/// The region to which the next building or unit belongs: the last one, or a region
/// without a name for what stands before the first region entry.
ReportRegion& CurrentRegion(UnitReport& report) {
    if (report.regions.empty()) report.regions.push_back(std::make_unique<ReportRegion>());
    return *report.regions.back();
}

}  // namespace

std::vector<const ReportUnit*> UnitReport::UnitsNumbered(int number) const {
    std::vector<const ReportUnit*> found;
    ForEachUnit([&](const ReportUnit& unit) {
        if (unit.unit->number == number) found.push_back(&unit);
    });
    return found;
}

std::unique_ptr<UnitReport> ReadUnitReport(std::string_view text) {
    auto report = std::make_unique<UnitReport>();
    text = text.substr(0, text.find('\0'));
    // The regions follow the faction's silver, as the region import has it.
    if (const std::size_t silver = text.find("Unclaimed silver:"); silver != std::string_view::npos) {
        const std::size_t end = text.find_first_of("\r\n", silver);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end);
    }

    ReportEntries entries(text);
    ReportEntry entry;
    ReportBuilding* building = nullptr;  // the building whose units may follow
    std::size_t buildingIndent = 0;
    std::size_t count = 0;
    while (entries.Next(entry)) {
        const std::string_view line = entry.text;
        const bool unit = line.starts_with("* ") || line.starts_with("- ");
        const bool isBuilding = line.starts_with("+ ");
        const int terrain = unit || isBuilding ? -1 : TerrainOfEntry(line);
        std::optional<RegionEntry> region;
        if (terrain >= 0) region = ReadRegionEntry(line, terrain);
        if (!unit && !isBuilding && !region) continue;  // anything else the battle does not need
        if (++count > MAX_REPORT_ENTRIES) {
            report->cutShort = true;
            break;
        }
        if (building && entry.indent <= buildingIndent) building = nullptr;

        if (region) {
            auto made = std::make_unique<ReportRegion>();
            made->name = std::move(region->name);
            made->terrain = region->terrain;
            made->x = region->x;
            made->y = region->y;
            made->level = region->level;
            report->regions.push_back(std::move(made));
            building = nullptr;
        } else if (isBuilding) {
            std::unique_ptr<Object> read = ReadBuildingEntry(line);
            // A building of a type the tables do not know is left out; its units stand
            // in the region outside any building.
            building = nullptr;
            if (!read) continue;
            auto made = std::make_unique<ReportBuilding>();
            made->building = std::move(read);
            building = made.get();
            buildingIndent = entry.indent;
            CurrentRegion(*report).buildings.push_back(std::move(made));
        } else {
            ReportUnit read{ReadUnitEntry(line, report->tally), line[0] == '*', building};
            ++report->unitCount;
            if (building)
                building->units.push_back(std::move(read));
            else
                CurrentRegion(*report).units.push_back(std::move(read));
        }
    }
    return report;
}

std::string ReportUnitText(const ReportUnit& unit) {
    TextBuffer buffer;
    if (unit.building) buffer.Indent();
    unit.unit->Describe(buffer);
    std::string text = buffer.Text();
    if (!unit.own) {
        const std::size_t star = text.find("* ");
        if (star != std::string::npos) text[star] = '-';
    }
    return text;
}

namespace {

/// The first entry of a wrapped text, joined again into one line.
std::string Joined(const std::string& wrapped) {
    ReportEntries entries(wrapped);
    ReportEntry entry;
    return entries.Next(entry) ? entry.text : std::string();
}

}  // namespace

std::string ReportUnitLine(const ReportUnit& unit) {
    TextBuffer buffer;
    unit.unit->Describe(buffer);
    std::string line = Joined(buffer.Text());
    if (!unit.own && line.starts_with("* ")) line[0] = '-';
    return line;
}

std::string ReportBuildingLine(const ReportBuilding& building) {
    TextBuffer buffer;
    building.building->Describe(buffer);
    return Joined(buffer.Text());
}
