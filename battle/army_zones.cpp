#include "battle/army_zones.h"

// Every zone change below is a fixed number of swaps and bound moves; nothing
// searches the slots.

void ArmyZones::Open(int total) {
    slots.assign(static_cast<size_t>(total), 0);
    this->total = total;
    placedFront = placedBehind = 0;
    frontWaitingEnd = waitingEnd = frontActedEnd = alive = 0;
}

void ArmyZones::Close() {
    // Slots never filled (a side cut short) are not counted.
    assert(Full());
    frontWaitingEnd = placedFront;
    waitingEnd = frontActedEnd = alive = total;
    if (FrontCount() == 0) {
        frontWaitingEnd = waitingEnd;
        frontActedEnd = alive;
    }
}

void ArmyZones::Clear() {
    slots.clear();
    placedFront = placedBehind = 0;
    frontWaitingEnd = waitingEnd = frontActedEnd = alive = total = 0;
}
