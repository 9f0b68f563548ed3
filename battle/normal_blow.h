#pragma once

#include <cassert>
#include <cstdint>

#include "battle/army.h"
#include "battle/armor_save.h"
#include "battle/blow.h"
#include "core/random.h"
#include "model/unit.h"
#include "rules/armor_types.h"

// Every soldier's turn makes normal attacks, so this one is inline, for Army::NormalAttack
// and the round's turns alike. Draws, in this order: the target among the front, the coin
// and the contest (GetsThrough), then the armour's save.
template <typename Random>
inline bool Army::NormalBlow(ZoneBounds& bounds, SoldierRecord* slots, Random& random, const Blow& blow) {
    const int n = bounds.FrontOrFallBack();
    if (n == 0) return false;
    const int slot = bounds.FrontSlot(static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n))));
    const SoldierRecord& target = slots[slot];
    assert(target == SoldierRecord::Of(roster[target.index], target.index) &&
           "every change to a soldier in the fight refreshes his record");
    if (!GetsThrough(random, target, DefenseOf(target, blow.kind), blow)) return false;
    if (ArmorSaves(ArmorTypes[target.armorRow], random, blow.weaponClass)) return false;
    if (Wound(target)) bounds.Bury(slots, slot);
    return true;
}

inline bool Army::Wound(const SoldierRecord& target) {
    if (target.flags & SoldierRecord::INVULNERABLE) return false;
    Soldier& s = roster[target.index];
    if (--s.hits > 0) return false;
    s.unit.casualties++;
    return true;
}
