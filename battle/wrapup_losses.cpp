#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/army.h"
#include "battle/battle.h"
#include "battle/battle_text.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// Where the soldiers' equipment goes back to. ItemList::AddNum looks for the entry of
/// the type every time; while the soldiers go home nothing leaves a unit's list but an
/// entry that falls to 0, and an entry above 0 that is only added to never does, so once
/// found such an entry is remembered and added to directly, with the same result.
class ReturnedItems {
public:
    explicit ReturnedItems(size_t units) : known(units) {}

    void Give(int unitIndex, Unit& unit, int type, int amount) {
        Known& k = known[static_cast<size_t>(unitIndex)];
        for (Entry& e : k.entries) {
            if (e.type != type) continue;
            if (amount > 0) {
                e.item->num = static_cast<int>(std::min<int64_t>(int64_t{e.item->num} + amount, INT32_MAX));
                return;
            }
            e = Entry{};  // an amount of 0 or less may take the entry away
        }
        unit.items.AddNum(type, amount);
        if (amount <= 0) return;
        for (Item* item = unit.items.First(); item; item = ItemList::Next(item)) {
            if (item->type != type) continue;
            if (item->num > 0) {
                k.entries[k.next] = {type, item};
                k.next = (k.next + 1) % KNOWN;
            }
            return;
        }
    }

private:
    static constexpr size_t KNOWN = 4;  // entries remembered per unit, the latest found
    struct Entry {
        int type = -1;
        Item* item = nullptr;
    };
    struct Known {
        Entry entries[KNOWN];
        size_t next = 0;
    };
    std::vector<Known> known;  // by the army's unit index
};

/// The same as count calls of items.AddNum(type, share), share above 0: one addition,
/// unless the amount held is below 0, when an addition may reach 0 on the way (the entry
/// then leaves the list and comes back at its tail).
void AddShares(ItemList& items, int type, int share, int64_t count) {
    if (items.GetNum(type) < 0) {
        for (int64_t i = 0; i < count; ++i) items.AddNum(type, share);
        return;
    }
    // From 0 up every addition only adds, stopping at the largest amount.
    items.AddNum(type, static_cast<int>(std::min<int64_t>(int64_t{share} * count, INT32_MAX)));
}

}  // namespace

// Deviation: in the game's steps each dead soldier leaves his unit in his turn, between
// the others' returns of equipment; here the dead leave group by group once all the
// equipment is back, so that a unit's amounts and skill days are worked out once per
// group rather than once per man. A man or monster leaving touches only the amount of
// his race and his unit's skill days, which no returned item is, and each man who
// leaves takes the same share whatever his race, so the units end exactly as if each
// had left in his turn.
template <typename BeforeDead>
void Army::SendHome(BeforeDead beforeDead) {
    const int total = Total();
    const int alive = Alive();
    std::vector<int> dead(groups.All().size(), 0);
    ReturnedItems returned(groups.Units().size());
    for (int slot = 0; slot < total; ++slot) {
        Soldier& soldier = SoldierAt(slot);
        const uint32_t group = groups.GroupOf(zones.IndexAt(slot));
        if (slot >= alive) {
            beforeDead(soldier);
            ++dead[group];
        }
        const int unitIndex = groups[group].unitIndex;
        soldier.ForEachReturn([&](int type, int amount) { returned.Give(unitIndex, soldier.unit, type, amount); });
    }
    for (size_t g = 0; g < dead.size(); ++g)
        if (dead[g] > 0) groups.All()[g].unit->RemoveFigures(groups.All()[g].race, dead[g]);
    zones.Clear();
    groups.Clear();
    roster.Clear();
}

void Army::WriteLosses(Battle& battle) {
    if (!battle.KeepsText()) return;
    AddLossLine(battle, leader, Total() - Alive());
    if (Alive() >= Total()) return;

    // Each unit that lost someone once, in the order its first dead lies; once every
    // unit has been named the rest of the dead can name no other.
    battle.WriteLine([&](std::string& line) {
        line += "Damaged units: ";
        const size_t units = groups.Units().size();
        std::vector<char> seen(units, 0);
        size_t named = 0;
        for (int slot = Alive(); slot < Total() && named < units; ++slot) {
            const SoldierGroups::Group& group = GroupAt(slot);
            if (seen[static_cast<size_t>(group.unitIndex)]) continue;
            seen[static_cast<size_t>(group.unitIndex)] = 1;
            if (named++ > 0) line += ", ";
            AppendText(line, group.unit->number);
        }
        line += '.';
    });
}

void Army::FinishWinner(Battle& battle, ItemList& spoils) {
    // Healing comes first, so that the revived are not counted among the losses.
    HealAll(battle);
    WriteLosses(battle);

    // Every living soldier earns his unit an equal share of each spoil; what does not
    // divide evenly goes one piece at a time to soldiers drawn at random.
    const int n = Alive();
    const std::vector<Unit*>& units = groups.Units();
    if (n > 0) {
        // The living of each unit, who take their shares together.
        std::vector<int64_t> living(units.size(), 0);
        for (int slot = 0; slot < n; ++slot) ++living[static_cast<size_t>(GroupAt(slot).unitIndex)];
        for (const Item* entry = spoils.First(); entry; entry = ItemList::Next(entry)) {
            const int type = entry->type;
            const int amount = entry->num;
            if (amount <= 0) continue;
            const int share = amount / n;
            if (share >= 1) {
                for (size_t u = 0; u < units.size(); ++u)
                    if (living[u] > 0) AddShares(units[u]->items, type, share, living[u]);
            }
            for (int left = amount % n; left > 0; --left) {
                const int slot = static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n)));
                GroupAt(slot).unit->items.AddNum(type, 1);
            }
        }
    }
    SendHome([](const Soldier&) {});
}

void Army::FinishLoser(Battle& battle, ItemList& spoils) {
    WriteLosses(battle);
    // Only slain wild monsters leave treasure; controlled ones do not.
    SendHome([&](const Soldier& dead) {
        const ItemType* race = ItemTypeAt(dead.race);
        if (dead.unit.type == UNIT_MONSTER && race && (race->kind & KIND_MONSTER))
            AddMonsterSpoils(spoils, dead.race);
    });
}

void Army::FinishDraw(Battle& battle) {
    WriteLosses(battle);
    SendHome([](const Soldier&) {});
}
