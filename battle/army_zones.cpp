#include "battle/army_zones.h"

// Every zone change is a fixed number of moves of records and bounds; nothing
// searches the slots.

void ArmyZones::Open(int total) {
    slots.assign(static_cast<size_t>(total), SoldierRecord{});
    this->total = total;
    placedFront = placedBehind = 0;
    bounds = ZoneBounds{};
}

void ArmyZones::Close() {
    // Slots never filled (a side cut short) are not counted.
    assert(Full());
    bounds.frontWaitingEnd = placedFront;
    bounds.waitingEnd = bounds.frontActedEnd = bounds.alive = total;
    if (FrontCount() == 0) {
        bounds.frontWaitingEnd = bounds.waitingEnd;
        bounds.frontActedEnd = bounds.alive;
    }
}

void ArmyZones::Clear() {
    slots.clear();
    placedFront = placedBehind = total = 0;
    bounds = ZoneBounds{};
}
