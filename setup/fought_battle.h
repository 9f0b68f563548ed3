#pragma once

#include <cstdint>
#include <memory>

#include "battle/battle.h"
#include "battle/battle_memory.h"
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

// The copies of both sides a battle is fought over, with the units' places at the
// battle site. A caller fighting battle after battle (a worker of an odds run) keeps
// one: every battle sets the copies back to the sides' units in place, in the strings,
// records and list entries of the last battle, so that a battle takes next to no memory
// for its copies. One per thread.
struct BattleCopies {
    // The copies, dead or alive after a battle, in army order (loose units first, then
    // building by building); each names the building its original stands in.
    std::unique_ptr<UnitList> attackers = std::make_unique<UnitList>();
    std::unique_ptr<UnitList> defenders = std::make_unique<UnitList>();
    // Buildings take no part: every unit fights in the open of one shared region.
    ARegion site;
    AList attackerSites;  // of Location, one per copy, in the same order; they own nothing
    AList defenderSites;
};

/// Why a battle of these sides cannot be fought, without fighting it: a side without a
/// unit (both sides' figures are not looked at then); BattleRefusal::None otherwise,
/// though the battle may still refuse a side without men or with too many.
BattleRefusal UnitRefusal(SideArmy attackers, SideArmy defenders);

/// Fights copies of both sides on the terrain (a TerrainTypes row), drawing from a copy
/// of `random`; `random` takes the copy's state only when the battle was fought, so a
/// refused battle, or one that ran out of memory, leaves it as it was. The units of the
/// sides are only read: several threads may fight the same sides at once, each with a
/// generator of its own and a BattleMemory of its own (or none: the soldiers live in
/// the memory when one is lent, nullptr for memory of the battle's own).
///
/// With a progress record, every numbered round is reported to it, and the battle stops
/// when it is cancelled: the result is then refused as BattleRefusal::Cancelled and
/// `random` is left as it was.
FoughtBattle FightCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                         BattleText text, BattleProgress* progress = nullptr, BattleMemory* memory = nullptr);

/// The same battle as FightCopies, fought over the kept copies, which hold the units
/// after it: the result's attackers and defenders are nullptr.
FoughtBattle FightKeptCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                             BattleText text, BattleProgress* progress, BattleMemory* memory,
                             BattleCopies& copies);
