#include "battle/unit_levels.h"

#include "model/unit.h"
#include "rules/rules.h"

UnitLevels::UnitLevels(const Unit& unit)
    : combat(unit.SkillLevel(S_COMBAT)),
      healing(unit.SkillLevel(S_HEALING)),
      magicalHealing(unit.SkillLevel(S_MAGICAL_HEALING)) {
    for (int row = 0; row < MOUNT_COUNT; ++row) mount[row] = unit.SkillLevel(MountTypes[row].skill);
}
