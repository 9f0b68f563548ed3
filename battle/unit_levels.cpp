#include "battle/unit_levels.h"

#include "model/unit.h"
#include "rules/rules.h"

namespace {

// The skills whose level has a bonus besides the days trained (Unit::SkillLevel).
bool HasBonus(int skill) {
    return skill == S_ENTERTAINMENT || skill == S_TACTICS || skill == S_STEALTH || skill == S_OBSERVATION;
}

}  // namespace

UnitLevels::UnitLevels(const Unit& unit) {
    // Unit::SkillLevel counts the men for every level asked; they are counted once here.
    const int men = unit.MenCount();
    auto level = [&](int skill) {
        if (HasBonus(skill)) return unit.SkillLevel(skill);
        return men <= 0 ? 0 : LevelFromDays(unit.skills.GetDays(skill) / men);
    };
    combat = level(S_COMBAT);
    healing = level(S_HEALING);
    magicalHealing = level(S_MAGICAL_HEALING);
    // Rows ridden with the skill of the row before (the horses) share its level.
    for (int row = 0; row < MOUNT_COUNT; ++row)
        mount[row] = row > 0 && MountTypes[row].skill == MountTypes[row - 1].skill ? mount[row - 1]
                                                                                  : level(MountTypes[row].skill);
}
