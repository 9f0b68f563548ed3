#include "setup/fought_battle.h"

#include <new>

namespace {

/// Whether the side holds a unit, loose or inside one of its buildings.
bool HasUnit(SideArmy side) {
    if (side.loose.Count() > 0) return true;
    for (const Object* o = side.buildings.First(); o; o = ObjectList::Next(o))
        if (o->units.Count() > 0) return true;
    return false;
}

/// The units of the side, loose or inside one of its buildings.
int32_t UnitCount(SideArmy side) {
    int32_t count = side.loose.Count();
    for (const Object* o = side.buildings.First(); o; o = ObjectList::Next(o)) count += o->units.Count();
    return count;
}

/// Sets `copies` to copies of every unit of the side, in army order (loose units first,
/// then building by building), each listed at the battle site. Copies and places held
/// from an earlier battle of as many units are set back in place; any others are made
/// afresh; with spares, item entries left over or missing go to or come from them.
void CopySide(SideArmy side, UnitList& copies, AList& locations, ARegion& site, ItemSpares* spares) {
    if (copies.Count() != UnitCount(side) || locations.Count() != copies.Count()) {
        copies.Purge();
        locations.Purge();
    }
    Unit* copy = copies.First();
    auto* location = static_cast<Location*>(locations.Head());
    auto enlist = [&](const Unit& unit) {
        if (copy) {
            copy->CopyFrom(unit, spares);
        } else {
            copy = new Unit(unit);
            copies.Append(copy);
            location = new Location;
            locations.Append(location);
        }
        // The survivors go back to the building their original stands in.
        copy->object = unit.object;
        location->unit = copy;
        location->region = &site;
        copy = UnitList::Next(copy);
        location = static_cast<Location*>(AList::NextOf(location));
    };
    for (const Unit* u = side.loose.First(); u; u = UnitList::Next(u)) enlist(*u);
    for (const Object* o = side.buildings.First(); o; o = ObjectList::Next(o))
        for (const Unit* u = o->units.First(); u; u = UnitList::Next(u)) enlist(*u);
}

/// The men and monsters of all the copies, negative amounts included.
int64_t FigureTotal(const UnitList& copies) {
    int64_t total = 0;
    for (const Unit* u = copies.First(); u; u = UnitList::Next(u)) total += u->FigureCount();
    return total;
}

/// Why the battle refused sides that both hold units; it checks for men first.
BattleRefusal WhyRefused(const UnitList& attackers, const UnitList& defenders) {
    if (FigureTotal(attackers) < 1 || FigureTotal(defenders) < 1) return BattleRefusal::NobodyToFight;
    return BattleRefusal::TooLarge;
}

/// The battle itself, over the copies; may throw std::bad_alloc, leaving `random` as it
/// was. The result's lists are left to the caller.
FoughtBattle Fight(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                   BattleText text, BattleProgress* progress, BattleMemory* memory, BattleCopies& copies) {
    FoughtBattle fought;
    copies.site.terrain = terrain;
    // The battle's wrap-up keeps the entries its losers lose in the memory's spares and
    // makes its winners' new ones from them: setting the copies back does the opposite.
    ItemSpares* spares = memory ? &memory->Spares() : nullptr;
    CopySide(attackers, *copies.attackers, copies.attackerSites, copies.site, spares);
    CopySide(defenders, *copies.defenders, copies.defenderSites, copies.site, spares);

    // On the stack: an odds run fights a battle every few microseconds on every core, and a
    // heap block of this size each time makes the allocator sort its free lists.
    RandomState local = random;
    Battle battle(local, text, memory);
    battle.WatchProgress(progress);
    battle.WriteSides(copies.attackerSites, copies.defenderSites);
    if (!battle.Run(copies.attackerSites, copies.defenderSites)) {
        fought.refusal = progress && progress->Cancelled() ? BattleRefusal::Cancelled
                                                           : WhyRefused(*copies.attackers, *copies.defenders);
        return fought;
    }
    if (text == BattleText::Kept) {
        fought.text = std::make_unique<TextBuffer>();
        battle.WriteReport(*fought.text);
    }
    fought.winner = battle.Winner();
    fought.rounds = battle.RoundsFought();
    fought.spoilsSilver = battle.SpoilsSilver();
    fought.attacksMade = battle.AttacksMade();
    random = local;
    return fought;
}

}  // namespace

BattleRefusal UnitRefusal(SideArmy attackers, SideArmy defenders) {
    const bool a = HasUnit(attackers);
    const bool d = HasUnit(defenders);
    if (!a && !d) return BattleRefusal::NoUnitOnEitherSide;
    if (!a) return BattleRefusal::NoAttackingUnit;
    if (!d) return BattleRefusal::NoDefendingUnit;
    return BattleRefusal::None;
}

FoughtBattle FightKeptCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                             BattleText text, BattleProgress* progress, BattleMemory* memory,
                             BattleCopies& copies) {
    FoughtBattle refused;
    refused.refusal = UnitRefusal(attackers, defenders);
    if (!refused.Fought()) return refused;
    try {
        return Fight(attackers, defenders, terrain, random, text, progress, memory, copies);
    } catch (const std::bad_alloc&) {
        refused.refusal = BattleRefusal::OutOfMemory;
        return refused;
    }
}

FoughtBattle FightCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                         BattleText text, BattleProgress* progress, BattleMemory* memory) {
    FoughtBattle refused;
    refused.refusal = UnitRefusal(attackers, defenders);
    if (!refused.Fought()) return refused;
    try {
        BattleCopies copies;
        FoughtBattle fought = Fight(attackers, defenders, terrain, random, text, progress, memory, copies);
        if (fought.Fought()) {
            fought.attackers = std::move(copies.attackers);
            fought.defenders = std::move(copies.defenders);
        }
        return fought;
    } catch (const std::bad_alloc&) {
        refused.refusal = BattleRefusal::OutOfMemory;
        return refused;
    }
}
