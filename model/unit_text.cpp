#include "model/unit.h"

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>

#include "core/field_writer.h"
#include "core/text_append.h"
#include "core/text_buffer.h"
#include "rules/skill_rows.h"
#include "rules/skill_types.h"

void Unit::Describe(TextBuffer& out) const {
    TextOut text;
    text += "* ";
    AppendText(text, TextOf(shownName.get()));
    if (HasFlag(FLAG_BEHIND)) text += ", behind";
    items.AppendReport(text, true, false);
    text += ". Skills: ";
    skills.AppendReport(text, MenCount());
    if (type == UNIT_MAGE) AppendMageText(text);
    if (description) {
        text += "; ";
        AppendText(text, *description);
    }
    text += '.';
    out.WriteWrapped(text.View());
}

AString Unit::MageText() const {
    TextOut text;
    AppendMageText(text);
    return AString(text.View());
}

void Unit::AppendMageText(TextOut& out) const {
    if (combatSpell != -1) {
        out += ". Combat spell: ";
        AppendSkillName(out, combatSpell);
    }
    bool first = true;
    const int men = MenCount();  // the same for every skill asked
    for (int skill = 0; skill < SKILL_COUNT; ++skill) {
        const int flags = SkillTypes[skill].flags;
        if (!(flags & SKILL_MAGIC) || (flags & SKILL_BASE) || !CanStudy(skill, men)) continue;
        out += first ? ". Can Study: " : ", ";
        AppendSkillName(out, skill);
        first = false;
    }
}

std::unique_ptr<AString> Unit::BattleLine() const {
    TextOut line;
    AppendBattleLine(line);
    return std::make_unique<AString>(line.View());
}

void Unit::AppendBattleLine(TextOut& out) const {
    if (shownName) AppendText(out, *shownName);
    if (HasFlag(FLAG_BEHIND)) out += ", behind";
    items.AppendCombatReport(out);
    // The fighting skills in the order the battle report names them, their days found in
    // one walk of the unit's skills (the first entry of a type counts, as GetDays reads it).
    static constexpr int shown[] = {S_TACTICS, S_COMBAT, S_LONGBOW, S_CROSSBOW, S_RIDING};
    constexpr size_t SHOWN = std::size(shown);
    // Where each skill stands among those shown; -1 when it is not shown.
    static constexpr auto place = [] {
        std::array<int8_t, SKILL_COUNT> made{};
        made.fill(-1);
        for (size_t k = 0; k < SHOWN; ++k) made[static_cast<size_t>(shown[k])] = static_cast<int8_t>(k);
        return made;
    }();
    int days[SHOWN];
    unsigned found = 0;  // bit k: the days of shown[k] are known
    for (const Skill* skill = skills.First(); skill; skill = SkillList::Next(skill)) {
        if (skill->type < 0 || skill->type >= SKILL_COUNT) continue;
        const int k = place[static_cast<size_t>(skill->type)];
        if (k < 0 || (found >> k & 1u)) continue;
        days[k] = skill->days;
        found |= 1u << k;
    }
    // No days make no level whatever the men, so the men are counted only for a unit
    // with days in a skill shown: a battle lists many units with none (monsters, mages).
    // The skills found are taken in the order shown, lowest bit first.
    int men = -1;
    for (; found != 0; found &= found - 1) {
        const int k = std::countr_zero(found);
        if (days[k] == 0) continue;
        if (men < 0) men = MenCount();
        const int level = LevelPerMan(days[k], men);
        if (level == 0) continue;
        out += ", ";
        AppendText(out, SkillTypes[shown[k]].name);
        out += ' ';
        AppendText(out, level);
    }
    if (description) {
        out += "; ";
        AppendText(out, *description);
    }
    out += '.';
}

void Unit::WriteDescription(FieldWriter& out) const {
    TextBuffer buffer;
    Describe(buffer);
    out.WriteText(buffer.Text());
}
