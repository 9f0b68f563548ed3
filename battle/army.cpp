#include "battle/army.h"

#include <algorithm>
#include <cstdint>

#include "battle/army_room.h"
#include "battle/battle.h"
#include "battle/battle_memory.h"
#include "model/object.h"
#include "model/unit.h"
#include "rules/rules.h"

namespace {

// The soldiers a unit brings: one per man or monster. Deviation: an amount below 0,
// which a unit can hold, brings nobody instead of lowering the count of the others.
int64_t SoldiersOf(const Unit& unit) {
    int64_t n = 0;
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item)) {
        if (IsFigure(item->type) && item->num > 0) n += item->num;
    }
    return n;
}

}  // namespace

Army::Army(RandomState& random, Unit& leader, const AList& locations, int terrain, BattleMemory* memory)
    : random(random), memory(memory), room(memory ? memory->TakeRoom() : std::make_unique<ArmyRoom>()),
      zones(std::move(room->zones)), groups(std::move(room->groups)), leader(leader) {
    // Count the soldiers and start every unit's casualty count afresh.
    int64_t count = 0;
    for (AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
        Unit* unit = static_cast<Location*>(e)->unit;
        if (!unit) continue;
        unit->casualties = 0;
        count += SoldiersOf(*unit);
        tactics = std::max(tactics, unit->SkillLevel(S_TACTICS));
    }
    // At most MAX_ARMY_SOLDIERS (see there): the battle refuses a larger side, and one
    // built directly is cut short.
    const int total = static_cast<int>(std::min<int64_t>(count, MAX_ARMY_SOLDIERS));
    room->soldiers = std::max(room->soldiers, static_cast<size_t>(total));
    roster.Reserve(static_cast<size_t>(total), memory);
    zones.Open(total);
    groups.Open(total);
    BuildSoldiers(locations, terrain);
    zones.Close();
}

Army::~Army() {
    room->zones = std::move(zones);
    room->groups = std::move(groups);
    if (memory) memory->GiveRoom(std::move(room));
}

bool Army::IsRouted() const {
    // An army of nobody has nobody left to fight.
    if (Total() <= 0) return true;
    return (2 * static_cast<int64_t>(Alive())) / Total() < 1;
}
