#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/army.h"
#include "battle/equipment_log.h"
#include "battle/unit_levels.h"
#include "model/object.h"
#include "model/unit.h"
#include "rules/rules.h"

namespace {

// The men of a unit are mostly equipped alike, one after another, until something runs
// out. A man is built in full, his changes to the unit's items noted; every following man
// of his race who finds the unit's entries as he found them (the same types in the same
// order, the same amounts where they are few) would choose exactly as he did, so he makes
// the same changes from the log and is a copy of him. Herb healers (whose herbs depend on
// the amount left) and mages (whose combat spell the first may forget) are always built
// in full.
//
// Most often the first man only took items, none ran out and nothing was given back:
// then the very entries he took from are known, and each copy takes from them directly,
// as long as none of them would run out.
class FirstMan {
public:
    /// Whether a man of the race may be copied from the first man, taking directly from
    /// the entries the first man took from.
    bool RepeatsDirectly(int race) const {
        if (!direct || race != this->race) return false;
        for (const Taken& t : taken)
            if (t.entry->num <= t.count) return false;
        return true;
    }
    /// Takes the first man's items directly (after RepeatsDirectly).
    void TakeDirectly() const {
        for (const Taken& t : taken) {
            // None runs out, so no entry leaves the list and Unit::TakeItem would have
            // found these same entries first.
            assert(t.entry->num > t.count);
            t.entry->num -= t.count;
        }
    }
    /// Whether a man of the race may be copied from the first man through his log.
    bool Repeats(const Unit& unit, int race) const {
        if (!valid || race != this->race) return false;
        size_t i = 0;
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item), ++i)
            if (i == entries.size() || entries[i].code != Code(*item)) return false;
        return i == entries.size();
    }
    /// Forgets the first man: the next man is of another unit.
    void Forget() {
        valid = false;
        direct = false;
    }
    /// Notes the unit's entries before a man of the race is built in full.
    void Observe(const Unit& unit, int race) {
        this->race = race;
        valid = false;
        direct = false;
        entries.clear();
        taken.clear();
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
            entries.push_back({item, Code(*item)});
        log.Clear();
    }
    /// Takes the man built in full after Observe as the one to copy, when he may be.
    void Built(const Unit& unit, uint32_t index, const Soldier& soldier) {
        this->index = index;
        valid = unit.type != UNIT_MAGE && soldier.healItem == -1 && log.Complete();
        if (!valid || log.GaveBack() || !SameEntries(unit)) return;
        // Nothing ran out: the entries he took from still hold something, and they are
        // the ones Unit::TakeItem finds first.
        log.ForEachTake([&](int kindBits, int row) {
            Item* entry = FirstTakeable(unit, kindBits, row);
            for (Taken& t : taken)
                if (t.entry == entry) {
                    ++t.count;
                    return;
                }
            taken.push_back({entry, 1});
        });
        direct = true;
        for (const Taken& t : taken)
            if (!t.entry) direct = false;
    }

    EquipmentLog log;
    uint32_t index = 0;  // in the roster

private:
    struct Entry {
        const Item* item;
        int64_t code;
    };
    struct Taken {
        Item* entry;
        int count;  // items one man takes from it
    };

    // An entry's type and its amount, counted up to MANY_ITEMS. One man takes at most one
    // item of an entry per kind it has (a runesword is a battle item and a weapon), four at
    // most, so amounts alike up to there let him run out of the same entries at the same
    // moments.
    static constexpr int MANY_ITEMS = 5;
    static int64_t Code(const Item& item) {
        return int64_t{item.type} * 8 + std::clamp(item.num, 0, MANY_ITEMS);
    }

    // Whether the unit's entries are the very ones observed, each still holding something
    // or not as then.
    bool SameEntries(const Unit& unit) const {
        size_t i = 0;
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item), ++i)
            if (i == entries.size() || entries[i].item != item || entries[i].code != Code(*item)) return false;
        return i == entries.size();
    }

    // The entry Unit::TakeItem takes from for the kind and row, or nullptr.
    static Item* FirstTakeable(const Unit& unit, int kindBits, int row) {
        for (Item* item = unit.items.First(); item; item = ItemList::Next(item)) {
            const ItemType* it = ItemTypeAt(item->type);
            if (item->num > 0 && it && (it->kind & kindBits) && it->subIndex == row) return item;
        }
        return nullptr;
    }

    std::vector<Entry> entries;
    std::vector<Taken> taken;
    int race = -1;
    bool valid = false;
    bool direct = false;
};

}  // namespace

void Army::BuildSoldiers(const AList& locations, int terrain) {
    FirstMan first;  // one for the whole side, so that its lists are taken only once
    SoldierRecord record{};              // of the soldier last built in full
    uint32_t recordOf = UINT32_MAX;      // his roster index
    const UnitLevels none;  // monsters read no levels
    std::unordered_map<const Unit*, int> unitIndex;  // a unit listed twice is one unit
    for (AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
        Unit* unit = static_cast<Location*>(e)->unit;
        if (!unit) continue;
        const bool keptBehind = unit->HasFlag(FLAG_BEHIND) != 0;
        int unitAt = -1;  // its index in the groups' units, once it brings a soldier
        std::optional<UnitLevels> levels;  // taken when the first man is built in full
        first.Forget();
        // Equipping men takes items out of this very list and puts unusable ones back at
        // its tail, but never touches a man or monster entry; so the entry after the
        // current one is fetched only once its soldiers are built.
        for (Item* item = unit->items.First(); item; item = ItemList::Next(item)) {
            if (!IsFigure(item->type)) continue;
            const int race = item->type;
            const bool man = (ItemTypes[race].kind & KIND_MAN) != 0;
            if (item->num <= 0 || zones.Full()) continue;
            if (unitAt == -1) {
                const auto [known, added] = unitIndex.try_emplace(unit, 0);
                if (added) known->second = groups.AddUnit(unit);
                unitAt = known->second;
            }
            const uint32_t group = groups.Begin(unit, race, unitAt);
            const auto groupFirst = static_cast<uint32_t>(roster.Size());
            for (int i = 0; i < item->num && !zones.Full(); ++i) {
                const auto index = static_cast<uint32_t>(roster.Size());
                const Soldier* built = nullptr;
                uint32_t copyOf = index;  // the soldier this one copies, else himself
                if (!man) {
                    // A monster takes nothing from his unit: every one of the group is
                    // built alike, so all but the first are copies of the first.
                    if (i > 0) copyOf = groupFirst;
                    built = i == 0 ? &roster.Add(*unit, terrain, race, none) : &roster.Add(Soldier::SameAs{roster[groupFirst]});
                } else if (first.RepeatsDirectly(race)) {
                    // A copy is of the first man's own unit and race (Forget at every unit).
                    assert(&roster[first.index].unit == unit && roster[first.index].race == race);
                    first.TakeDirectly();
                    copyOf = first.index;
                    built = &roster.Add(Soldier::SameAs{roster[first.index]});
                } else if (first.Repeats(*unit, race)) {
                    assert(&roster[first.index].unit == unit && roster[first.index].race == race);
                    first.log.Replay(*unit);
                    copyOf = first.index;
                    built = &roster.Add(Soldier::SameAs{roster[first.index]});
                } else {
                    if (!levels) levels.emplace(*unit);
                    first.Observe(*unit, race);
                    built = &roster.Add(*unit, terrain, race, *levels, &first.log);
                    first.Built(*unit, index, *built);
                }
                // A copy has the record of the soldier he copies, but his own index.
                if (copyOf != recordOf) {
                    record = SoldierRecord::Of(*built, index);
                    recordOf = copyOf;
                }
                record.index = index;
                if (built->healCount != 0) healers = true;
                groups.Join(index, group);
                if (man && keptBehind)
                    zones.PlaceBehind(record);
                else
                    zones.PlaceFront(record);
            }
        }
    }
}
