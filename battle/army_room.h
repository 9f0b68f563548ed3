#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "battle/army_zones.h"
#include "battle/group_returns.h"
#include "battle/soldier_groups.h"

class Unit;

// The lists an army fills while it is built, fights and goes home, apart from its
// soldiers: a caller fighting battle after battle keeps them in its BattleMemory, so that
// a warm battle takes no memory from the heap for them. Every list is filled afresh by
// each army, so the room changes no result.
struct ArmyRoom {
    ArmyZones zones;        // lent to the army's zones while it lives
    SoldierGroups groups;   // and to its groups
    GroupReturns returns;   // what each group gives back
    std::vector<std::pair<const Unit*, int>> unitIndex;  // each unit's index in the groups, by address
    std::vector<int> dead;         // by group, as the army goes home
    std::vector<int64_t> living;   // by unit index, as the winner shares out the spoils
    std::vector<int64_t> pieces;   // by unit index, the odd pieces of one spoil
    std::vector<std::pair<int, std::vector<int>>> spoilTypes;  // Army::SpoilTypes, by the kinds asked
    size_t soldiers = 0;    // the most soldiers of an army the room has held

    /// About the bytes the room holds on the heap (the zones' slots counted for the most
    /// soldiers held).
    size_t Bytes() const {
        return sizeof(ArmyRoom) + soldiers * sizeof(SoldierRecord) + groups.Bytes() + returns.Bytes() +
               unitIndex.capacity() * sizeof(unitIndex[0]) + dead.capacity() * sizeof(int) +
               (living.capacity() + pieces.capacity()) * sizeof(int64_t);
    }
};
