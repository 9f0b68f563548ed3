/*
 * Sets the values of the numeric rules for skills and healing.
 */
#include "rules/rule_constants.h"

// Designated initializers have to keep RuleSet's member order. With 5 herb heals per level,
// healing level 2 treats up to 10 casualties for 10 herbs.
const RuleSet RuleConstants = {
    .herbHealsPerLevel = 5,
    .nonLeaderOneSkill = 1,
    .magicAnyRace      = 0,
};
