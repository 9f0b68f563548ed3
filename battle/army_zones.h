#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/soldier_record.h"

// Where every soldier of one army stands: one slot each, holding his SoldierRecord (with
// his index in the army's roster), arranged in zones so that whoever acts next and whoever is struck is
// found by one draw and an index calculation, never by a search:
//
//   0 .. frontWaitingEnd-1              front soldiers that have not acted this round
//   frontWaitingEnd .. waitingEnd-1     behind soldiers that have not acted
//   waitingEnd .. frontActedEnd-1       front soldiers that have acted
//   frontActedEnd .. alive-1            behind soldiers that have acted
//   alive .. total-1                    the dead
//
// Only front soldiers can be struck. Every zone change is a fixed number of moves of
// records between slots and moves of the bounds; the soldiers themselves stay where they
// were built, and their records move with the slots, so that a slot drawn at random is
// read at once.

// The bounds of the zones above, the only part of them besides the slots that a turn
// changes. They are kept apart from the slots so that the round's turns can hold both
// armies' bounds in locals while they fight (battle_turns.cpp) and hand them back after,
// with the same steps as ArmyZones.
struct ZoneBounds {
    int frontWaitingEnd = 0;
    int waitingEnd = 0;
    int frontActedEnd = 0;
    int alive = 0;

    /// The living soldiers that can be struck.
    int FrontCount() const { return frontWaitingEnd + (frontActedEnd - waitingEnd); }
    /// The slot of the r-th front soldier (0 <= r < FrontCount()): the waiting behind
    /// soldiers lie between the two front zones and are skipped.
    int FrontSlot(int r) const { return r >= frontWaitingEnd ? r + (waitingEnd - frontWaitingEnd) : r; }
    /// ArmyZones::Act on the slots.
    inline int Act(SoldierRecord* slots, int slot, bool& behind);
    /// ArmyZones::FrontOrFallBack.
    int FrontOrFallBack() {
        if (FrontCount() == 0) {
            frontActedEnd = alive;
            frontWaitingEnd = waitingEnd;
        }
        return FrontCount();
    }
    /// ArmyZones::Bury on the slots.
    inline void Bury(SoldierRecord* slots, int slot);
    /// ArmyZones::EndRound.
    void EndRound() {
        frontWaitingEnd = frontActedEnd;
        waitingEnd = alive;
        frontActedEnd = alive;
    }
};

class ArmyZones {
public:
    // --- arranging the soldiers as they are built
    /// Makes room for total soldiers, none placed yet.
    void Open(int total);
    /// Places the soldier of the record in front, the next slot from the start.
    void PlaceFront(const SoldierRecord& record) {
        assert(placedFront + placedBehind < total);
        slots[static_cast<size_t>(placedFront++)] = record;
    }
    /// Places the soldier kept behind, the next slot from the end.
    void PlaceBehind(const SoldierRecord& record) {
        assert(placedFront + placedBehind < total);
        slots[static_cast<size_t>(total - 1 - placedBehind++)] = record;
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
    uint32_t IndexAt(int slot) const { return slots[static_cast<size_t>(slot)].index; }
    /// The record of the soldier in the slot (0 <= slot < Total()).
    SoldierRecord& RecordAt(int slot) { return slots[static_cast<size_t>(slot)]; }
    const SoldierRecord& RecordAt(int slot) const { return slots[static_cast<size_t>(slot)]; }
    /// Every slot, Total() of them, for the round's turns to work on.
    SoldierRecord* Slots() { return slots.data(); }
    int Total() const { return total; }
    int Alive() const { return bounds.alive; }
    /// Front and behind soldiers that have not acted this round.
    int Waiting() const { return bounds.waitingEnd; }
    int FrontWaitingEnd() const { return bounds.frontWaitingEnd; }
    int FrontActedEnd() const { return bounds.frontActedEnd; }
    /// The living soldiers that can be struck.
    int FrontCount() const { return bounds.FrontCount(); }
    /// The slot of the r-th front soldier (0 <= r < FrontCount()).
    int FrontSlot(int r) const { return bounds.FrontSlot(r); }
    /// The bounds of the zones, for the round's turns to hold apart and hand back.
    ZoneBounds& Bounds() { return bounds; }

    // --- zone changes
    /// Moves the waiting soldier in the slot (0 <= slot < Waiting()) to those who have
    /// acted; returns his new slot and sets behind when he stands behind.
    int Act(int slot, bool& behind) { return bounds.Act(slots.data(), slot, behind); }
    /// The front soldiers that can be struck; when the front has fallen, the behind line
    /// becomes the front for good first.
    int FrontOrFallBack() { return bounds.FrontOrFallBack(); }
    /// Moves the living soldier in the slot to the dead.
    void Bury(int slot) { bounds.Bury(slots.data(), slot); }
    /// Brings the dead soldier in the slot (Alive() <= slot < Total()) back to the living.
    void Revive(int slot) {
        assert(slot >= bounds.alive && slot < total);
        std::swap(slots[static_cast<size_t>(slot)], slots[static_cast<size_t>(bounds.alive)]);
        ++bounds.alive;
    }
    /// Lets every living soldier wait again for the next round.
    void EndRound() { bounds.EndRound(); }

private:
    std::vector<SoldierRecord> slots;  // total slots, each the record of its soldier (and
                                       // those of a larger army before, unread)
    ZoneBounds bounds;
    int placedFront = 0;
    int placedBehind = 0;
    int total = 0;
};

// Every turn and every death moves soldiers between zones, so these are inline.

inline int ZoneBounds::Act(SoldierRecord* slots, int slot, bool& behind) {
    assert(slot >= 0 && slot < waitingEnd);
    // Each change below is a swap of the slot with a first place, then of that place with
    // a second: the three records rotate, the actor's to the second place.
    const SoldierRecord actor = slots[slot];
    if (slot < frontWaitingEnd) {
        // A front soldier: the last waiting front soldier fills the gap, the last
        // waiting behind soldier fills his place, and the actor closes the behind zone.
        slots[slot] = slots[frontWaitingEnd - 1];
        slots[frontWaitingEnd - 1] = slots[waitingEnd - 1];
        --frontWaitingEnd;
        --waitingEnd;
        slots[waitingEnd] = actor;
        behind = false;
        return waitingEnd;
    }
    // A behind soldier: the last waiting one fills the gap, the last front soldier who
    // has acted fills his place, and the actor joins the behind soldiers who have acted.
    slots[slot] = slots[waitingEnd - 1];
    slots[waitingEnd - 1] = slots[frontActedEnd - 1];
    --waitingEnd;
    --frontActedEnd;
    slots[frontActedEnd] = actor;
    behind = true;
    return frontActedEnd;
}

inline void ZoneBounds::Bury(SoldierRecord* slots, int slot) {
    assert(slot >= 0 && slot < alive);
    // Carry the dead soldier to the end of each zone in turn, keeping every zone whole:
    // the last soldier of each zone he leaves takes his place there, and he ends in the
    // first slot of the dead.
    const SoldierRecord dead = slots[slot];
    if (slot < frontWaitingEnd) {
        slots[slot] = slots[frontWaitingEnd - 1];
        slot = --frontWaitingEnd;
    }
    if (slot < waitingEnd) {
        slots[slot] = slots[waitingEnd - 1];
        slot = --waitingEnd;
    }
    if (slot < frontActedEnd) {
        slots[slot] = slots[frontActedEnd - 1];
        slot = --frontActedEnd;
    }
    slots[slot] = slots[alive - 1];
    slots[--alive] = dead;
}
