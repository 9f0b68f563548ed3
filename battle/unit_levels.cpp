#include "battle/unit_levels.h"

#include <iterator>

#include "model/unit.h"
#include "rules/rules.h"

UnitLevels::UnitLevels(const Unit& unit) : men(unit.MenCount()) {
    // The skills read below, their days found in one walk of the unit's skills: the
    // first entry of each, as SkillList::GetDays finds it.
    const int asked[] = {S_COMBAT, S_HEALING, S_MAGICAL_HEALING, MountTypes[0].skill,
                         MountTypes[1].skill, MountTypes[2].skill, MountTypes[3].skill};
    static_assert(MOUNT_COUNT == 4, "every mount row's skill is asked");
    constexpr int ASKED = static_cast<int>(std::size(asked));
    int days[ASKED] = {};
    bool found[ASKED] = {};
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        for (int k = 0; k < ASKED; ++k)
            if (!found[k] && asked[k] == skill->type) {
                days[k] = skill->days;
                found[k] = true;
            }
    // A skill with a bonus besides the days trained is asked of the unit itself.
    auto level = [&](int k) {
        const int skill = asked[k];
        if (skill == S_ENTERTAINMENT || skill == S_TACTICS || skill == S_STEALTH || skill == S_OBSERVATION)
            return unit.SkillLevel(skill);
        return LevelPerMan(days[k], men);
    };
    combat = level(0);
    healing = level(1);
    magicalHealing = level(2);
    // Rows ridden with the skill of the row before (the horses) share its level.
    for (int row = 0; row < MOUNT_COUNT; ++row)
        mount[row] = row > 0 && MountTypes[row].skill == MountTypes[row - 1].skill ? mount[row - 1] : level(3 + row);
}
