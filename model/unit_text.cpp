#include "model/unit.h"

#include "core/field_writer.h"
#include "core/text_buffer.h"
#include "rules/skill_rows.h"
#include "rules/skill_types.h"

void Unit::Describe(TextBuffer& out) const {
    AString text = AString("* ") + AString(TextOf(shownName.get()));
    if (HasFlag(FLAG_BEHIND)) text += AString(", behind");
    text += items.Report(true, false);
    text += AString(". Skills: ");
    text += skills.Report(MenCount());
    if (type == UNIT_MAGE) text += MageText();
    if (description) text += AString("; ") + *description;
    text += AString(".");
    out.WriteWrapped(text);
}

AString Unit::MageText() const {
    AString text;
    if (combatSpell != -1) text = AString(". Combat spell: ") + SkillName(combatSpell);
    bool first = true;
    for (int skill = 0; skill < SKILL_COUNT; ++skill) {
        const int flags = SkillTypes[skill].flags;
        if (!(flags & SKILL_MAGIC) || (flags & SKILL_BASE) || !CanStudy(skill)) continue;
        text += AString(first ? ". Can Study: " : ", ");
        text += SkillName(skill);
        first = false;
    }
    return text;
}

std::unique_ptr<AString> Unit::BattleLine() const {
    auto line = std::make_unique<AString>(TextOf(shownName.get()));
    if (HasFlag(FLAG_BEHIND)) *line += AString(", behind");
    *line += items.CombatReport();
    // The fighting skills in the order the battle report names them.
    static const int shown[] = {S_TACTICS, S_COMBAT, S_LONGBOW, S_CROSSBOW, S_RIDING};
    for (int skill : shown) {
        const int level = TrainedLevel(skill);
        if (level != 0)
            *line += AString(", ") + AString(SkillTypes[skill].name) + AString(" ") + AString(level);
    }
    if (description) *line += AString("; ") + *description;
    *line += AString(".");
    return line;
}

void Unit::WriteDescription(FieldWriter& out) const {
    TextBuffer buffer;
    Describe(buffer);
    out.WriteText(buffer.Text());
}
