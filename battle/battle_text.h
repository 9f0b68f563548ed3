#pragma once

#include "core/astring.h"
#include "model/unit.h"

// Small text pieces shared by the lines of the battle text.

/// The unit's shown name, or the empty text when it has none.
inline AString ShownName(const Unit& unit) { return AString(TextOf(unit.shownName.get())); }

/// "<name> loses <n>.": the loss line of a round and of the casualties.
inline AString LossLine(const Unit& leader, int lost) {
    return ShownName(leader) + " loses " + AString(lost) + ".";
}
