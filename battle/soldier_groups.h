#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/unit.h"
#include "rules/item_types.h"

// Which unit and race every soldier of one army came from, and whose equipment he
// carries, found without touching the soldier: a group is a soldier built in full and the
// copies of him built right after (Soldier::SameAs), all of one race of one unit with the
// same equipment, and the wrap-up deals with them group by group and unit by unit.
class SoldierGroups {
public:
    /// One soldier built in full and his copies, built one after another.
    struct Group {
        Unit* unit;
        int race;        // ItemTypes row of the man or monster
        int unitIndex;   // in Units(); the same for every group of one unit
        uint32_t first;  // the roster index of the soldier built in full
        bool wild;       // wild monsters, whose slain leave treasure
    };

    /// Makes room for total soldiers, of no group yet.
    void Open(int total) {
        groupOf.clear();
        groupOf.reserve(static_cast<size_t>(total));
        groups.clear();
        units.clear();
    }
    /// Notes the unit as bringing soldiers; returns its index in Units().
    int AddUnit(Unit* unit) {
        units.push_back(unit);
        return static_cast<int>(units.size()) - 1;
    }
    /// Starts the next group, of the soldier built in full with the roster index first;
    /// returns its number.
    uint32_t Begin(Unit* unit, int race, int unitIndex, uint32_t first) {
        const ItemType* item = ItemTypeAt(race);
        const bool wild = unit->type == UNIT_MONSTER && item && (item->kind & KIND_MONSTER);
        groups.push_back({unit, race, unitIndex, first, wild});
        return static_cast<uint32_t>(groups.size() - 1);
    }
    /// Puts the next count soldiers built into the group: those with the roster indices
    /// from Joined() up.
    void Join(uint32_t group, int count) { groupOf.insert(groupOf.end(), static_cast<size_t>(count), group); }
    /// The soldiers put into groups so far.
    uint32_t Joined() const { return static_cast<uint32_t>(groupOf.size()); }
    /// Forgets every group and unit (the room stays for the next army).
    void Clear() {
        groupOf.clear();
        groups.clear();
        units.clear();
    }

    /// The group of the soldier with the roster index.
    uint32_t GroupOf(uint32_t index) const { return groupOf[index]; }
    const Group& operator[](uint32_t group) const { return groups[group]; }
    /// Every group, in the order built.
    const std::vector<Group>& All() const { return groups; }
    /// The soldiers of the group: those built from its first to the next group's first.
    uint32_t Size(size_t group) const {
        const uint32_t end = group + 1 < groups.size() ? groups[group + 1].first : Joined();
        return end - groups[group].first;
    }
    /// Each unit that brought soldiers, once, in the order built.
    const std::vector<Unit*>& Units() const { return units; }
    /// The bytes of the room taken for the lists.
    size_t Bytes() const {
        return groupOf.capacity() * sizeof(uint32_t) + groups.capacity() * sizeof(Group) +
               units.capacity() * sizeof(Unit*);
    }

private:
    std::vector<uint32_t> groupOf;  // by roster index
    std::vector<Group> groups;
    std::vector<Unit*> units;
};
