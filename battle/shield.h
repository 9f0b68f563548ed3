#pragma once

#include "core/alist.h"

// A magical shield raised for a whole army. An attack of the kind it stops must
// beat its strength before it can strike anyone on that side.
class Shield : public AListElem {
public:
    Shield(int attackKind, int strength) : attackKind(attackKind), strength(strength) {}
    ~Shield() override = default;

    int attackKind = 0;  // the AttackKind it stops, 0 to 3
    int strength = 0;    // the caster's level
};
