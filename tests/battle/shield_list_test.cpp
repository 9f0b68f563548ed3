// The shield kept at hand for each kind must always be the one a search of the whole
// list finds: the strongest, the earliest among equals.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/shield_list.h"
#include "core/random.h"
#include "rules/attack_kind.h"

namespace {

const Shield* Searched(const ShieldList& list, int kind) {
    const Shield* best = nullptr;
    for (const Shield* shield = list.First(); shield; shield = ShieldList::Next(shield))
        if (shield->attackKind == kind && (!best || shield->strength > best->strength)) best = shield;
    return best;
}

}  // namespace

TEST(ShieldList, StrongestAtHandIsTheOneASearchFinds) {
    RandomState random;
    ShieldList list;
    std::vector<Shield*> raised;
    for (int step = 0; step < 5000; ++step) {
        const uint32_t op = RandomBelow(random, 20);
        if (op < 12) {
            // Few strengths, so that equals are common.
            const int kind = static_cast<int>(RandomBelow(random, 4));
            auto* shield = new Shield(kind, static_cast<int>(RandomBelow(random, 4)));
            list.Append(shield);
            raised.push_back(shield);
        } else if (op < 19 && !raised.empty()) {
            // Break the strongest of a kind, as a wound that gets through does, or any other.
            Shield* shield = op < 16 ? list.Strongest(static_cast<int>(RandomBelow(random, 4)))
                                     : raised[RandomBelow(random, static_cast<uint32_t>(raised.size()))];
            if (shield && list.Unlink(shield)) {
                std::erase(raised, shield);
                delete shield;
            }
        } else if (op == 19) {
            list.Purge();
            raised.clear();
        }
        for (int kind = Melee; kind <= Certain; ++kind)
            ASSERT_EQ(list.Strongest(kind), Searched(list, kind)) << "step " << step << ", kind " << kind;
    }
}
