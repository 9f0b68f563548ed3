#include "battle/equipment_log.h"

#include <stdexcept>

#include "model/unit.h"

void EquipmentLog::Replay(Unit& unit) const {
    for (int i = 0; i < size; ++i) {
        const Change& c = changes[i];
        if (c.kindBits == 0) {
            unit.items.AddNum(c.type, 1);
        } else if (unit.TakeItem(c.kindBits, c.row) != c.type) {
            throw std::logic_error("equipment replayed on items unlike the first man's");
        }
    }
}
