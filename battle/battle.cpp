#include "battle/battle.h"

#include <memory>

#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

Battle::Battle(RandomState& random) : random(random) {}

void Battle::AddLine(const AString& text) { lines.Append(new AString(text)); }

void Battle::WriteSides(const AList& attackers, const AList& defenders) {
    const auto* firstAttacker = static_cast<const Location*>(attackers.Head());
    const auto* firstDefender = static_cast<const Location*>(defenders.Head());
    if (!firstAttacker || !firstDefender) return;

    const TerrainType* terrain = TerrainTypeAt(firstAttacker->region->terrain);
    // The article is always "a", even before a vowel: "in a ocean region!".
    AString opening = *firstAttacker->unit->shownName + " attacks " + *firstDefender->unit->shownName +
                      " in a " + (terrain ? terrain->name : "") + " region!";
    AddLine(opening);
    AddLine("");
    AddLine("Attackers:");
    for (const AListElem* e = attackers.Head(); e; e = AList::NextOf(e))
        AddLine(*static_cast<const Location*>(e)->unit->BattleLine());
    AddLine("");
    AddLine("Defenders:");
    for (const AListElem* e = defenders.Head(); e; e = AList::NextOf(e))
        AddLine(*static_cast<const Location*>(e)->unit->BattleLine());
    AddLine("");
}

void Battle::WriteReport(TextBuffer& buffer) const {
    for (const AListElem* e = lines.Head(); e; e = AList::NextOf(e))
        buffer.WriteWrapped(*static_cast<const AString*>(e));
}
