#pragma once

#include <string_view>

#include "battle/battle.h"
#include "battle/soldier.h"
#include "model/unit.h"

// Small text pieces shared by the lines of the battle text.

/// The unit's shown name, or the empty text when it has none; valid while the name stays.
inline std::string_view ShownName(const Unit& unit) {
    const AString* name = unit.shownName.get();
    return name ? std::string_view(name->Text(), static_cast<size_t>(name->Length())) : std::string_view();
}

/// A soldier as a piece of a line (Battle::AddLine): his name, written straight into the
/// line instead of made as a text of its own first.
struct SoldierName {
    const Soldier& soldier;
};
inline SoldierName NameOf(const Soldier& soldier) { return {soldier}; }
inline void AppendText(TextOut& out, SoldierName name) { name.soldier.AppendName(out); }

/// Writes "<name> loses <n>.": the loss line of a round and of the casualties.
inline void AddLossLine(Battle& battle, const Unit& leader, int lost) {
    battle.AddLine(ShownName(leader), " loses ", lost, ".");
}
