#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/army.h"
#include "battle/army_room.h"
#include "battle/battle_memory.h"
#include "battle/battle.h"
#include "battle/battle_text.h"
#include "battle/spoil_list.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

// A winner with up to this many living soldiers shares out the odd pieces through a table
// of their units on the stack (FinishWinner).
constexpr size_t SMALL_WINNER = 1024;

/// The same as count calls of items.AddNum(type, share), share above 0, followed by
/// pieces calls of items.AddNum(type, 1): one addition, unless the amount held is below
/// 0, when an addition may reach 0 on the way (the entry then leaves the list and comes
/// back at its tail). The list is walked once.
void AddShares(ItemList& items, int type, int share, int64_t count, int64_t pieces, ItemSpares* spares) {
    Item* found = items.First();
    while (found && found->type != type) found = ItemList::Next(found);
    if (found && found->num < 0) {
        for (int64_t i = 0; i < count; ++i) items.AddNum(type, share, spares);
        for (int64_t i = 0; i < pieces; ++i) items.AddNum(type, 1, spares);
        return;
    }
    // From 0 up every addition only adds, stopping at the largest amount.
    const int64_t added = std::min<int64_t>(int64_t{share} * count + pieces, INT32_MAX);
    const int64_t sum = (found ? int64_t{found->num} : 0) + added;
    const int amount = static_cast<int>(std::min<int64_t>(sum, INT32_MAX));
    if (found)
        found->num = amount;
    else
        items.Append((spares ? spares->Make(type, amount) : std::make_unique<Item>(type, amount)).release());
}

}  // namespace

// Deviation: in the game's steps each dead soldier leaves his unit in his turn, between
// the others' returns of equipment; here the dead leave group by group once all the
// equipment is back, so that a unit's amounts and skill days are worked out once per
// group rather than once per man. A man or monster leaving touches only the amount of
// his race and his unit's skill days, which no returned item is, and each man who
// leaves takes the same share whatever his race, so the units end exactly as if each
// had left in his turn.
void Army::SendHome() {
    const int total = Total();
    const int alive = Alive();
    const std::vector<SoldierGroups::Group>& all = groups.All();
    std::vector<int>& dead = room->dead;
    dead.assign(all.size(), 0);
    GroupReturns& returns = room->returns;
    ItemSpares* spares = memory ? &memory->Spares() : nullptr;
    returns.Start(groups, roster);
    if (returns.GiveAlone(groups, spares))
        for (int slot = 0; slot < total; ++slot) returns.Give(groups.GroupOf(zones.IndexAt(slot)), spares);
    returns.Finish(groups);
    // Each group's dead, counted among the dead, or when fewer live (a loser's army), as
    // its soldiers less its living.
    if (alive < total - alive) {
        for (int slot = 0; slot < alive; ++slot) --dead[groups.GroupOf(zones.IndexAt(slot))];
        for (size_t g = 0; g < all.size(); ++g) dead[g] += static_cast<int>(groups.Size(g));
    } else {
        for (int slot = alive; slot < total; ++slot) ++dead[groups.GroupOf(zones.IndexAt(slot))];
    }
    // Groups of one race of one unit built one after another leave together: count
    // figures leaving in one step are the same as one at a time.
    for (size_t g = 0; g < all.size();) {
        int count = 0;
        size_t end = g;
        for (; end < all.size() && all[end].unit == all[g].unit && all[end].race == all[g].race; ++end)
            count += dead[end];
        if (count > 0) all[g].unit->RemoveFigures(all[g].race, count, spares);
        g = end;
    }
    zones.Clear();
    groups.Clear();
    roster.Clear();
}

void Army::WriteLosses(Battle& battle) {
    if (!battle.KeepsText()) return;
    AddLossLine(battle, leader, Total() - Alive());
    if (Alive() >= Total()) return;

    // Each unit that lost someone once, in the order its first dead lies; once every
    // unit has been named the rest of the dead can name no other. The units are found
    // first and named after: an army of up to 64 units marks them in a word of bits and
    // lists them on the stack, a larger one takes its marks and list from the heap.
    const std::vector<Unit*>& units = groups.Units();
    std::array<int, 64> fewNamed;
    std::vector<int> manyNamed;
    std::span<const int> named;
    if (units.size() <= fewNamed.size()) {
        const uint64_t all = units.size() == 64 ? ~uint64_t{0} : (uint64_t{1} << units.size()) - 1;
        uint64_t seen = 0;
        size_t count = 0;
        for (int slot = Alive(); slot < Total() && seen != all; ++slot) {
            const int unit = GroupAt(slot).unitIndex;
            const uint64_t bit = uint64_t{1} << unit;
            if (seen & bit) continue;
            seen |= bit;
            fewNamed[count++] = unit;
        }
        named = std::span<const int>(fewNamed.data(), count);
    } else {
        std::vector<char> seen(units.size(), 0);
        for (int slot = Alive(); slot < Total() && manyNamed.size() < units.size(); ++slot) {
            const int unit = GroupAt(slot).unitIndex;
            if (seen[static_cast<size_t>(unit)]) continue;
            seen[static_cast<size_t>(unit)] = 1;
            manyNamed.push_back(unit);
        }
        named = manyNamed;
    }
    battle.WriteLine([&](TextOut& line) {
        line += "Damaged units: ";
        for (size_t k = 0; k < named.size(); ++k) {
            if (k > 0) line += ", ";
            AppendText(line, units[static_cast<size_t>(named[k])]->number);
        }
        line += '.';
    });
}

void Army::FinishWinner(Battle& battle, const SpoilList& spoils) {
    // Healing comes first, so that the revived are not counted among the losses.
    HealAll(battle);
    WriteLosses(battle);

    // Every living soldier earns his unit an equal share of each spoil; what does not
    // divide evenly goes one piece at a time to soldiers drawn at random.
    const int n = Alive();
    const std::vector<Unit*>& units = groups.Units();
    if (n > 0) {
        // The living of each unit, who take their shares together.
        std::vector<int64_t>& living = room->living;
        living.assign(units.size(), 0);
        std::vector<int64_t>& pieces = room->pieces;  // of the spoil being shared out, by unit
        ItemSpares* spares = memory ? &memory->Spares() : nullptr;
        const std::vector<SoldierGroups::Group>& all = groups.All();
        // Each unit's living: its groups' soldiers, less the dead (fewer than the living
        // of a winner).
        for (size_t g = 0; g < all.size(); ++g) living[static_cast<size_t>(all[g].unitIndex)] += groups.Size(g);
        for (int slot = n; slot < Total(); ++slot) --living[static_cast<size_t>(GroupAt(slot).unitIndex)];
        // The unit each piece goes to is that of a living soldier drawn at random. A small
        // winner finds it in a table on the stack of every living soldier's unit, taken
        // once: a piece is then its draw and one look, instead of three lookups (the
        // slot's soldier, his group, its unit) that wait on the draw. A larger winner
        // looks them up piece by piece.
        std::array<uint16_t, SMALL_WINNER> unitOf;
        const bool small = static_cast<size_t>(n) <= SMALL_WINNER && units.size() <= size_t{UINT16_MAX} + 1;
        if (small)
            for (int slot = 0; slot < n; ++slot)
                unitOf[static_cast<size_t>(slot)] = static_cast<uint16_t>(GroupAt(slot).unitIndex);
        for (const SpoilList::Entry& entry : spoils) {
            const int type = entry.type;
            const int amount = entry.num;
            if (amount <= 0) continue;
            const int share = amount / n;
            // The pieces are drawn before the shares are added, since adding draws
            // nothing; then each unit's shares and pieces of the type are added together:
            // they touch only its entry of the type, whatever the others get between them.
            pieces.assign(units.size(), 0);
            for (int left = amount % n; left > 0; --left) {
                const uint32_t slot = RandomBelow(random, static_cast<uint32_t>(n));
                ++pieces[small ? unitOf[slot] : static_cast<size_t>(GroupAt(static_cast<int>(slot)).unitIndex)];
            }
            for (size_t u = 0; u < units.size(); ++u) {
                const int64_t shares = share >= 1 ? living[u] : 0;
                if (shares > 0 || pieces[u] > 0) AddShares(units[u]->items, type, share, shares, pieces[u], spares);
            }
        }
    }
    SendHome();
}

void Army::FinishLoser(Battle& battle, SpoilList& spoils) {
    WriteLosses(battle);
    // Only slain wild monsters leave treasure, one after another in the order they lie;
    // controlled ones do not. Sending home draws nothing, so the treasure comes first.
    // Wild monsters and men lie mixed among the dead: the wild are picked out of each
    // stretch of the dead into a list without a branch for each of the dead, which
    // would go either way at random.
    const std::vector<SoldierGroups::Group>& all = groups.All();
    if (std::any_of(all.begin(), all.end(), [](const SoldierGroups::Group& g) { return g.wild; })) {
        constexpr int STRETCH = 256;
        std::array<int, STRETCH> races;
        for (int first = Alive(); first < Total(); first += STRETCH) {
            const int end = std::min(Total(), first + STRETCH);
            size_t wild = 0;
            for (int slot = first; slot < end; ++slot) {
                const SoldierGroups::Group& dead = GroupAt(slot);
                races[wild] = dead.race;
                wild += dead.wild;
            }
            for (size_t k = 0; k < wild; ++k) AddMonsterSpoils(spoils, races[k]);
        }
    }
    SendHome();
}

void Army::FinishDraw(Battle& battle) {
    WriteLosses(battle);
    SendHome();
}
