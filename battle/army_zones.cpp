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

int ArmyZones::Act(int slot, bool& behind) {
    assert(slot >= 0 && slot < waitingEnd);
    if (slot < frontWaitingEnd) {
        // A front soldier: the last waiting front soldier fills the gap, the last
        // waiting behind soldier fills his place, and the actor closes the behind zone.
        Swap(slot, frontWaitingEnd - 1);
        Swap(frontWaitingEnd - 1, waitingEnd - 1);
        --frontWaitingEnd;
        --waitingEnd;
        behind = false;
        return waitingEnd;
    }
    // A behind soldier: the last waiting one fills the gap, the last front soldier who
    // has acted fills his place, and the actor joins the behind soldiers who have acted.
    Swap(slot, waitingEnd - 1);
    Swap(waitingEnd - 1, frontActedEnd - 1);
    --waitingEnd;
    --frontActedEnd;
    behind = true;
    return frontActedEnd;
}

int ArmyZones::FrontOrFallBack() {
    if (FrontCount() == 0) {
        frontActedEnd = alive;
        frontWaitingEnd = waitingEnd;
    }
    return FrontCount();
}

void ArmyZones::Bury(int slot) {
    assert(slot >= 0 && slot < alive);
    // Carry the dead soldier to the end of each zone in turn, keeping every zone whole.
    if (slot < frontWaitingEnd) {
        Swap(slot, frontWaitingEnd - 1);
        slot = --frontWaitingEnd;
    }
    if (slot < waitingEnd) {
        Swap(slot, waitingEnd - 1);
        slot = --waitingEnd;
    }
    if (slot < frontActedEnd) {
        Swap(slot, frontActedEnd - 1);
        slot = --frontActedEnd;
    }
    Swap(slot, alive - 1);
    --alive;
}
