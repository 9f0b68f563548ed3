#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/contest.h"
#include "battle/shield_list.h"
#include "battle/soldier.h"
#include "battle/soldier_roster.h"
#include "core/alist.h"

struct RandomState;
class Battle;
class ItemList;
class Unit;

// One side of a battle. Its soldiers live in one array arranged in zones, so that
// whoever acts next and whoever is struck is found by one draw and an index
// calculation, never by a search:
//
//   0 .. frontWaitingEnd-1              front soldiers that have not acted this round
//   frontWaitingEnd .. waitingEnd-1     behind soldiers that have not acted
//   waitingEnd .. frontActedEnd-1       front soldiers that have acted
//   frontActedEnd .. alive-1            behind soldiers that have acted
//   alive .. total-1                    the dead
//
// Only front soldiers can be struck. Every zone change is a fixed number of swaps, each
// of two roster indices; the soldiers themselves stay where they were built.
class Army {
public:
    /// The side made of the units of a list of Location, led by leader, fighting in the
    /// TerrainTypes row terrain; every chance of its attacks and healing comes from random.
    Army(RandomState& random, Unit& leader, const AList& locations, int terrain);
    Army(const Army&) = delete;
    Army& operator=(const Army&) = delete;
    ~Army();

    /// The soldiers the units of a list of Location bring: one per man or monster,
    /// counting amounts above 0 only.
    static int64_t SoldierCount(const AList& locations);

    /// The number of living soldiers.
    int Alive() const { return alive; }
    /// The number of soldiers that have not acted this round, front and behind.
    int Waiting() const { return waitingEnd; }
    /// The number of living soldiers that can be struck.
    int FrontCount() const { return frontWaitingEnd + (frontActedEnd - waitingEnd); }
    /// The soldier in the slot (0 <= slot < total).
    Soldier& SoldierAt(int slot) { return roster[slots[static_cast<size_t>(slot)]]; }
    const Soldier& SoldierAt(int slot) const { return roster[slots[static_cast<size_t>(slot)]]; }

    /// Moves the waiting soldier in the slot (0 <= slot < Waiting()) to the soldiers that
    /// have acted and returns it; behind becomes 1 when it stands behind, else 0.
    Soldier& NextActor(int slot, int& behind);
    /// The slot of a living front soldier the special may strike (0 for a normal
    /// attack), or -1 after 10 tries or when nobody is left.
    int ChooseTarget(int special);
    /// The slot of the r-th front soldier (0 <= r < FrontCount()): the waiting behind
    /// soldiers lie between the two front zones and are skipped.
    int FrontSlot(int r) const { return r >= frontWaitingEnd ? r + (waitingEnd - frontWaitingEnd) : r; }
    /// Whether the special (0 for a normal attack) may strike the soldier in the slot.
    bool IsValidTarget(int special, int slot) const;
    /// Makes count attacks on this army; returns how many struck home (0 to count), or
    /// -1 when a magical shield deflected them all. effect 0 wounds, else a SoldierEffect.
    int Attack(int special, int count, int kind, int level, int flags, int weaponClass, int effect,
               int mountedTargetBonus);
    /// One hit on the soldier in the slot; a soldier who dies moves to the dead.
    void Kill(int slot);
    /// Lets every living soldier wait again for the next round.
    void EndRound();
    /// True when fewer than half of the soldiers live (always for an army of none).
    bool IsRouted() const;
    /// Asks the memory for the fields a turn or an attack reads of the soldier in the slot
    /// (0 <= slot < total), so that they arrive while other work goes on. Soldiers are
    /// picked at random from a block larger than the fastest caches; waiting for each one
    /// in turn would cost the engine more than its draws do.
    [[gnu::always_inline]] void PrefetchSoldier(int slot) const {
        const Soldier& s = SoldierAt(slot);
        // They lie together, from invulnerable to effects, over at most three cache
        // lines; touching the first, middle and last byte reaches each of them.
        const char* first = reinterpret_cast<const char*>(&s.invulnerable);
        const char* last = reinterpret_cast<const char*>(&s.effects + 1) - 1;
        __builtin_prefetch(first);
        __builtin_prefetch(first + (last - first) / 2);
        __builtin_prefetch(last);
    }
    /// Asks the memory for all of the soldier in the slot, when there is one (slot < total).
    /// A walk over the slots, whose soldiers lie scattered over the roster, asks for the
    /// soldier a few slots ahead of the one it handles.
    /// (Forced inline: the compiler sees a function that only prefetches as one without
    /// effects and would drop the calls.)
    [[gnu::always_inline]] void PrefetchWhole(int slot) const {
        if (slot < 0 || slot >= total) return;
        const char* first = reinterpret_cast<const char*>(&SoldierAt(slot));
        for (size_t offset = 0; offset < sizeof(Soldier); offset += 64) __builtin_prefetch(first + offset);
        __builtin_prefetch(first + sizeof(Soldier) - 1);
    }
    /// How far ahead of its slot a walk over the slots asks for a soldier.
    static constexpr int PREFETCH_AHEAD = 8;
    /// PrefetchSoldier for the front soldier the next draw would pick as the target of a
    /// normal attack, when that draw can be foreseen (see PeekNextDraw).
    void PrefetchLikelyTarget() const;
    /// Exchanges the soldiers of two slots, the one move every zone change is made of.
    void SwapSlots(int a, int b) { std::swap(slots[static_cast<size_t>(a)], slots[static_cast<size_t>(b)]); }

    // Wrap-up after the battle: losses, healing, spoils and handing back equipment.
    /// Writes the loss line and the damaged units.
    void WriteLosses(Battle& battle);
    /// Heals, writes the losses, shares out the spoils and sends every soldier home.
    void FinishWinner(Battle& battle, ItemList& spoils);
    /// Writes the losses, adds the treasure of slain wild monsters and sends every soldier home.
    void FinishLoser(Battle& battle, ItemList& spoils);
    /// Writes the losses and sends every soldier home.
    void FinishDraw(Battle& battle);
    /// Lets every healer treat the dead, magical healers strongest first, then herb healers.
    void HealAll(Battle& battle);
    /// Lets the healers of the level (with or without herbs) treat the dead.
    void Heal(Battle& battle, int level, bool withHerbs);
    /// True when some dead soldier may still be revived.
    bool AnyHealable() const;
    /// Adds the treasure of one slain wild monster of the race to the spoils.
    void AddMonsterSpoils(ItemList& spoils, int race);

    /// The soldiers of one race of one unit, built one after another.
    struct Group {
        Unit* unit;
        int race;       // ItemTypes row of the man or monster
        int unitIndex;  // in units; the same for every group of one unit
    };
    /// The group of the soldier in the slot (0 <= slot < total), found without touching
    /// the soldier.
    const Group& GroupAt(int slot) const { return groups[groupOf[slots[static_cast<size_t>(slot)]]]; }

    RandomState& random;          // every draw of this side comes from here
    SoldierRoster roster;         // the soldiers, in the order they were built
    std::vector<uint32_t> slots;  // total slots, each the roster index of its soldier, in the zones above
    std::vector<Unit*> units;     // each unit that brought soldiers, once, in the order built
    std::vector<Group> groups;    // in the order built
    std::vector<uint32_t> groupOf;  // by roster index: the soldier's group
    bool healers = false;         // some soldier was built with treatments to give
    Unit& leader;                 // names the army in the battle text
    ShieldList shields;           // raised by this side
    int rounds = 0;               // rounds begun, free rounds included
    int tactics = 0;              // the best tactics among the side's units
    int frontWaitingEnd = 0;
    int waitingEnd = 0;
    int frontActedEnd = 0;
    int alive = 0;
    int total = 0;

private:
    /// The item types a slain monster may leave of the kinds, in row order, special items
    /// excluded; worked out once per battle for each kinds asked.
    const std::vector<int>& SpoilTypes(int kinds);
    /// Builds the soldiers of the units of the locations into the roster, at most total:
    /// front soldiers into the slots from 0 up, those kept behind from total - 1 down.
    /// Returns the number of front soldiers.
    int BuildSoldiers(const AList& locations, int terrain);
    /// One attack on a chosen target; true when it struck home.
    bool Strike(int slot, int kind, int level, int flags, int weaponClass, int effect,
                int mountedTargetBonus);

    std::vector<std::pair<int, std::vector<int>>> spoilTypes;  // SpoilTypes, by the kinds asked
};
