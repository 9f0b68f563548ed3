#include "setup/main_doc.h"

#include "report/region_entry.h"
#include "report/take_units.h"
#include "rules/terrain_types.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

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
    // Deviation: the game's import records regions only; the units and buildings are read
    // too, for "Units from Report". They are read on their own: a unit entry the import
    // below stops at does not stop them, and they change nothing of the region records.
    reportUnits = ReadUnitReport(text);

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
        } else if (const int terrain = TerrainOfEntry(p); terrain >= 0) {
            const std::optional<RegionEntry> region = ReadRegionEntry(p, terrain);
            if (!region) return;
            if (!reportRegions) reportRegions = std::make_unique<AList>();
            reportRegions->Append(
                new ARegion(region->name.c_str(), region->terrain, region->x, region->y, region->level));
        }
    }
}

void CMainDoc::FreeReport() {
    reportText.clear();
    reportText.shrink_to_fit();
    reportRegions.reset();
    reportUnits.reset();
}

void CMainDoc::AddReportUnits(bool attackers, const std::vector<const ReportUnit*>& picked) {
    UnitList* units = attackers ? attackerUnits.get() : defenderUnits.get();
    ObjectList* objects = attackers ? attackerObjects.get() : defenderObjects.get();
    if (!units || !objects || picked.empty()) return;
    TakeUnits(picked, *units, *objects);
    NoteSetUpChanged();
    if (attackers)
        NumberAttackers();
    else
        NumberDefenders();
}

void CMainDoc::CopyReportUnitToDesign(const ReportUnit& unit) {
    if (!designUnit || !unit.unit) return;
    designUnit->CopyFrom(*unit.unit);  // the design unit stays outside any building
    NoteSetUpChanged();
}

void CMainDoc::SetTerrain(int terrain) {
    if (!ValidTerrain(terrain) || terrain == settings.terrain) return;
    settings.terrain = terrain;
    NoteSetUpChanged();
}
