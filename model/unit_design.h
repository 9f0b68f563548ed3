#pragma once

#include "model/unit.h"

// What the design form's item commands do to a unit. A unit is shaped as the game would
// have it: a mage stays one leader, a unit without men is a monster unit.

// The error a mage gets for men of any race: a mage unit is one leader and nothing more.
constexpr const char* MAGE_MEN_ERROR = "Add: Mages must be 1 leader units";

/// "Add": gives the unit `amount` more of the item (0 or less counts as one), stopping at
/// the largest 32-bit count; then a unit without men becomes a monster unit and a monster
/// unit with men a normal one. A mage refuses men of any race with MAGE_MEN_ERROR through
/// ReportError. False when nothing changed because of a refusal or a row outside the table.
bool AddToUnit(Unit& unit, int item, int amount);

/// "Remove": takes `amount` of the item away (0 or less counts as one), down to none; the
/// unit's type stays. False for a row outside the table.
bool RemoveFromUnit(Unit& unit, int item, int amount);
