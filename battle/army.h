#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battle/army_zones.h"
#include "battle/blow.h"
#include "battle/battle.h"
#include "battle/shield_list.h"
#include "battle/soldier.h"
#include "battle/soldier_groups.h"
#include "battle/soldier_roster.h"
#include "battle/special_soldiers.h"
#include "core/alist.h"

struct ArmyRoom;
struct RandomState;
class Battle;
class BattleMemory;
class SpoilList;
class Unit;

// One side of a battle: its soldiers (the roster, in the order built), where each of
// them stands (the zones), which unit and race each came from (the groups), and the
// side's shields and rounds. The battle drives it through the operations below; only
// the army itself moves soldiers between zones, and only its wrap-up sends them home.
class Army {
public:
    /// The side made of the units of a list of Location, led by leader, fighting in the
    /// TerrainTypes row terrain; every chance of its attacks and healing comes from random.
    /// Its soldiers live in a block of the memory when one is lent (it must outlive the
    /// army), else in memory of its own. The soldiers hold no names (Soldier::Name), so
    /// an army is the same whether the battle keeps its text or not.
    Army(RandomState& random, Unit& leader, const AList& locations, int terrain, BattleMemory* memory = nullptr);
    Army(const Army&) = delete;
    Army& operator=(const Army&) = delete;
    ~Army();

    // --- the side as the battle sees it (army.cpp)
    /// Names the army in the battle text.
    Unit& Leader() const { return leader; }
    /// The best tactics among the side's units.
    int Tactics() const { return tactics; }
    /// Rounds begun, free rounds included.
    int Rounds() const { return rounds; }
    /// Begins the side's next round.
    void BeginRound() { ++rounds; }
    /// The shields raised by this side.
    ShieldList& Shields() { return shields; }
    const ShieldList& Shields() const { return shields; }
    /// The soldiers with a special, dead or alive, when they are few.
    const SpecialSoldiers& Specials() const { return specials; }
    /// True when fewer than half of the soldiers live (always for an army of none).
    bool IsRouted() const;

    // --- where the soldiers stand (army_zones.h)
    /// Every soldier built, dead or alive.
    int Total() const { return zones.Total(); }
    /// The number of living soldiers.
    int Alive() const { return zones.Alive(); }
    /// The number of soldiers that have not acted this round, front and behind.
    int Waiting() const { return zones.Waiting(); }
    /// The number of living soldiers that can be struck.
    int FrontCount() const { return zones.FrontCount(); }
    /// The zones themselves, to look at.
    const ArmyZones& Zones() const { return zones; }
    /// The soldier in the slot (0 <= slot < Total()).
    Soldier& SoldierAt(int slot) { return roster[zones.IndexAt(slot)]; }
    const Soldier& SoldierAt(int slot) const { return roster[zones.IndexAt(slot)]; }
    /// The soldier built as number i (0 <= i < Total()), wherever he stands.
    const Soldier& Built(int i) const { return roster[static_cast<size_t>(i)]; }
    Soldier& Built(int i) { return roster[static_cast<size_t>(i)]; }
    /// The group of the soldier in the slot (0 <= slot < Total()), found without touching
    /// the soldier.
    const SoldierGroups::Group& GroupAt(int slot) const { return groups[groups.GroupOf(zones.IndexAt(slot))]; }
    /// Moves the waiting soldier in the slot (0 <= slot < Waiting()) to the soldiers that
    /// have acted and returns it; behind becomes true when it stands behind.
    Soldier& NextActor(int slot, bool& behind) { return SoldierAt(zones.Act(slot, behind)); }
    /// The same, without touching the soldier: returns his new slot.
    int Act(int slot, bool& behind) { return zones.Act(slot, behind); }
    /// What a turn and an attack read of the soldier in the slot (0 <= slot < Total()).
    const SoldierRecord& RecordAt(int slot) const { return zones.RecordAt(slot); }
    /// The bounds of the zones and the slots, for the round's turns to hold while they
    /// fight (battle_turns.cpp); they hand the bounds back before anything else looks at
    /// the army.
    ZoneBounds& Bounds() { return zones.Bounds(); }
    SoldierRecord* Slots() { return zones.Slots(); }
    /// Lets every living soldier wait again for the next round.
    void EndRound() { zones.EndRound(); }

    // --- attacks on this side (army_attack.cpp)
    /// The slot of a living front soldier the special may strike (0 for a normal
    /// attack), or -1 after 10 tries or when nobody is left.
    int ChooseTarget(int special);
    /// Whether the special (0 for a normal attack) may strike the soldier in the slot.
    bool IsValidTarget(int special, int slot) const;
    /// Makes count attacks on this army; returns how many struck home (0 to count), or
    /// -1 when a magical shield deflected them all. effect 0 wounds, else a SoldierEffect.
    int Attack(int special, int count, int kind, int level, int flags, int weaponClass, int effect,
               int mountedTargetBonus);
    /// The same as Attack(0, 1, kind, level, flags, weaponClass, 0, mountedTargetBonus):
    /// one normal attack, which wounds; every soldier's turn makes them.
    void NormalAttack(int kind, int level, int flags, int weaponClass, int mountedTargetBonus);
    /// Whether a shield of this side stands against attacks of the kind (only energy,
    /// spirit, weather and missile attacks are ever measured against one).
    bool Shielded(int kind) const {
        return (kind == Energy || kind == Spirit || kind == Weather || kind == Missile) && shields.Strongest(kind);
    }
    /// One normal attack on this side when no shield stands against it (Attack's steps for
    /// one wound, without its calls), on the given bounds of its zones and its slots (its
    /// own, or those the round's turns hold), drawing from random (a RandomState or
    /// RandomDraws): the target, then GetsThrough and the armour; a wound kills. True
    /// when it struck home (killing or not).
    template <typename Random>
    bool NormalBlow(ZoneBounds& bounds, SoldierRecord* slots, Random& random, const Blow& blow);
    /// One hit on the soldier in the slot; a soldier who dies moves to the dead.
    void Kill(int slot);
    /// One hit on the soldier of the record: true when it kills him, his unit's casualty
    /// counted; the caller moves him to the dead. An invulnerable soldier takes none.
    /// (These two are inline, in normal_blow.h.)
    inline bool Wound(const SoldierRecord& target);
    /// The defense of the soldier of the record against the kind (0 for Certain).
    int DefenseOf(const SoldierRecord& target, int kind) const {
        if (kind < 0 || kind >= DEFENSE_COUNT) return 0;
        return (target.flags & SoldierRecord::WIDE) ? roster[target.index].defense[kind] : int{target.defense[kind]};
    }
    /// Copies the soldier in the slot into his SoldierRecord again, after a change to the
    /// fields a turn or an attack reads of him.
    void Refresh(int slot) {
        const SoldierRecord& record = zones.RecordAt(slot) = SoldierRecord::Of(SoldierAt(slot), zones.IndexAt(slot));
        if (record.flags & SoldierRecord::SPECIAL) specials.NoteOnce(record.index);
    }

    // --- the wrap-up after the battle: losses, healing, spoils and sending every
    //     soldier home (wrapup_losses.cpp, healing.cpp, spoils.cpp)
    /// Writes the loss line and the damaged units.
    void WriteLosses(Battle& battle);
    /// Heals, writes the losses, shares out the spoils and sends every soldier home.
    void FinishWinner(Battle& battle, const SpoilList& spoils);
    /// Writes the losses, adds the treasure of slain wild monsters and sends every soldier home.
    void FinishLoser(Battle& battle, SpoilList& spoils);
    /// Writes the losses and sends every soldier home.
    void FinishDraw(Battle& battle);
    /// Lets every healer treat the dead, magical healers strongest first, then herb healers.
    void HealAll(Battle& battle);
    /// Lets the healers of the level (with or without herbs) treat the dead.
    void Heal(Battle& battle, int level, bool withHerbs);
    /// True when some dead soldier may still be revived.
    bool AnyHealable() const;
    /// Adds the treasure of one slain wild monster of the race to the spoils.
    void AddMonsterSpoils(SpoilList& spoils, int race);

private:
    /// Builds the soldiers of the units of the locations into the roster and places them
    /// in the zones, front soldiers from the first slot up, those kept behind from the
    /// last one down (army_build.cpp).
    void BuildSoldiers(const AList& locations, int terrain);
    /// One attack on a chosen target; true when it struck home.
    bool Strike(int slot, int kind, int level, int flags, int weaponClass, int effect,
                int mountedTargetBonus);
    /// Every soldier hands back his equipment and the dead leave their units; the army
    /// is left empty.
    void SendHome();
    /// The item types a slain monster may leave of the kinds, in row order, special items
    /// excluded; worked out once for each kinds asked and kept in the room.
    const std::vector<int>& SpoilTypes(int kinds);

    RandomState& random;    // every draw of this side comes from here
    BattleMemory* memory;   // lent by the battle, or nullptr; not owned
    std::unique_ptr<ArmyRoom> room;  // the lists of building and sending home (zones and
                                     // groups are taken out of it while the army lives)
    SoldierRoster roster;   // the soldiers, in the order they were built
    ArmyZones zones;        // where each of them stands
    SoldierGroups groups;   // the unit and race each came from
    bool healers = false;   // some soldier was built with treatments to give
    Unit& leader;
    ShieldList shields;
    SpecialSoldiers specials;
    int rounds = 0;
    int tactics = 0;
};
