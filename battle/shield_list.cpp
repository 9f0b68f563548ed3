/*
 * Keeps the strongest shield of each kind beside the list that owns them, so asking for it needs
 * no walk. The walk is repeated only when that very shield is unlinked, after it has left the
 * list.
 */
#include "battle/shield_list.h"

void ShieldList::Append(Shield* shield) {
    list.Append(shield);
    const int kind = shield->attackKind;
    if (kind < 0 || kind >= KINDS) return;
    // A later shield replaces the one at hand only when it is stronger.
    if (!strongest[kind] || shield->strength > strongest[kind]->strength) strongest[kind] = shield;
}

bool ShieldList::Unlink(Shield* shield) {
    if (!list.Unlink(shield)) return false;
    const int kind = shield->attackKind;
    if (kind >= 0 && kind < KINDS && strongest[kind] == shield) strongest[kind] = Search(kind);
    return true;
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
