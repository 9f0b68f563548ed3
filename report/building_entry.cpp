// A building entry reads as the program's own building line (Object::Describe):
//   + Keep [200] : Tower, needs 10, engraved with Runes of Warding; An old keep.

#include "report/building_entry.h"

#include "model/object.h"
#include "report/entry_text.h"
#include "rules/object_rows.h"
#include "rules/object_types.h"

#include <algorithm>
#include <string>

using namespace entry_text;

namespace {

constexpr std::string_view RUNES_TEXT = "engraved with Runes of Warding";
constexpr std::string_view INNER_TEXT = "contains an inner location";
constexpr std::string_view CLOSED_TEXT = ", closed to player units";

/// The ObjectTypes row whose name stands at pos and is followed by the end, ",", ";" or
/// "."; the longest such name when several are. -1 when none is.
int TypeAt(std::string_view text, std::size_t pos, std::size_t& end) {
    int found = -1;
    for (int row = 1; row < OBJECT_COUNT; ++row) {
        const std::string_view name = ObjectTypes[row].name;
        if (text.substr(pos, name.size()) != name) continue;
        const std::size_t after = pos + name.size();
        if (after < text.size() && text[after] != ',' && text[after] != ';' && text[after] != '.') continue;
        if (found >= 0 && name.size() <= std::string_view(ObjectTypes[found].name).size()) continue;
        found = row;
        end = after;
    }
    return found;
}

/// The runes a building of the type shows as "engraved": a fortification's own level, 1
/// for any other (only a hand-made file gives those runes).
int RunesOf(int type) {
    Object made(type, true);
    return made.runes != 0 ? made.runes : 1;
}

}  // namespace

std::unique_ptr<Object> ReadBuildingEntry(std::string_view entry) {
    std::string_view rest = entry.size() > 2 ? entry.substr(2) : std::string_view();
    if (rest.ends_with('.')) rest.remove_suffix(1);

    // The name may hold " : " itself; the type is the first " : " followed by a type's name.
    int type = -1;
    std::size_t colon = rest.find(" : ");
    std::size_t typeEnd = 0;
    while (colon != std::string_view::npos) {
        type = TypeAt(rest, colon + 3, typeEnd);
        if (type >= 0) break;
        colon = rest.find(" : ", colon + 3);
    }
    if (type < 0) return nullptr;

    auto building = std::make_unique<Object>(type, false);
    std::string_view shown = rest.substr(0, colon);
    int number = 0;
    if (shown.ends_with(']')) {
        const std::size_t open = shown.rfind(" [");
        if (open != std::string_view::npos) {
            std::size_t pos = open + 2;
            const std::optional<int32_t> n = ReadDigits(shown, pos);
            if (pos == shown.size() - 1) {
                number = n.value_or(0);
                shown = shown.substr(0, open);
            }
        }
    }
    // The report's name is the building's, even where the design form may not rename it.
    if (const std::string name = NameText(shown); !name.empty()) building->name = std::make_unique<AString>(name.c_str());
    building->SetNumber(number);

    std::string_view tail = rest.substr(typeEnd);
    if (ObjectTypes[type].canEnter == 0 && tail.ends_with(CLOSED_TEXT)) tail.remove_suffix(CLOSED_TEXT.size());
    const std::size_t semicolon = tail.find("; ");
    if (semicolon != std::string_view::npos) {
        const std::string_view description = DescriptionText(tail.substr(semicolon + 2));
        if (!description.empty()) building->description = std::make_unique<AString>(description);
        tail = tail.substr(0, semicolon);
    }
    for (std::string_view part : SplitList(tail)) {
        if (part.starts_with("needs ")) {
            std::size_t pos = 6;
            building->needs = ReadDigits(part, pos).value_or(0);
        } else if (part == INNER_TEXT) {
            building->innerLocation = 1;
        } else if (part == RUNES_TEXT) {
            building->runes = RunesOf(type);
        }
    }
    return building;
}
