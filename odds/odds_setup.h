#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "model/model.h"
#include "setup/fought_battle.h"

class CMainDoc;

// One unit of an odds run, as the tables and the JSON name it.
struct OddsUnit {
    bool attacker = true;
    int32_t number = 0;     // its number in the army, as "Run Battle" numbers it
    std::string name;       // its name without the number
    int64_t figures = 0;    // men and monsters it brings into every battle
};

// The armies of a set-up, copied once when an odds run is asked for, so that the run
// never looks at the document again: the player may go on editing while it runs, and
// the document, "battle.txt" and the program-wide generator are never touched.
//
// Each side's units are kept in army order (loose units first, then building by
// building) as loose units: the battle copies them in that order either way, and
// buildings take no part in the fighting.
class OddsSetUp {
public:
    /// Copies the document's armies and terrain; the document must have its containers.
    explicit OddsSetUp(const CMainDoc& doc);
    /// A copy that shares no memory with the other, not even the texts that copies of a
    /// unit otherwise share: each worker thread fights a copy of its own, so that no
    /// cache line is written by two threads while they fight.
    OddsSetUp(const OddsSetUp& other);
    OddsSetUp& operator=(const OddsSetUp&) = delete;

    /// Why no battle of it can be fought, as far as can be told without fighting.
    BattleRefusal Refusal() const;
    /// Fights battle `battle` (from 1) of the run with seed `seed` on a generator of its
    /// own, its soldiers in the memory when one is lent (nullptr: memory of its own).
    /// Safe to call from many threads at once, each with a progress (nullptr: none) and a
    /// BattleMemory of its own; a battle stopped through the progress is refused as
    /// BattleRefusal::Cancelled.
    FoughtBattle Fight(uint32_t seed, int64_t battle, BattleText text, BattleProgress* progress = nullptr,
                       BattleMemory* memory = nullptr) const;
    /// The same battle without its text, fought over copies kept by the caller (one per
    /// thread), which hold the units after it (see FightKeptCopies).
    FoughtBattle FightKept(uint32_t seed, int64_t battle, BattleProgress* progress, BattleMemory& memory,
                           BattleCopies& copies) const;

    /// Every unit of both sides, attackers first, in the order FoughtBattle lists them.
    const std::vector<OddsUnit>& Units() const { return units; }
    /// Men and monsters each side brings (0 attackers, 1 defenders).
    int64_t SideFigures(int side) const { return sideFigures[side]; }
    int32_t Terrain() const { return terrain; }
    /// A fingerprint of the armies and terrain (every unit's description), so that the
    /// shards of one run can tell they were fought on the same set-up.
    const std::string& Fingerprint() const { return fingerprint; }

private:
    UnitList attackers;
    UnitList defenders;
    ObjectList noBuildings;
    int32_t terrain = 1;
    std::vector<OddsUnit> units;
    int64_t sideFigures[2] = {0, 0};
    std::string fingerprint;
};
