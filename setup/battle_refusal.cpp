/*
 * Words each refusal as a clause without capital or full stop, which a caller can set inside a
 * sentence of its own.
 */
#include "setup/battle_refusal.h"

#include "battle/battle.h"

std::string RefusalReason(BattleRefusal refusal) {
    switch (refusal) {
        case BattleRefusal::None: return "";
        case BattleRefusal::NoAttackingUnit: return "the attackers have no unit";
        case BattleRefusal::NoDefendingUnit: return "the defenders have no unit";
        case BattleRefusal::NoUnitOnEitherSide: return "neither side has a unit";
        case BattleRefusal::NobodyToFight: return "a side has no man or monster to fight with";
        case BattleRefusal::TooLarge:
            return "a side has more than " + std::to_string(MAX_ARMY_SOLDIERS) + " men and monsters";
        case BattleRefusal::OutOfMemory: return "not enough memory to fight this battle";
        case BattleRefusal::Cancelled: return "the battle was cancelled";
    }
    // Reached only by a value that matches no enumerator; with no default case, a compiler can
    // warn when a new enumerator lacks its text.
    return "";
}
