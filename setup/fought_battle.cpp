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

/// Copies every unit of the side into `copies`, in army order (loose units first, then
/// building by building), and lists each copy at the battle site.
void CopySide(SideArmy side, UnitList& copies, AList& locations, ARegion& site) {
    auto enlist = [&](const Unit& unit) {
        auto* copy = new Unit(unit);
        // The survivors go back to the building their original stands in.
        copy->object = unit.object;
        copies.Append(copy);
        locations.Append(new Location(copy, &site));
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

/// The battle itself; may throw std::bad_alloc, leaving `random` as it was.
FoughtBattle Fight(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                   BattleText text, BattleProgress* progress, BattleMemory* memory) {
    FoughtBattle fought;
    fought.attackers = std::make_unique<UnitList>();
    fought.defenders = std::make_unique<UnitList>();
    // Buildings take no part: every unit fights in the open of one shared region.
    ARegion site;
    site.terrain = terrain;
    AList attackerSites;  // of Location; they own nothing
    AList defenderSites;
    CopySide(attackers, *fought.attackers, attackerSites, site);
    CopySide(defenders, *fought.defenders, defenderSites, site);

    // On the stack: an odds run fights a battle every few microseconds on every core, and a
    // heap block of this size each time makes the allocator sort its free lists.
    RandomState local = random;
    Battle battle(local, text, memory);
    battle.WatchProgress(progress);
    battle.WriteSides(attackerSites, defenderSites);
    if (!battle.Run(attackerSites, defenderSites)) {
        fought.refusal = progress && progress->Cancelled() ? BattleRefusal::Cancelled
                                                           : WhyRefused(*fought.attackers, *fought.defenders);
        fought.attackers.reset();
        fought.defenders.reset();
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

FoughtBattle FightCopies(SideArmy attackers, SideArmy defenders, int32_t terrain, RandomState& random,
                         BattleText text, BattleProgress* progress, BattleMemory* memory) {
    FoughtBattle refused;
    refused.refusal = UnitRefusal(attackers, defenders);
    if (!refused.Fought()) return refused;
    try {
        return Fight(attackers, defenders, terrain, random, text, progress, memory);
    } catch (const std::bad_alloc&) {
        refused.refusal = BattleRefusal::OutOfMemory;
        return refused;
    }
}
