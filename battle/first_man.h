#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/equipment_log.h"
#include "battle/soldier.h"
#include "model/item.h"
#include "model/item_spares.h"
#include "model/unit.h"
#include "rules/item_types.h"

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
// as long as each of them holds what one man takes. A copy who takes the last items of
// an entry still chooses as the first man did: every entry he takes from holds something
// until his own last take from it, and an entry he does not take from at some step was
// not the first man's choice there either, held or not.
class FirstMan {
public:
    /// How many men of the race, up to most, may be copied from the first man one after
    /// another, each taking directly from the entries the first man took from: as long as
    /// each of them holds what one man takes.
    int DirectCopies(int race, int most) const {
        if (!direct || race != this->race) return 0;
        for (const Taken& t : taken) most = std::min(most, t.entry->num / t.count);
        return std::max(most, 0);
    }
    /// Takes the first man's items directly for that many copies (at most DirectCopies)
    /// out of the unit; an entry used up leaves its list (kept in the log's spares), as
    /// Unit::TakeItem has it, and then no more men are copied directly.
    void TakeDirectly(Unit& unit, int copies) {
        for (const Taken& t : taken) {
            // Unit::TakeItem would have found these same entries first, each holding
            // something, the last item of one taken by the last copy.
            assert(t.entry->num >= copies * t.count);
            t.entry->num -= copies * t.count;
            if (t.entry->num > 0) continue;
            unit.items.Unlink(t.entry);
            std::unique_ptr<Item> gone(t.entry);
            if (log.spares) log.spares->Keep(std::move(gone));
            direct = false;
        }
        if (!direct) taken.clear();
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
    void Built(const Unit& unit, uint32_t index, uint32_t group, const Soldier& soldier) {
        this->index = index;
        this->group = group;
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
    uint32_t group = 0;  // his, in the army's groups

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
