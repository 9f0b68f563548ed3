#pragma once

#include "rules/mount_types.h"

class Unit;

// The skill levels of a unit that equipping its men reads, taken once for all of them,
// and its men, for the levels of the few skills read besides (Unit::SkillLevel(skill, men)).
// Building soldiers takes equipment and herbs out of the unit, never men or training,
// and none of these levels depends on equipment: so they hold for every man built.
struct UnitLevels {
    /// No levels at all, for building monsters, who read none.
    UnitLevels() = default;
    /// The unit's levels as they are now.
    explicit UnitLevels(const Unit& unit);

    int men = 0;                  // Unit::MenCount
    int combat = 0;               // combat
    int healing = 0;              // healing (with herbs)
    int magicalHealing = 0;       // magical healing
    int mount[MOUNT_COUNT] = {};  // the skill of each MountTypes row
};
