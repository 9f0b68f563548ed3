#include "model/skill.h"

#include "rules/skill_types.h"

AString SkillName(int skill) {
    const SkillType* st = SkillTypeAt(skill);
    if (!st) return AString();
    return AString(st->name) + AString(" [") + AString(st->abbr) + AString("]");
}

AString SkillList::Report(int men) const {
    if (!First()) return AString("none");
    AString text;
    for (const Skill* skill = First(); skill; skill = Next(skill)) {
        if (skill != First()) text += AString(", ");
        text += SkillName(skill->type);
        // Only a hand-made file gives skills to a unit without men: there is no share per
        // man then, so the level is 0 (as the unit's trained level is) and the days shown
        // are the unit's whole days.
        const int perMan = men > 0 ? skill->days / men : skill->days;
        const int level = men > 0 ? LevelFromDays(perMan) : 0;
        text += AString(" ") + AString(level) + AString(" (") + AString(perMan) + AString(")");
    }
    return text;
}
