#pragma once

#include <cstdint>

#include "battle/contest.h"
#include "battle/soldier_record.h"
#include "rules/attack_kind.h"
#include "rules/weapon_types.h"

// One attack as its striker makes it: the kind, his level, the flags and class of his
// weapon (or of the special) and its bonus against riders.
struct Blow {
    int kind;                // AttackKind
    int level;               // attack level
    int flags;               // WEAPON_ bits
    int weaponClass;         // 0 to 5 for the armour's save
    int mountedTargetBonus;  // added to the level against a mounted target
};

/// Whether the blow gets through to the target, before any armour: his defense against
/// the kind (given by the caller: the record's, or his Soldier's for a WIDE record), the
/// reach of both weapons and his mount weigh in. Draws, in this order: the coin (unless
/// the attack has none), then the contest; a Certain attack draws nothing. random is a
/// RandomState or RandomDraws.
template <typename Random>
inline bool GetsThrough(Random& random, const SoldierRecord& target, int defense, const Blow& blow) {
    int d = defense;
    int l = blow.level;
    if ((blow.flags & WEAPON_PIERCING) && d > 0) d = 0;
    // The longer weapon has the better of the exchange.
    const int reach = SoldierRecord::ReachOf(blow.flags);
    if (target.reach < reach) l += 1;
    if (target.reach > reach) d += 1;
    if (target.flags & SoldierRecord::MOUNTED) l += blow.mountedTargetBonus;

    if (blow.kind == Certain) return true;
    if (!(blow.flags & WEAPON_NO_COIN) && RandomBelow(random, 2) != 0) return false;
    return WinsContest(random, l, d);
}
