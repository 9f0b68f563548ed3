#include "battle/battle.h"

#include <memory>

#include "battle/battle_memory.h"
#include "battle/battle_text.h"
#include "core/text_buffer.h"
#include "model/model.h"
#include "rules/rules.h"

Battle::Battle(RandomState& random, BattleText text, BattleMemory* memory)
    : random(random), memory(memory), keepsText(text == BattleText::Kept) {
    if (memory && keepsText) lines = memory->TakeLines();
}

Battle::~Battle() {
    if (memory && keepsText) memory->GiveLines(std::move(lines));
}

namespace {

/// One line per unit of the side: its forces as the battle report lists them.
void WriteForces(Battle& battle, const AList& side) {
    for (const AListElem* e = side.Head(); e; e = AList::NextOf(e)) {
        const Unit* unit = static_cast<const Location*>(e)->unit;
        if (unit) battle.WriteLine([unit](TextOut& out) { unit->AppendBattleLine(out); });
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
    // Room for the lines with their ends and the continuation lines' indentation (two
    // spaces and a line end for at most every 50 characters), taken at once instead of
    // growing the buffer step by step.
    const int64_t bytes = static_cast<int64_t>(lines.Bytes());
    buffer.Reserve(bytes + 3 * (bytes / 50));
    if (buffer.Indentation() != 0) {
        for (int32_t i = 0; i < lines.Count(); ++i) buffer.WriteWrapped(lines[i]);
        return;
    }
    // Without indentation a line that fits the width is written as it stands, followed by
    // its LF: each run of such lines is copied at once, and only longer lines are wrapped.
    constexpr size_t width = WRAP_WIDTH;
    int32_t run = 0;  // the first line of the run not yet written
    for (int32_t i = lines.NextLonger(0, width); i < lines.Count(); i = lines.NextLonger(i + 1, width)) {
        buffer.WriteLines(lines.Run(run, i));
        buffer.WriteWrapped(lines[i]);
        run = i + 1;
    }
    buffer.WriteLines(lines.Run(run, lines.Count()));
}
