#pragma once

#include "rules/table_row.h"

// Skill flags.
constexpr int SKILL_MAGIC = 0x1;         // only a mage unit studies it, and only leaders unless magicAnyRace
constexpr int SKILL_COMBAT_SPELL = 0x2;  // may be a mage's combat spell; special is what it casts
constexpr int SKILL_BASE = 0x8;          // a base of magic; never offered in a mage's "Can Study" list
constexpr int SKILL_FIGHTING = 0x10;     // shown by the design form's "Combat" filter

// One prerequisite for studying a skill.
struct SkillPrereq {
    int skill;  // SkillTypes row; -1 ends the list
    int level;
};

constexpr int SKILL_PREREQ_COUNT = 3;

// A skill a unit can learn.
struct SkillType {
    const char* name;  // lower case, used in every skill text
    const char* abbr;  // four letters, shown in brackets
    int flags;         // SKILL_ bits
    int special;       // for a combat spell the battle special it casts; -1 otherwise
    SkillPrereq prereqs[SKILL_PREREQ_COUNT];
};

constexpr int SKILL_COUNT = 84;

/// The skill table; rows are stored in files, so their order is fixed.
extern const SkillType SkillTypes[SKILL_COUNT];

/// The skill of that row, or nullptr when row is outside [0, SKILL_COUNT).
inline const SkillType* SkillTypeAt(int row) { return TableRow(SkillTypes, row); }

/// True when row is in [0, SKILL_COUNT).
constexpr bool ValidSkill(int row) { return row >= 0 && row < SKILL_COUNT; }
