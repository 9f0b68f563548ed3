#pragma once

#include "rules/mount_types.h"

class Unit;

// The skill levels of a unit that equipping its men reads, taken once for all of them.
// Building soldiers takes equipment and herbs out of the unit, never men or training,
// and none of these levels depends on equipment: so they hold for every man built.
struct UnitLevels {
    /// The unit's levels as they are now.
    explicit UnitLevels(const Unit& unit);

    int combat;                // combat
    int healing;               // healing (with herbs)
    int magicalHealing;        // magical healing
    int mount[MOUNT_COUNT];    // the skill of each MountTypes row
};
