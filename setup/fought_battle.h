#pragma once

#include <cstdint>
#include <memory>

#include "battle/battle.h"
#include "core/battle_progress.h"
#include "core/random.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "setup/battle_refusal.h"

// One side of a set-up as its army lists hold it: the loose units and the buildings
// with the units inside them.
struct SideArmy {
    const UnitList& loose;
    const ObjectList& buildings;
};

// One battle fought over copies of a set-up's units.
struct FoughtBattle {
    BattleRefusal refusal = BattleRefusal::None;
    // The copies that fought, dead or alive, in army order (loose units first, then
    // building by building); each still names the building its original stands in.
    std::unique_ptr<UnitList> attackers;
    std::unique_ptr<UnitList> defenders;
    std::unique_ptr<TextBuffer> text;  // nullptr when the text was skipped or nothing was fought
    BattleWinner winner = BattleWinner::Neither;
    int rounds = 0;             // numbered rounds fought
    int64_t spoilsSilver = 0;   // silver among the spoils the winner shared out
    int64_t attacksMade = 0;

    /// True when the battle was fought.
    bool Fought() const { return refusal == BattleRefusal::None; }
};

/// Why a battle of these sides cannot be fought, without fighting it: a side without a
/// unit (both sides' figures are not looked at then); BattleRefusal::None otherwise,
/// though the battle may still refuse a side without men or with too many.
BattleRefusal UnitRefusal(SideArmy attackers, SideArmy defenders);

/// Fights copies of both sides on the terrain (a TerrainTypes row), drawing from a copy
/// of `random`; `random` takes the copy's state only when the battle was fought, so a
/// refused battle, or one that ran out of memory, leaves it as it was. The units of the
/// sides are only read: several threads may fight the same sides at once, each with a
/// generator of its own.
///
/// With a progress record, every numbered round is reported to it, and the battle stops
/// when it is cancelled: the result is then refused as BattleRefusal::Cancelled and
/// `random` is left as it was.
FoughtBattle FightCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                         BattleText text, BattleProgress* progress = nullptr);
