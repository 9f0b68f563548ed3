#include "battle/battle.h"

#include <memory>

#include "battle/battle_text.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

Battle::Battle(RandomState& random, BattleText text, BattleMemory* memory)
    : random(random), memory(memory), keepsText(text == BattleText::Kept) {}

namespace {

/// One line per unit of the side: its forces as the battle report lists them.
void WriteForces(Battle& battle, const AList& side) {
    for (const AListElem* e = side.Head(); e; e = AList::NextOf(e)) {
        const Unit* unit = static_cast<const Location*>(e)->unit;
        if (unit) battle.WriteLine([unit](std::string& out) { unit->AppendBattleLine(out); });
    }
}

}  // namespace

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
    WriteForces(*this, attackers);
    AddLine("");
    AddLine("Defenders:");
    WriteForces(*this, defenders);
    AddLine("");
}

void Battle::WriteReport(TextBuffer& buffer) const {
    // Room for the text, every line's end and the continuation lines' indentation (two
    // spaces and a line end for at most every 50 characters), taken at once instead of
    // growing the buffer step by step.
    const int64_t bytes = static_cast<int64_t>(lines.Bytes());
    buffer.Reserve(bytes + lines.Count() + 3 * (bytes / 50));
    for (int32_t i = 0; i < lines.Count(); ++i) buffer.WriteWrapped(lines[i]);
}
