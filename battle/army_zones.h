#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Where every soldier of one army stands: one slot each, holding his index in the
// army's roster, arranged in zones so that whoever acts next and whoever is struck is
// found by one draw and an index calculation, never by a search:
//
//   0 .. frontWaitingEnd-1              front soldiers that have not acted this round
//   frontWaitingEnd .. waitingEnd-1     behind soldiers that have not acted
//   waitingEnd .. frontActedEnd-1       front soldiers that have acted
//   frontActedEnd .. alive-1            behind soldiers that have acted
//   alive .. total-1                    the dead
//
// Only front soldiers can be struck. Every zone change is a fixed number of swaps of
// two slots and moves of the bounds; the soldiers themselves stay where they were built.
class ArmyZones {
public:
    // --- arranging the soldiers as they are built
    /// Makes room for total soldiers, none placed yet.
    void Open(int total);
    /// Places the soldier with the roster index in front, the next slot from the start.
    void PlaceFront(uint32_t index) {
        assert(placedFront + placedBehind < total);
        slots[static_cast<size_t>(placedFront++)] = index;
    }
    /// Places the soldier kept behind, the next slot from the end.
    void PlaceBehind(uint32_t index) {
        assert(placedFront + placedBehind < total);
        slots[static_cast<size_t>(total - 1 - placedBehind++)] = index;
    }
    /// Whether every slot has its soldier.
    bool Full() const { return placedFront + placedBehind >= total; }
    /// Starts the battle with every placed soldier alive and waiting; when nobody stands
    /// in front, those kept behind stand in front instead.
    void Close();
    /// Forgets every soldier (the room stays for the next army).
    void Clear();

    // --- the zones
    /// The roster index of the soldier in the slot (0 <= slot < Total()).
    uint32_t IndexAt(int slot) const { return slots[static_cast<size_t>(slot)]; }
    int Total() const { return total; }
    int Alive() const { return alive; }
    /// Front and behind soldiers that have not acted this round.
    int Waiting() const { return waitingEnd; }
    int FrontWaitingEnd() const { return frontWaitingEnd; }
    int FrontActedEnd() const { return frontActedEnd; }
    /// The living soldiers that can be struck.
    int FrontCount() const { return frontWaitingEnd + (frontActedEnd - waitingEnd); }
    /// The slot of the r-th front soldier (0 <= r < FrontCount()): the waiting behind
    /// soldiers lie between the two front zones and are skipped.
    int FrontSlot(int r) const { return r >= frontWaitingEnd ? r + (waitingEnd - frontWaitingEnd) : r; }

    // --- zone changes
    /// Moves the waiting soldier in the slot (0 <= slot < Waiting()) to those who have
    /// acted; returns his new slot and sets behind when he stands behind.
    int Act(int slot, bool& behind);
    /// The front soldiers that can be struck; when the front has fallen, the behind line
    /// becomes the front for good first.
    int FrontOrFallBack();
    /// Moves the living soldier in the slot to the dead.
    void Bury(int slot);
    /// Brings the dead soldier in the slot (Alive() <= slot < Total()) back to the living.
    void Revive(int slot) {
        assert(slot >= alive && slot < total);
        Swap(slot, alive);
        ++alive;
    }
    /// Lets every living soldier wait again for the next round.
    void EndRound() {
        frontWaitingEnd = frontActedEnd;
        waitingEnd = alive;
        frontActedEnd = alive;
    }

private:
    void Swap(int a, int b) { std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(b)]); }

    std::vector<uint32_t> slots;  // total slots, each the roster index of its soldier
    int placedFront = 0;
    int placedBehind = 0;
    int frontWaitingEnd = 0;
    int waitingEnd = 0;
    int frontActedEnd = 0;
    int alive = 0;
    int total = 0;
};

// Every turn and every death moves soldiers between zones, so these are inline.

inline int ArmyZones::Act(int slot, bool& behind) {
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

inline int ArmyZones::FrontOrFallBack() {
    if (FrontCount() == 0) {
        frontActedEnd = alive;
        frontWaitingEnd = waitingEnd;
    }
    return FrontCount();
}

inline void ArmyZones::Bury(int slot) {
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
