#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Item;
class ItemSpares;
class SoldierGroups;
class SoldierRoster;
class Unit;

// What the soldiers of an army give back, group by group. Every soldier of a group gives
// back what its first soldier does, in the same order: a copy carries his very equipment,
// and only a soldier built in full holds herbs (or treatments), so a group with them is
// of one. ItemList::AddNum looks for the entry of the type every time; while the soldiers
// go home nothing leaves a unit's list but an entry that falls to 0, and an entry above 0
// that is only added to never does. So once such an entry is found, what comes back of
// its type is only counted and added to it at the end, with the same result (an amount
// above 0 added up stops at the largest amount either way); and once every type a group
// gives back has such an entry, its soldiers need not be visited at all: every soldier
// gives back once, so those not given in full are the group's soldiers less those given
// in full, counted at the end.
//
// The soldiers of a group give back alike, and what one gives touches only his unit's
// list: so the soldiers of a group alone in its unit (the most common, a unit equipped
// alike) give back the same whenever they do, and they give all at once (GiveAlone).
// Only groups of units with several must give in the order their soldiers stand, since
// each of them may add entries to the same list.
class GroupReturns {
public:
    /// Notes what a soldier of each group gives back, none given yet.
    void Start(const SoldierGroups& groups, const SoldierRoster& roster);
    /// The soldiers of each group alone in its unit give back what they carry (entries
    /// made from the spares, if any), and Give leaves those groups alone from now on;
    /// returns whether some unit has several groups, whose soldiers give in turn.
    bool GiveAlone(const SoldierGroups& groups, ItemSpares* spares);
    /// One soldier of the group gives back what he carries (entries made from the
    /// spares, if any).
    void Give(uint32_t group, ItemSpares* spares) {
        Kit& kit = kits[group];
        if (!kit.settled) GiveInFull(kit, spares);
    }
    /// Adds what the soldiers of the groups not given in full give back to the entries:
    /// every soldier gives once.
    void Finish(const SoldierGroups& groups);
    /// The bytes of the room taken for the lists.
    size_t Bytes() const {
        return kits.capacity() * sizeof(Kit) + returns.capacity() * sizeof(Return) +
               tallies.capacity() * sizeof(Tally) + unitTallies.capacity() * sizeof(uint32_t);
    }

private:
    static constexpr uint32_t NONE = UINT32_MAX;
    // One type given back to one unit.
    struct Tally {
        Unit* unit;
        int type;
        Item* entry;        // its entry once it holds more than 0, else nullptr
        int64_t counted;    // given back but not yet added to the entry
        uint32_t sameUnit;  // the unit's tally before this one, or NONE
    };
    struct Return {
        int amount;
        uint32_t tally;
    };
    struct Kit {
        uint32_t begin = 0;  // its returns, in their order
        uint32_t end = 0;
        int64_t inFull = 0;    // soldiers given in full
        bool settled = false;  // every tally of its returns has its entry, or (alone)
                               // every soldier has given back
        bool alone = false;    // the only group of its unit
    };

    void GiveInFull(Kit& kit, ItemSpares* spares);

    std::vector<Kit> kits;  // by group
    std::vector<Return> returns;
    std::vector<Tally> tallies;
    std::vector<uint32_t> unitTallies;  // the latest tally of each unit, by unit index
};
