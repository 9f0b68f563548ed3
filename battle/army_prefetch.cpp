#include "battle/army.h"
#include "core/random.h"

void Army::PrefetchLikelyTarget() const {
    const int n = FrontCount();
    uint32_t next = 0;
    if (n == 0 || !PeekBelow(random, static_cast<uint32_t>(n), next)) return;
    // The slot ChooseTarget's first try would take.
    PrefetchSoldier(zones.FrontSlot(static_cast<int>(next)));
}
