#include "report/abbreviations.h"

#include "model/item.h"
#include "rules/item_types.h"
#include "rules/skill_types.h"

#include <string_view>
#include <unordered_map>

namespace {

// The rows of one item abbreviation: the thing itself and its illusion.
struct ItemRows {
    int real = -1;
    int illusion = -1;
};

// Built once from the constant tables and never changed after: safe on every thread.
const std::unordered_map<std::string_view, ItemRows>& ItemIndex() {
    static const std::unordered_map<std::string_view, ItemRows> index = [] {
        std::unordered_map<std::string_view, ItemRows> made;
        for (int row = 0; row < ITEM_COUNT; ++row) {
            ItemRows& rows = made[ItemTypes[row].abbr];
            int& slot = IsIllusion(row) ? rows.illusion : rows.real;
            if (slot == -1) slot = row;  // the first row of a name, as the table reads
        }
        return made;
    }();
    return index;
}

const std::unordered_map<std::string_view, int>& SkillIndex() {
    static const std::unordered_map<std::string_view, int> index = [] {
        std::unordered_map<std::string_view, int> made;
        for (int row = 0; row < SKILL_COUNT; ++row) made.emplace(SkillTypes[row].abbr, row);
        return made;
    }();
    return index;
}

}  // namespace

int ItemOfAbbreviation(std::string_view abbr, bool illusion) {
    const auto& index = ItemIndex();
    const auto found = index.find(abbr);
    if (found == index.end()) return -1;
    return illusion ? found->second.illusion : found->second.real;
}

int SkillOfAbbreviation(std::string_view abbr) {
    const auto& index = SkillIndex();
    const auto found = index.find(abbr);
    return found == index.end() ? -1 : found->second;
}
