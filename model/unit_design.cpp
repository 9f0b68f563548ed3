#include "model/unit_design.h"

#include "rules/item_types.h"

#include <algorithm>
#include <climits>

bool AddToUnit(Unit& unit, int item, int amount) {
    const ItemType* type = ItemTypeAt(item);
    if (!type) return false;
    if (unit.type == UNIT_MAGE && (type->kind & KIND_MAN)) {
        unit.ReportError(MAGE_MEN_ERROR);
        return false;
    }
    if (amount <= 0) amount = 1;
    // A huge amount added twice stops at the largest count instead of wrapping round.
    const int held = unit.GetItem(item);
    unit.SetItem(item, held > INT_MAX - amount ? INT_MAX : held + amount);
    // A unit without men is a monster unit; men make it a normal unit again.
    if (unit.MenCount() <= 0)
        unit.type = UNIT_MONSTER;
    else if (unit.type == UNIT_MONSTER)
        unit.type = UNIT_NORMAL;
    return true;
}

bool RemoveFromUnit(Unit& unit, int item, int amount) {
    if (!ItemTypeAt(item)) return false;
    if (amount <= 0) amount = 1;
    unit.SetItem(item, std::max(0, unit.GetItem(item) - amount));
    return true;
}
