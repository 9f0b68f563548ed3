#pragma once

#include <cstdint>
#include <memory>

#include "core/alist.h"
#include "core/astring.h"
#include "core/text_out.h"

class FieldReader;
class FieldWriter;

/// "combat [COMB]": the skill's name and abbreviation; the empty text for a row outside
/// the skill table.
AString SkillName(int skill);
/// Appends SkillName(skill) to the text.
void AppendSkillName(TextOut& out, int skill);

/// The level reached with d days per man: 30 days for level 1, 60 more for level 2,
/// 90 more for level 3, and so on; 0 for d below 30.
int LevelFromDays(int days);
/// The level of a unit of that many men holding that many days in a skill: the level of
/// the days per man; 0 for a unit without men.
inline int LevelPerMan(int days, int men) {
    // Fewer than 30 days a man make no level: most skills asked of a unit are not even
    // trained, and they cost no division.
    if (men <= 0 || days < int64_t{30} * men) return 0;
    return LevelFromDays(days / men);
}

/// The days per man that level L needs, 30 x L x (L + 1) / 2; 0 for L of 0 or less.
int DaysForLevel(int level);

/// Days of study in one skill, summed over all men of the unit.
class Skill : public AListElem {
public:
    Skill() = default;
    Skill(int type, int days) : type(type), days(days) {}
    ~Skill() override = default;

    /// A new skill of this type holding days x moving / total (truncated) of this one's
    /// days, which this skill loses: the share that moving of total men take with them.
    std::unique_ptr<Skill> Split(int total, int moving);
    /// A new skill with the same type and days.
    std::unique_ptr<Skill> Clone() const;
    /// Writes "Skill", the type and the days, one value each.
    void WriteFields(FieldWriter& out) const;

    int type = 0;  // SkillTypes row
    int days = 0;  // days of study of the whole unit
};

/// Reads one type-and-amount entry (label, type, days) into the skill; false when the
/// file failed or ended before both numbers were read.
bool ReadTypeAmount(Skill& skill, FieldReader& in);

/// A unit's training in the order of first study; one entry per type, none with 0 days
/// (except that the race limits may trim a skill to 0 days, which stays).
class SkillList : public AList {
public:
    SkillList() = default;
    SkillList(const SkillList&) = delete;
    SkillList& operator=(const SkillList&) = delete;

    /// The first entry, or nullptr for an empty list.
    Skill* First() const { return static_cast<Skill*>(Head()); }
    /// The entry after the given one, or nullptr.
    static Skill* Next(const Skill* skill) { return skill ? static_cast<Skill*>(skill->next) : nullptr; }

    /// The days of the first entry of the type, 0 when there is none.
    int GetDays(int type) const;
    /// Sets the days of the first entry of the type (appending a new entry at the tail);
    /// 0 deletes the entry.
    void SetDays(int type, int days);
    /// Moves the share of moving of total men out of every entry into a new list (entries
    /// of 0 days included there); entries left with 0 days are deleted here.
    std::unique_ptr<SkillList> Split(int total, int moving);
    /// Takes the share of moving of total men away from every entry, as Split does, and
    /// drops it; entries left with 0 days are deleted.
    void Lose(int total, int moving);
    /// The same as steps calls of Lose (total - i, 1), i = 0 .. steps - 1, with
    /// 0 <= steps <= total: men leaving one at a time. One pass over the entries.
    void LoseOneByOne(int total, int steps);
    /// Replaces the whole list by copies of the other's entries, in its order; the entries
    /// already here are reused for them.
    void CopyFrom(const SkillList& other);

    /// "combat [COMB] 2 (90), riding [RIDI] 1 (30)" for the given men, "none" when empty.
    AString Report(int men) const;
    /// Appends Report(men) to the text.
    void AppendReport(TextOut& out, int men) const;

    /// Writes the "Number of Skills" block.
    void WriteFields(FieldWriter& out) const;
    /// Appends the entries of a "Number of Skills" block; false when the file failed
    /// inside the block (the entries read in full so far are kept).
    bool ReadFields(FieldReader& in);
};
