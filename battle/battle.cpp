#include "battle/battle.h"

#include <memory>

#include "battle/battle_text.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// One line per unit of the side: its forces as the battle report lists them.
void WriteForces(Battle& battle, const AList& side) {
    for (const AListElem* e = side.Head(); e; e = AList::NextOf(e)) {
        const Unit* unit = static_cast<const Location*>(e)->unit;
        if (unit) battle.AddLine(*unit->BattleLine());
    }
}

}  // namespace

Battle::Battle(RandomState& random, BattleText text) : random(random), keepsText(text == BattleText::Kept) {}

void Battle::AddLine(const AString& text) {
    if (keepsText) lines.Append(new AString(text));
}

void Battle::WriteSides(const AList& attackers, const AList& defenders) {
    if (!keepsText) return;
    const auto* firstAttacker = static_cast<const Location*>(attackers.Head());
    const auto* firstDefender = static_cast<const Location*>(defenders.Head());
    if (!firstAttacker || !firstAttacker->unit || !firstDefender || !firstDefender->unit) return;

    const TerrainType* terrain = firstAttacker->region ? TerrainTypeAt(firstAttacker->region->terrain) : nullptr;
    // The article is always "a", even before a vowel: "in a ocean region!".
    AddLine(ShownName(*firstAttacker->unit) + " attacks " + ShownName(*firstDefender->unit) + " in a " +
            (terrain ? terrain->name : "") + " region!");
    AddLine("");
    AddLine("Attackers:");
    WriteForces(*this, attackers);
    AddLine("");
    AddLine("Defenders:");
    WriteForces(*this, defenders);
    AddLine("");
}

void Battle::WriteReport(TextBuffer& buffer) const {
    for (const AListElem* e = lines.Head(); e; e = AList::NextOf(e))
        buffer.WriteWrapped(*static_cast<const AString*>(e));
}
