#include "model/skill.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "rules/skill_types.h"

int LevelFromDays(int days) {
    int level = 0;
    while (days >= 30 * (level + 1)) {
        days -= 30 * (level + 1);
        ++level;
    }
    return level;
}

int DaysForLevel(int level) {
    if (level <= 0) return 0;
    const int64_t days = 30 * int64_t{level} * (level + 1) / 2;
    return days > INT32_MAX ? INT32_MAX : static_cast<int>(days);
}

std::unique_ptr<Skill> Skill::Split(int total, int moving) {
    // Without men there is no share to take away.
    int64_t share = 0;
    if (total > 0) share = int64_t{days} * moving / total;
    auto part = std::make_unique<Skill>(type, static_cast<int>(share));
    days -= part->days;
    return part;
}

std::unique_ptr<Skill> Skill::Clone() const {
    return std::make_unique<Skill>(type, days);
}

void Skill::WriteFields(FieldWriter& out) const {
    out.WriteText("Skill");
    out.WriteInt(type);
    out.WriteInt(days);
}

int SkillList::GetDays(int type) const {
    for (const Skill* skill = First(); skill; skill = Next(skill))
        if (skill->type == type) return skill->days;
    return 0;
}

void SkillList::SetDays(int type, int days) {
    Skill* found = First();
    while (found && found->type != type) found = Next(found);
    if (days != 0) {
        if (found)
            found->days = days;
        else
            Append(new Skill(type, days));
    } else if (found) {
        Unlink(found);
        delete found;
    }
}

std::unique_ptr<SkillList> SkillList::Split(int total, int moving) {
    auto moved = std::make_unique<SkillList>();
    for (Skill* skill = First(); skill;) {
        Skill* next = Next(skill);
        moved->Append(skill->Split(total, moving).release());
        if (skill->days == 0) {
            Unlink(skill);
            delete skill;
        }
        skill = next;
    }
    return moved;
}

void SkillList::Lose(int total, int moving) {
    for (Skill* skill = First(); skill;) {
        Skill* next = Next(skill);
        // The same share as Skill::Split, without a list to carry it away.
        if (total > 0) skill->days -= static_cast<int>(int64_t{skill->days} * moving / total);
        if (skill->days == 0) {
            Unlink(skill);
            delete skill;
        }
        skill = next;
    }
}

void SkillList::LoseOneByOne(int total, int steps) {
    if (steps <= 0 || total <= 0) return;
    // Write d = q x m + r (q and r truncated, |r| < m) for m men. One man leaving takes
    // d / m = q days, leaving q x (m - 1) + r: q and r stay alike as long as |r| is below
    // the men left, and once the men left reach |r| the rest divides evenly, r becoming
    // 0 and q one further from 0 for good. So the days after the steps are known at once.
    const int64_t left = int64_t{total} - steps;
    for (Skill* skill = First(); skill;) {
        Skill* next = Next(skill);
        const int64_t q = skill->days / total;
        const int64_t r = skill->days % total;
        const int64_t days = left >= (r < 0 ? -r : r) ? q * left + r : (q + (r > 0) - (r < 0)) * left;
        skill->days = static_cast<int>(days);
        if (skill->days == 0) {
            Unlink(skill);
            delete skill;
        }
        skill = next;
    }
}

void SkillList::CopyFrom(const SkillList& other) {
    if (&other == this) return;
    // The entries already here take the other's in order (see ItemList::CopyFrom).
    Skill* mine = First();
    const Skill* theirs = other.First();
    for (; mine && theirs; mine = Next(mine), theirs = Next(theirs)) {
        mine->type = theirs->type;
        mine->days = theirs->days;
    }
    PurgeAfter(other.Count());
    for (; theirs; theirs = Next(theirs)) Append(theirs->Clone().release());
}

void SkillList::WriteFields(FieldWriter& out) const {
    out.WriteText("Number of Skills");
    out.WriteInt(Count());
    for (const Skill* skill = First(); skill; skill = Next(skill))
        skill->WriteFields(out);
}

bool SkillList::ReadFields(FieldReader& in) {
    in.SkipString();  // "Number of Skills"
    const int n = in.ReadInt();
    // Deviation: the game keeps two entries of one skill from a file as two, and every
    // man who leaves or dies then walks past all of them. A later entry adds its days
    // to the first, as studying does, within the 32-bit range; an entry that comes to 0
    // days goes, as SetDays would have it.
    std::array<Skill*, SKILL_COUNT> entryOf{};  // on the stack, as for the items
    for (Skill* skill = First(); skill; skill = Next(skill))
        if (ValidSkill(skill->type) && !entryOf[static_cast<size_t>(skill->type)])
            entryOf[static_cast<size_t>(skill->type)] = skill;
    // A failed reader ends the loop at once, whatever count the file announced.
    for (int i = 0; i < n && !in.Failed(); ++i) {
        auto skill = std::make_unique<Skill>();
        if (!ReadTypeAmount(*skill, in)) break;
        // Negative days stay; 0 days and a type the skill table does not have are dropped.
        if (skill->days == 0 || !ValidSkill(skill->type)) continue;
        Skill*& first = entryOf[static_cast<size_t>(skill->type)];
        if (!first) {
            first = skill.get();
            Append(skill.release());
            continue;
        }
        first->days = static_cast<int>(std::clamp<int64_t>(int64_t{first->days} + skill->days, INT32_MIN, INT32_MAX));
        if (first->days == 0) {
            Unlink(first);
            delete first;
            first = nullptr;
        }
    }
    return !in.Failed();
}
