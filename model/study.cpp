#include "model/study.h"

#include <algorithm>
#include <cstdint>

#include "rules/item_rows.h"
#include "rules/item_types.h"
#include "rules/race_types.h"
#include "rules/rule_constants.h"
#include "rules/skill_types.h"

// The skill's flags; a row outside the table has none.
static int SkillFlags(int skill) {
    const SkillType* st = SkillTypeAt(skill);
    return st ? st->flags : 0;
}

static AString SkillTypeName(int skill) {
    const SkillType* st = SkillTypeAt(skill);
    return AString(st ? st->name : "");
}

static int ClampedDays(int64_t days) {
    return static_cast<int>(std::clamp<int64_t>(days, INT32_MIN, INT32_MAX));
}

int RaceMaxLevel(int skill, int manItem) {
    // Unless any race may learn magic, only leaders can.
    if (RuleConstants.magicAnyRace == 0 && (SkillFlags(skill) & SKILL_MAGIC) && manItem != I_LEADER) return 0;
    const ItemType* it = ItemTypeAt(manItem);
    const RaceType* race = it ? RaceTypeAt(it->subIndex) : nullptr;
    if (!race) return 0;
    for (int special : race->specialSkills)
        if (special == skill) return race->specialMax;
    return race->defaultMax;
}

void Unit::Study(int skill, int daysPerMan) {
    const int men = MenCount();
    if (men <= 0) {
        ReportError("STUDY: First add some men.");
        return;
    }
    if ((SkillFlags(skill) & SKILL_MAGIC) && type != UNIT_MAGE) {
        if (men != 1) {
            ReportError("STUDY: Only 1-man units can be magicians.");
            return;
        }
        // The unit becomes a mage before the days are checked; a refusal below leaves it one.
        if (RuleConstants.magicAnyRace == 0 && items.GetNum(I_LEADER) != 1) {
            ReportError("STUDY: Only leaders may study magic.");
            return;
        }
        type = UNIT_MAGE;
    }
    AddStudy(skill, ClampedDays(int64_t{daysPerMan} * men));
}

bool Unit::AddStudy(int skill, int days) {
    if (RuleConstants.nonLeaderOneSkill != 0 && !HasLeaders() && skills.First() &&
        skills.First()->type != skill) {
        ReportError("Can know only 1 skill.");
        return false;
    }
    if (!CanStudy(skill)) {
        ReportError("Doesn't have the pre-requisite skills to study that.");
        return false;
    }
    skills.SetDays(skill, ClampedDays(int64_t{skills.GetDays(skill)} + days));
    CapSkills();
    return true;
}

void Unit::CapSkills() {
    const int men = MenCount();
    // A skill at or past its limit keeps exactly the days of that level: surplus days go.
    // A limit of 0 leaves the skill in the list with 0 days.
    auto trim = [&](Skill* skill, int limit) {
        if (TrainedLevel(skill->type) >= limit) skill->days = ClampedDays(int64_t{DaysForLevel(limit)} * men);
    };

    // Leaders learn as far as a leader can; the rest of the unit's men do not limit them.
    if (HasLeaders()) {
        for (Skill* skill = skills.First(); skill; skill = SkillList::Next(skill))
            trim(skill, RaceMaxLevel(skill->type, I_LEADER));
        return;
    }

    // Without leaders only one skill is kept: the one with the most days, the first of equals.
    if (RuleConstants.nonLeaderOneSkill != 0 && skills.Count() > 1) {
        Skill* kept = skills.First();
        for (Skill* skill = SkillList::Next(kept); skill; skill = SkillList::Next(skill))
            if (skill->days > kept->days) kept = skill;
        for (Skill* skill = skills.First(); skill;) {
            Skill* next = SkillList::Next(skill);
            if (skill != kept) {
                skills.Unlink(skill);
                delete skill;
            }
            skill = next;
        }
    }

    // Every race in the unit limits it.
    for (Skill* skill = skills.First(); skill; skill = SkillList::Next(skill)) {
        int limit = 100;
        for (const Item* item = items.First(); item; item = ItemList::Next(item)) {
            const ItemType* it = ItemTypeAt(item->type);
            if (it && (it->kind & KIND_MAN)) limit = std::min(limit, RaceMaxLevel(skill->type, item->type));
        }
        trim(skill, limit);
    }
}

void Unit::Forget(int skill) {
    skills.SetDays(skill, 0);
    if (type != UNIT_MAGE) return;
    for (const Skill* s = skills.First(); s; s = SkillList::Next(s))
        if (SkillFlags(s->type) & SKILL_MAGIC) return;
    type = UNIT_NORMAL;
}

void Unit::SetCombatSpell(int skill) {
    if (skill < 0) {
        combatSpell = -1;
        return;
    }
    const int flags = SkillFlags(skill);
    if (!(flags & SKILL_MAGIC))
        ReportError(AString("COMBAT: ") + SkillTypeName(skill) + AString(" is not a magic skill."));
    else if (!(flags & SKILL_COMBAT_SPELL))
        ReportError(AString("COMBAT: The ") + SkillTypeName(skill) + AString(" skill cannot be used in combat."));
    else if (type != UNIT_MAGE)
        ReportError("COMBAT: Unit is not a mage.");
    else if (SkillLevel(skill) != 0)
        combatSpell = skill;
    else
        ReportError(AString("COMBAT: Unit does not possess the ") + SkillTypeName(skill) + AString(" skill."));
}
