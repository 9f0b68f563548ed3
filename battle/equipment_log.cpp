#include "battle/equipment_log.h"

#include <cassert>

#include "model/unit.h"

void EquipmentLog::Replay(Unit& unit) const {
    for (int i = 0; i < size; ++i) {
        const Change& c = changes[i];
        if (c.kindBits == 0) {
            unit.items.AddNum(c.type, 1, spares);
        } else {
            // The army replays only on entries alike to the first man's (same types, same
            // order, the same amounts up to what one man takes), so the same item comes out.
            [[maybe_unused]] const int taken = unit.TakeItem(c.kindBits, c.row, spares);
            assert(taken == c.type && "equipment replayed on items unlike the first man's");
        }
    }
}
