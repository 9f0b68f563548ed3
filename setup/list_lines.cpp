/*
 * Builds list box entries from the descriptions that units and buildings write of themselves. Each
 * description goes into a text buffer, is cut at its line ends and becomes entries that point back
 * to the unit or building described. The entries hold plain pointers, so they must not be used to
 * reach an element after it is deleted.
 */
#include "setup/list_lines.h"

#include "core/text_buffer.h"
#include "model/model.h"

#include <cctype>

namespace {

bool HasVisibleCharacter(const std::string& line) {
    // The unsigned type matters: isspace is undefined for negative values other than EOF, which a
    // plain char above 127 may give.
    for (unsigned char c : line)
        if (!std::isspace(c)) return true;
    return false;
}

void AppendLine(std::vector<ListLine>& lines, std::string text, ADynListElem* owner) {
    ADynListElem* shown = owner && HasVisibleCharacter(text) ? owner : nullptr;
    lines.push_back({std::move(text), shown});
}

}  // namespace

void AppendTextLines(std::vector<ListLine>& lines, const char* text, ADynListElem* owner) {
    if (!text) return;
    std::string line;
    for (const char* p = text; *p; ++p) {
        // Thus "a\r\nb" gives three entries: "a", an empty one and "b".
        if (*p == '\r' || *p == '\n') {
            // A line end right after another (or at the very start) stands for a blank line.
            AppendLine(lines, std::move(line), owner);
            // A moved-from string has unspecified contents, so it is emptied before reuse.
            line.clear();
        } else {
            line.push_back(*p);
        }
    }
    // Text after the last line end still counts, while a closing line end adds no further entry.
    if (!line.empty()) AppendLine(lines, std::move(line), owner);
}

void AppendUnitLines(std::vector<ListLine>& lines, Unit& unit, bool inBuilding) {
    TextBuffer text;
    if (inBuilding) text.Indent();
    unit.Describe(text);
    AppendTextLines(lines, text.Text(), &unit);
}

std::vector<ListLine> ArmyLines(const UnitList& loose, const ObjectList& buildings) {
    std::vector<ListLine> lines;
    for (Unit* unit = loose.First(); unit; unit = UnitList::Next(unit)) AppendUnitLines(lines, *unit, false);
    for (Object* object = buildings.First(); object; object = ObjectList::Next(object)) {
        // A blank line parts a building from whatever stands above it.
        if (!lines.empty()) lines.push_back({std::string(), nullptr});
        TextBuffer text;
        object->Describe(text);
        AppendTextLines(lines, text.Text(), object);
        for (Unit* unit = object->units.First(); unit; unit = UnitList::Next(unit))
            AppendUnitLines(lines, *unit, true);
    }
    return lines;
}
