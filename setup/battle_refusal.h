#pragma once

#include <string>

// Why a set-up's battle was not fought. Both front ends tell the player the reason
// in the same words.
enum class BattleRefusal {
    None,                // fought
    NoAttackingUnit,     // the attackers hold no unit, loose or in a building
    NoDefendingUnit,     // the defenders hold no unit
    NoUnitOnEitherSide,  // neither side holds a unit
    NobodyToFight,       // a side's units hold no man or monster
    TooLarge,            // a side brings more than MAX_ARMY_SOLDIERS men and monsters
    OutOfMemory,         // the soldiers did not fit into memory
    Cancelled,           // the player stopped the battle while it was fought
};

/// The reason in the words the player reads, e.g. "the attackers have no unit";
/// empty for BattleRefusal::None.
std::string RefusalReason(BattleRefusal refusal);
