#include "setup/main_doc.h"

#include "core/message_sink.h"
#include "report/region_entry.h"
#include "report/take_units.h"
#include "rules/terrain_types.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Deviation: the game reads whatever the path names, to its end. A device of zero bytes
// would fill the memory and a FIFO would never end (nor open without a writer), so only a
// regular file of at most MAX_REPORT_BYTES is read; others are refused as files that
// cannot be opened.
/// The whole regular file as bytes followed by a zero byte, in `bytes`; false when it cannot
/// be opened, is no regular file (a device, a FIFO: either could hold the reader for ever),
/// is larger than MAX_REPORT_BYTES or cannot be read.
bool ReadReportBytes(const std::string& path, std::vector<char>& bytes) {
    // Not blocking, so that opening a FIFO without a writer returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    bool read = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= MAX_REPORT_BYTES;
    if (read) {
        bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
        char chunk[65536];
        // The file may grow while it is read: the limit holds for what is read, too.
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                read = got == 0;
                break;
            }
            if (bytes.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(MAX_REPORT_BYTES)) {
                read = false;
                break;
            }
            bytes.insert(bytes.end(), chunk, chunk + got);
        }
    }
    ::close(fd);
    if (read) bytes.push_back('\0');
    return read;
}

}  // namespace

bool CMainDoc::ImportReport(const std::string& path) {
    // Raw bytes: CR LF and LF reports alike. The previous report stays until the new
    // one is in memory in full.
    std::vector<char> bytes;
    try {
        if (!ReadReportBytes(path, bytes)) return false;
    } catch (const std::bad_alloc&) {
        ShowMessage("Load Error", ("Not enough memory to read the report:\r\n" + path).c_str());
        return false;
    }
    FreeReport();
    reportText = std::move(bytes);
    try {
        ParseReport(reportText.data(), reportText.size() - 1);
    } catch (const std::bad_alloc&) {
        // The regions found so far stay, as after a malformed entry.
    }
    return true;
}

void CMainDoc::ParseReport(const char* data, std::size_t length) {
    if (!data) return;
    std::string_view text(data, length);
    text = text.substr(0, text.find('\0'));  // the text ends at its first zero byte
    ParseRegions(text);
    // Deviation: the game's import records regions only; the units and buildings are read
    // too, for "Units from Report". They are read on their own, after the regions: a unit
    // entry the region import stops at does not stop them, and they change nothing of the
    // region records (which stay, too, when memory runs out while the units are read).
    reportUnits = ReadUnitReport(text);
}

void CMainDoc::ParseRegions(std::string_view text) {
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
