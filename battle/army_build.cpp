#include <cstdint>
#include <vector>

#include "battle/army.h"
#include "battle/equipment_log.h"
#include "battle/unit_levels.h"
#include "model/unit.h"
#include "rules/rules.h"

namespace {

// The men of a unit are mostly equipped alike, one after another, until something runs
// out. A man is built in full, his changes to the unit's items noted; every following man
// of his race who finds the unit's entries as he found them (the same types in the same
// order, the same of them holding something) would choose exactly as he did, so he makes
// the same changes from the log and is a copy of him. Herb healers (whose herbs depend on
// the amount left) and mages (whose combat spell the first may forget) are always built
// in full.
class FirstMan {
public:
    /// Whether a man of the race may be copied from the first man.
    bool Repeats(const Unit& unit, int race) const {
        if (!valid || race != this->race) return false;
        size_t i = 0;
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item), ++i)
            if (i == entries.size() || entries[i] != Entry(*item)) return false;
        return i == entries.size();
    }
    /// Notes the unit's entries before a man of the race is built in full.
    void Observe(const Unit& unit, int race) {
        this->race = race;
        valid = false;
        entries.clear();
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item)) entries.push_back(Entry(*item));
        log.Clear();
    }
    /// Takes the man built in full after Observe as the one to copy, when he may be.
    void Built(const Unit& unit, uint32_t index, const Soldier& soldier) {
        this->index = index;
        valid = unit.type != UNIT_MAGE && soldier.healItem == -1 && log.Complete();
    }

    EquipmentLog log;
    uint32_t index = 0;  // in the roster

private:
    // An entry's type, and whether it holds something (in the lowest bit).
    static int64_t Entry(const Item& item) { return int64_t{item.type} * 2 + (item.num > 0 ? 1 : 0); }

    std::vector<int64_t> entries;
    int race = -1;
    bool valid = false;
};

}  // namespace

void Army::BuildSoldiersOf(Unit& unit, int terrain, int& front, int& behind) {
    const bool keptBehind = unit.HasFlag(FLAG_BEHIND) != 0;
    const UnitLevels levels(unit);
    FirstMan first;
    // Equipping men takes items out of this very list and puts unusable ones back at its
    // tail, but never touches a man or monster entry; so the entry after the current one
    // is fetched only once its soldiers are built.
    for (Item* item = unit.items.First(); item; item = ItemList::Next(item)) {
        if (!IsFigure(item->type)) continue;
        const int race = item->type;
        const bool man = (ItemTypes[race].kind & KIND_MAN) != 0;
        for (int i = 0; i < item->num && front + behind < total; ++i) {
            const auto index = static_cast<uint32_t>(roster.Size());
            if (!man) {
                roster.Add(unit, terrain, race, levels);
            } else if (first.Repeats(unit, race)) {
                first.log.Replay(unit);
                roster.Add(Soldier::SameAs{roster[first.index]});
            } else {
                first.Observe(unit, race);
                first.Built(unit, index, roster.Add(unit, terrain, race, levels, &first.log));
            }
            if (man && keptBehind) {
                slots[static_cast<size_t>(total - 1 - behind++)] = index;
            } else {
                slots[static_cast<size_t>(front++)] = index;
            }
        }
    }
}
