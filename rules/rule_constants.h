#pragma once

// The numeric rules that the skill and healing code consult.
struct RuleSet {
    int herbHealsPerLevel;  // casualties treated with herbs per level of healing, one herb each
    int nonLeaderOneSkill;  // not 0: a unit without leaders may know only one skill
    int magicAnyRace;       // 0: only leaders study magic; otherwise any one-man unit may become a mage
};

extern const RuleSet RuleConstants;
