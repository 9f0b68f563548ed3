#include "battle/army.h"
#include "battle/next_draw.h"
#include "core/random.h"
#include "model/unit.h"

// Every zone change below is a fixed number of swaps and bound moves; nothing
// searches the array.

Soldier& Army::NextActor(int slot, int& outBehind) {
    if (slot < frontWaitingEnd) {
        // A front soldier: the last waiting front soldier fills the gap, the last
        // waiting behind soldier fills his place, and the actor closes the behind zone.
        SwapSlots(slot, frontWaitingEnd - 1);
        SwapSlots(frontWaitingEnd - 1, waitingEnd - 1);
        --frontWaitingEnd;
        --waitingEnd;
        outBehind = 0;
        return SoldierAt(waitingEnd);
    }
    // A behind soldier: the last waiting one fills the gap, the last front soldier who
    // has acted fills his place, and the actor joins the behind soldiers who have acted.
    SwapSlots(slot, waitingEnd - 1);
    SwapSlots(waitingEnd - 1, frontActedEnd - 1);
    --waitingEnd;
    --frontActedEnd;
    outBehind = 1;
    return SoldierAt(frontActedEnd);
}

int Army::ChooseTarget(int special) {
    int n = FrontCount();
    if (n == 0) {
        // The front has fallen: the behind line becomes the front, for good.
        frontActedEnd = alive;
        frontWaitingEnd = waitingEnd;
        n = FrontCount();
        if (n == 0) return -1;
    }
    for (int tries = 0; tries < 10; ++tries) {
        const int r = FrontSlot(static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n))));
        // A normal attack may strike anyone.
        if (special == 0 || IsValidTarget(special, r)) return r;
    }
    return -1;
}

void Army::Kill(int slot) {
    if (slot < 0 || slot >= alive) return;
    Soldier& s = SoldierAt(slot);
    if (s.invulnerable) return;
    if (--s.hits > 0) return;
    s.unit.casualties++;
    // Carry the dead soldier to the end of each zone in turn, keeping every zone whole.
    if (slot < frontWaitingEnd) {
        SwapSlots(slot, frontWaitingEnd - 1);
        slot = --frontWaitingEnd;
    }
    if (slot < waitingEnd) {
        SwapSlots(slot, waitingEnd - 1);
        slot = --waitingEnd;
    }
    if (slot < frontActedEnd) {
        SwapSlots(slot, frontActedEnd - 1);
        slot = --frontActedEnd;
    }
    SwapSlots(slot, alive - 1);
    --alive;
}

void Army::EndRound() {
    frontWaitingEnd = frontActedEnd;
    waitingEnd = alive;
    frontActedEnd = alive;
}

void Army::PrefetchLikelyTarget() const {
    const int n = FrontCount();
    uint32_t next = 0;
    if (n == 0 || !PeekNextDraw(random, static_cast<uint32_t>(n), next)) return;
    // The slot ChooseTarget's first try would take.
    PrefetchSoldier(FrontSlot(static_cast<int>(next)));
}
