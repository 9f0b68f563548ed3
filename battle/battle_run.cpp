#include "battle/battle.h"

#include <algorithm>
#include <cstdint>

#include "battle/army.h"
#include "battle/battle_memory.h"
#include "battle/battle_text.h"
#include "battle/spoil_list.h"
#include "battle/fight_clock.h"
#include "core/battle_progress.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// The men and monsters of a side: all of them, negative amounts included (each unit's
/// counted as Unit::FigureCount counts it), and the soldiers they bring (amounts above 0
/// only, as the army builds them), found in one walk of each unit's items.
struct Figures {
    int64_t total = 0;
    int64_t soldiers = 0;
};
Figures FiguresOf(const AList& locations) {
    Figures figures;
    for (const AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
        const Unit* unit = static_cast<const Location*>(e)->unit;
        if (!unit) continue;
        int64_t sum = 0;
        for (const Item* item = unit->items.First(); item; item = ItemList::Next(item)) {
            if (!IsFigure(item->type)) continue;
            sum += item->num;
            if (item->num > 0) figures.soldiers += item->num;
        }
        figures.total += std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
    }
    return figures;
}

/// Whether every Location of the side names a unit and a region.
bool LocationsComplete(const AList& locations) {
    for (const AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
        const auto* location = static_cast<const Location*>(e);
        if (!location->unit || !location->region) return false;
    }
    return locations.Head() != nullptr;
}

}  // namespace

bool Battle::Run(AList& attackers, AList& defenders) {
    // A side without anyone to fight would leave the rout test dividing by zero:
    // such a battle is refused before anything changes.
    if (!LocationsComplete(attackers) || !LocationsComplete(defenders)) return false;
    const Figures attacking = FiguresOf(attackers);
    const Figures defending = FiguresOf(defenders);
    if (attacking.total < 1 || defending.total < 1) return false;
    if (attacking.soldiers > MAX_ARMY_SOLDIERS || defending.soldiers > MAX_ARMY_SOLDIERS) return false;

    // The attackers' region gives the terrain for both sides.
    const auto* firstAttacker = static_cast<const Location*>(attackers.Head());
    const auto* firstDefender = static_cast<const Location*>(defenders.Head());
    const int terrain = firstAttacker->region->terrain;
    Army a(random, *firstAttacker->unit, attackers, terrain, memory);
    Army d(random, *firstDefender->unit, defenders, terrain, memory);
    if (fightClock) fightClock->Start(random);

    // The side with the better tactics strikes first, unanswered.
    if (a.Tactics() > d.Tactics())
        FreeRound(a, d);
    else if (d.Tactics() > a.Tactics())
        FreeRound(d, a);

    for (int i = 1; !a.IsRouted() && !d.IsRouted() && i <= MAX_ROUNDS; ++i) {
        Round(i, a, d);
        roundsFought = i;
        if (progress && !progress->RoundFought(i, a.Alive(), d.Alive())) return false;
    }

    const bool attackersLose = (a.IsRouted() && !d.IsRouted()) || (a.Alive() == 0 && d.Alive() > 0);
    const bool defendersLose = (d.IsRouted() && !a.IsRouted()) || (d.Alive() == 0 && a.Alive() > 0);
    if (attackersLose) {
        winner = BattleWinner::Defenders;
        FinishDecided(a, d, attackers);
    } else if (defendersLose) {
        winner = BattleWinner::Attackers;
        FinishDecided(d, a, defenders);
    } else {
        if (fightClock) fightClock->Stop(random);
        FinishUndecided(a, d);
    }
    // Entries are spared within one battle only: kept for the next, they would add to its
    // memory while it is built and fought.
    if (memory) memory->Spares().Clear();
    return true;
}

void Battle::FinishDecided(Army& loser, Army& winner, const AList& loserLocations) {
    if (keepsText) AddLine(ShownName(loser.Leader()), " is routed!");
    // The winner pursues the fleeing survivors.
    if (loser.Alive() > 0) FreeRound(winner, loser);
    if (fightClock) fightClock->Stop(random);
    if (keepsText) AddLine("Total Casualties:");

    SpoilList spoils;
    loser.FinishLoser(*this, spoils);
    TakeSpoils(loserLocations, spoils);
    spoilsSilver = spoils.GetNum(I_SILVER);
    // Sharing the spoils out leaves the list as it is, so its line, which follows the
    // winner's, is written from it after.
    winner.FinishWinner(*this, spoils);
    if (!keepsText) return;
    AddLine("");
    WriteLine([&spoils](TextOut& line) {
        if (spoils.Empty()) {
            line += "No spoils.";
            return;
        }
        line += "Spoils: ";
        spoils.AppendReport(line);
        line += '.';
    });
    AddLine("");
}

void Battle::FinishUndecided(Army& attackers, Army& defenders) {
    if (keepsText) {
        AddLine("The battle ends indecisively.");
        AddLine("");
        AddLine("Total Casualties:");
    }
    attackers.FinishDraw(*this);
    defenders.FinishDraw(*this);
    if (keepsText) AddLine("");
}
