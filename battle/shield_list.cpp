#include "battle/shield_list.h"

void ShieldList::Append(Shield* shield) {
    list.Append(shield);
    const int kind = shield->attackKind;
    if (kind < 0 || kind >= KINDS) return;
    // A later shield replaces the one at hand only when it is stronger.
    if (!strongest[kind] || shield->strength > strongest[kind]->strength) strongest[kind] = shield;
}

bool ShieldList::Unlink(Shield* shield) {
    AListElem* after = AList::NextOf(shield);
    if (!list.Unlink(shield)) return false;
    const int kind = shield->attackKind;
    if (kind >= 0 && kind < KINDS && strongest[kind] == shield) strongest[kind] = After(after, *shield);
    return true;
}

Shield* ShieldList::After(AListElem* after, const Shield& broken) const {
    // The broken shield was the earliest of the strongest: every shield of its kind before
    // it is weaker, so the first as strong after it is the strongest now. Shields piled up
    // round after round are mostly alike, and one is found a few steps on.
    for (AListElem* e = after; e; e = AList::NextOf(e)) {
        auto* shield = static_cast<Shield*>(e);
        if (shield->attackKind == broken.attackKind && shield->strength == broken.strength) return shield;
    }
    return Search(broken.attackKind);
}

void ShieldList::Purge() {
    list.Purge();
    for (Shield*& s : strongest) s = nullptr;
}

Shield* ShieldList::Strongest(int kind) const {
    if (kind < 0 || kind >= KINDS) return Search(kind);
    return strongest[kind];
}

Shield* ShieldList::Search(int kind) const {
    Shield* best = nullptr;
    for (AListElem* e = list.Head(); e; e = AList::NextOf(e)) {
        auto* shield = static_cast<Shield*>(e);
        // The strict comparison keeps the earliest among equals, as in Append: of strengths 3, 5
        // and 5, the second shield wins.
        if (shield->attackKind == kind && (!best || shield->strength > best->strength)) best = shield;
    }
    return best;
}
