#include "model/skill.h"

#include "core/text_append.h"
#include "rules/skill_types.h"

void AppendSkillName(TextOut& out, int skill) {
    const SkillType* st = SkillTypeAt(skill);
    if (!st) return;
    AppendText(out, st->name);
    out += " [";
    AppendText(out, st->abbr);
    out += ']';
}

AString SkillName(int skill) {
    TextOut text;
    AppendSkillName(text, skill);
    return AString(text.View());
}

void SkillList::AppendReport(TextOut& out, int men) const {
    if (!First()) {
        out += "none";
        return;
    }
    for (const Skill* skill = First(); skill; skill = Next(skill)) {
        if (skill != First()) out += ", ";
        AppendSkillName(out, skill->type);
        // Only a hand-made file gives skills to a unit without men: there is no share per
        // man then, so the level is 0 (as the unit's trained level is) and the days shown
        // are the unit's whole days.
        const int perMan = men > 0 ? skill->days / men : skill->days;
        const int level = men > 0 ? LevelFromDays(perMan) : 0;
        out += ' ';
        AppendText(out, level);
        out += " (";
        AppendText(out, perMan);
        out += ')';
    }
}

AString SkillList::Report(int men) const {
    TextOut text;
    AppendReport(text, men);
    return AString(text.View());
}
