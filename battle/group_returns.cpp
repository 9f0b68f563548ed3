/*
 * Hands the soldiers' equipment back to their units' item lists while walking those lists as
 * little as possible. Start reads each group's first soldier into a kit, a range of returns, and
 * each return points to a tally shared by all groups of that unit giving back the same type.
 * GiveAlone and Give add items for real until a tally has its entry, after which amounts are only
 * counted. Finish must come last, while those entries are still in their lists, because only then
 * do the counted amounts reach them.
 */
#include "battle/group_returns.h"

#include <algorithm>

#include "battle/soldier_groups.h"
#include "battle/soldier_roster.h"
#include "model/unit.h"

namespace {

/// The first entry of the type in the list when it holds more than 0, else nullptr.
Item* FirstHolding(const ItemList& items, int type) {
    for (Item* item = items.First(); item; item = ItemList::Next(item))
        if (item->type == type) return item->num > 0 ? item : nullptr;
    return nullptr;
}

}  // namespace

void GroupReturns::Start(const SoldierGroups& groups, const SoldierRoster& roster) {
    kits.assign(groups.All().size(), Kit{});
    returns.clear();
    tallies.clear();
    // Which groups are alone in their unit: unitTallies holds each unit's first group
    // for a moment.
    unitTallies.assign(groups.Units().size(), NONE);
    for (size_t g = 0; g < kits.size(); ++g) {
        uint32_t& first = unitTallies[static_cast<size_t>(groups.All()[g].unitIndex)];
        kits[g].alone = first == NONE;
        if (first == NONE)
            first = static_cast<uint32_t>(g);
        else
            kits[first].alone = false;
    }
    // From here each slot heads a chain of its unit's tallies, linked through sameUnit, so the
    // group indexes left by the first pass must be cleared.
    unitTallies.assign(groups.Units().size(), NONE);
    for (size_t g = 0; g < kits.size(); ++g) {
        const SoldierGroups::Group& group = groups.All()[g];
        Kit& kit = kits[g];
        kit.begin = static_cast<uint32_t>(returns.size());
        roster[group.first].ForEachReturn([&](int type, int amount) {
            uint32_t& latest = unitTallies[static_cast<size_t>(group.unitIndex)];
            uint32_t t = latest;
            while (t != NONE && tallies[t].type != type) t = tallies[t].sameUnit;
            if (t == NONE) {
                t = static_cast<uint32_t>(tallies.size());
                tallies.push_back({group.unit, type, nullptr, 0, latest});
                latest = t;
            }
            returns.push_back({amount, t});
        });
        kit.end = static_cast<uint32_t>(returns.size());
        kit.settled = kit.begin == kit.end;
    }
}

bool GroupReturns::GiveAlone(const SoldierGroups& groups, ItemSpares* spares) {
    bool inTurn = false;
    for (size_t g = 0; g < kits.size(); ++g) {
        Kit& kit = kits[g];
        if (!kit.alone) {
            inTurn = true;
            continue;
        }
        // Usually one pass settles the kit: of 100 soldiers, one gives in full and Finish counts
        // the other 99.
        const int64_t soldiers = groups.Size(g);
        while (!kit.settled && kit.inFull < soldiers) GiveInFull(kit, spares);
        kit.settled = true;
    }
    return inTurn;
}

// A soldier counts as given in full even when some of his returns only raise a tally, so Finish
// must not count him again.
void GroupReturns::GiveInFull(Kit& kit, ItemSpares* spares) {
    ++kit.inFull;
    bool settled = true;
    for (uint32_t r = kit.begin; r < kit.end; ++r) {
        Tally& t = tallies[returns[r].tally];
        if (t.entry) {
            t.counted += returns[r].amount;
            continue;
        }
        t.unit->items.AddNum(t.type, returns[r].amount, spares);
        t.entry = FirstHolding(t.unit->items, t.type);
        if (!t.entry) settled = false;
    }
    kit.settled = settled;
}

void GroupReturns::Finish(const SoldierGroups& groups) {
    for (size_t g = 0; g < kits.size(); ++g) {
        const Kit& kit = kits[g];
        // Each group holds the soldiers built from its first to the next group's first.
        const int64_t counted = int64_t{groups.Size(g)} - kit.inFull;
        if (counted == 0) continue;
        for (uint32_t r = kit.begin; r < kit.end; ++r)
            tallies[returns[r].tally].counted += counted * returns[r].amount;
    }
    // Summing in 64 bits before the cap keeps 2147483000 plus 1000 from overflowing; it ends at
    // 2147483647.
    for (const Tally& t : tallies)
        if (t.entry && t.counted > 0)
            t.entry->num = static_cast<int>(std::min<int64_t>(int64_t{t.entry->num} + t.counted, INT32_MAX));
}
