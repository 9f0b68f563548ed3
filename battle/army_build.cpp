#include <algorithm>
#include <cassert>
#include <cstdint>
#include <optional>
#include <functional>
#include <vector>

#include "battle/army.h"
#include "battle/army_room.h"
#include "battle/battle_memory.h"
#include "battle/first_man.h"
#include "battle/unit_levels.h"
#include "model/object.h"
#include "model/unit.h"
#include "rules/rules.h"


namespace {

// Sides of up to this many units find a unit's index without sorting them.
constexpr int FEW_UNITS = 32;

}  // namespace

void Army::BuildSoldiers(const AList& locations, int terrain) {
    FirstMan first;  // one for the whole side, so that its lists are taken only once
    first.log.spares = memory ? &memory->Spares() : nullptr;
    SoldierRecord record{};              // of the soldier last built in full
    uint32_t recordOf = UINT32_MAX;      // his roster index
    const UnitLevels none;  // monsters read no levels
    // A unit listed twice is one unit: its index is found by its address, among the few
    // units of a small side by a look along those that brought soldiers so far, else in
    // a list sorted by address.
    auto& unitIndex = room->unitIndex;
    unitIndex.clear();
    const bool fewUnits = locations.Count() <= FEW_UNITS;
    if (!fewUnits)
        for (const AListElem* e = locations.Head(); e; e = AList::NextOf(e))
            if (const Unit* unit = static_cast<const Location*>(e)->unit) unitIndex.push_back({unit, -1});
    auto byAddress = [](const auto& a, const auto& b) { return std::less<const Unit*>()(a.first, b.first); };
    std::sort(unitIndex.begin(), unitIndex.end(), byAddress);
    auto indexOf = [&](Unit* unit) {
        if (fewUnits) {
            const std::vector<Unit*>& units = groups.Units();
            const auto known = std::find(units.begin(), units.end(), unit);
            return known != units.end() ? static_cast<int>(known - units.begin()) : groups.AddUnit(unit);
        }
        int& known = std::lower_bound(unitIndex.begin(), unitIndex.end(), std::pair<const Unit*, int>{unit, 0},
                                      byAddress)->second;
        if (known == -1) known = groups.AddUnit(unit);
        return known;
    };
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
            if (unitAt == -1) unitAt = indexOf(unit);
            const auto groupFirst = static_cast<uint32_t>(roster.Size());
            uint32_t group = 0;  // of the soldiers being built
            for (int i = 0; i < item->num && !zones.Full();) {
                const auto index = static_cast<uint32_t>(roster.Size());
                // The next soldiers are count copies of the soldier built as copyOf, or
                // one soldier built in full (copyOf == index).
                const int most = static_cast<int>(std::min<int64_t>(item->num - i, Total() - int64_t{index}));
                uint32_t copyOf = index;
                int count = 1;
                if (!man) {
                    // A monster takes nothing from his unit: every one of the group is
                    // built alike, so all but the first are copies of the first.
                    if (i > 0) {
                        copyOf = groupFirst;
                        count = most;
                    } else {
                        roster.Add(*unit, terrain, race, none);
                        group = groups.Begin(unit, race, unitAt, index);
                    }
                } else if (const int direct = first.DirectCopies(race, most); direct > 0) {
                    // A copy is of the first man's own unit and race (Forget at every unit).
                    assert(&roster[first.index].unit == unit && roster[first.index].race == race);
                    first.TakeDirectly(*unit, direct);
                    copyOf = first.index;
                    count = direct;
                    group = first.group;
                } else if (first.Repeats(*unit, race)) {
                    assert(&roster[first.index].unit == unit && roster[first.index].race == race);
                    first.log.Replay(*unit);
                    copyOf = first.index;
                    group = first.group;
                } else if (unit->type == UNIT_MAGE) {
                    // A mage is never copied (FirstMan), so nothing of his building is noted.
                    if (!levels) levels.emplace(*unit);
                    roster.Add(*unit, terrain, race, *levels);
                    group = groups.Begin(unit, race, unitAt, index);
                } else {
                    if (!levels) levels.emplace(*unit);
                    first.Observe(*unit, race);
                    const Soldier& built = roster.Add(*unit, terrain, race, *levels, &first.log);
                    group = groups.Begin(unit, race, unitAt, index);
                    first.Built(*unit, index, group, built);
                }
                const Soldier& of = roster[copyOf];
                if (copyOf != index) roster.AddCopies(of, count);
                // A copy has the record of the soldier he copies, but his own index.
                if (copyOf != recordOf) {
                    record = SoldierRecord::Of(of, index);
                    recordOf = copyOf;
                }
                if (of.healCount != 0) healers = true;
                assert(groups.Joined() == index);
                groups.Join(group, count);
                if (of.special != -1) specials.Note(index, count);
                const bool behind = man && keptBehind;
                for (int k = 0; k < count; ++k) {
                    record.index = index + static_cast<uint32_t>(k);
                    if (behind)
                        zones.PlaceBehind(record);
                    else
                        zones.PlaceFront(record);
                }
                i += count;
            }
        }
    }
}
