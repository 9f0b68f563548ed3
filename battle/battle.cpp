#include "battle/battle.h"

#include <memory>

#include "battle/battle_text.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

Battle::Battle(RandomState& random, BattleText text, BattleMemory* memory)
    : random(random), memory(memory), keepsText(text == BattleText::Kept) {}

void Battle::WriteForces(const AList& side) {
    for (const AListElem* e = side.Head(); e; e = AList::NextOf(e)) {
        const Unit* unit = static_cast<const Location*>(e)->unit;
        if (!unit) continue;
        unit->AppendBattleLine(lines.Open());
        lines.EndLine();
    }
}

void Battle::WriteSides(const AList& attackers, const AList& defenders) {
    if (!keepsText) return;
    const auto* firstAttacker = static_cast<const Location*>(attackers.Head());
    const auto* firstDefender = static_cast<const Location*>(defenders.Head());
    if (!firstAttacker || !firstAttacker->unit || !firstDefender || !firstDefender->unit) return;

    const TerrainType* terrain = firstAttacker->region ? TerrainTypeAt(firstAttacker->region->terrain) : nullptr;
    // The article is always "a", even before a vowel: "in a ocean region!".
    AddLine(ShownName(*firstAttacker->unit), " attacks ", ShownName(*firstDefender->unit), " in a ",
            terrain ? terrain->name : "", " region!");
    AddLine("");
    AddLine("Attackers:");
    WriteForces(attackers);
    AddLine("");
    AddLine("Defenders:");
    WriteForces(defenders);
    AddLine("");
}

void Battle::WriteReport(TextBuffer& buffer) const {
    for (int32_t i = 0; i < lines.Count(); ++i) buffer.WriteWrapped(lines[i]);
}
