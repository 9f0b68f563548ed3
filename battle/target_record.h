#pragma once

#include <cstdint>
#include <limits>

#include "battle/soldier.h"

// What every attack reads of the soldier it strikes, in 16 bytes: the army keeps one per
// soldier side by side (by roster index), so that a target drawn at random costs a line
// of this small array rather than the lines of his Soldier, which only a wound or an
// effect touches. It copies fields of the Soldier, and whatever changes one of them
// during the fight (an effect, a force shield) copies the soldier again (Army::Refresh).
struct TargetRecord {
    static constexpr uint8_t MOUNTED = 1;
    static constexpr uint8_t INVULNERABLE = 2;
    static constexpr uint8_t WIDE = 4;  // a defense beyond 16 bits: read the Soldier's own

    int16_t defense[DEFENSE_COUNT];  // by attack kind, as the Soldier's when not WIDE
    uint8_t reach;                   // of his weapon: 0 short, 1, 2 long
    uint8_t armorRow;                // ArmorTypes row
    uint8_t flags;                   // the bits above
    uint8_t spare = 0;

    /// The record of the soldier as he is now.
    static TargetRecord Of(const Soldier& s) {
        TargetRecord t{};
        for (int k = 0; k < DEFENSE_COUNT; ++k) {
            if (s.defense[k] < std::numeric_limits<int16_t>::min() || s.defense[k] > std::numeric_limits<int16_t>::max())
                t.flags |= WIDE;
            else
                t.defense[k] = static_cast<int16_t>(s.defense[k]);
        }
        t.reach = static_cast<uint8_t>(ReachOf(s.Weapon().flags));
        t.armorRow = s.armorRow;
        if (s.mount != -1) t.flags |= MOUNTED;
        if (s.invulnerable) t.flags |= INVULNERABLE;
        return t;
    }
    /// Reach of a weapon's flags: long weapons 2, short ones 0, the rest 1.
    static int ReachOf(int weaponFlags) {
        if (weaponFlags & WEAPON_LONG) return 2;
        if (weaponFlags & WEAPON_SHORT) return 0;
        return 1;
    }
    friend bool operator==(const TargetRecord&, const TargetRecord&) = default;
};
static_assert(sizeof(TargetRecord) == 16);
