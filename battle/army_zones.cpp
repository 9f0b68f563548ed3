#include "battle/army_zones.h"

// Every zone change is a fixed number of moves of records and bounds; nothing
// searches the slots.

void ArmyZones::Open(int total) {
    // Every slot up to total gets its soldier's record before anything reads it (Close),
    // so the slots of an army before are not cleared, only added to.
    if (slots.size() < static_cast<size_t>(total)) slots.resize(static_cast<size_t>(total));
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
    placedFront = placedBehind = total = 0;
    bounds = ZoneBounds{};
}
