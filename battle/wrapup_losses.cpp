#include <unordered_set>
#include <vector>

#include "battle/army.h"
#include "battle/battle.h"
#include "battle/battle_text.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// Every soldier hands back its equipment, the dead also leave their units (after
/// beforeDead has seen them); then the soldiers are destroyed and the army is left empty.
template <typename BeforeDead>
void SendHome(Army& army, BeforeDead beforeDead) {
    for (int slot = 0; slot < army.total; ++slot) {
        Soldier& soldier = army.SoldierAt(slot);
        if (slot < army.alive) {
            soldier.ReturnEquipment();
        } else {
            beforeDead(soldier);
            soldier.FinishDead();
        }
    }
    army.slots.clear();
    army.roster.Clear();
    army.frontWaitingEnd = army.waitingEnd = army.frontActedEnd = army.alive = army.total = 0;
}

void SendHome(Army& army) {
    SendHome(army, [](const Soldier&) {});
}

}  // namespace

void Army::WriteLosses(Battle& battle) {
    battle.AddLine(LossLine(leader, total - alive));
    if (alive >= total) return;

    // Each unit that lost someone once, in the order its first dead lies.
    std::vector<const Unit*> damaged;
    std::unordered_set<const Unit*> seen;
    for (int slot = alive; slot < total; ++slot) {
        const Unit* unit = &SoldierAt(slot).unit;
        if (seen.insert(unit).second) damaged.push_back(unit);
    }
    AString line("Damaged units: ");
    for (size_t i = 0; i < damaged.size(); ++i) {
        if (i > 0) line += AString(", ");
        line += AString(damaged[i]->number);
    }
    line += AString(".");
    battle.AddLine(line);
}

void Army::FinishWinner(Battle& battle, ItemList& spoils) {
    // Healing comes first, so that the revived are not counted among the losses.
    HealAll(battle);
    WriteLosses(battle);

    // Every living soldier earns his unit an equal share of each spoil; what does not
    // divide evenly goes one piece at a time to soldiers drawn at random.
    const int n = alive;
    if (n > 0) {
        for (const Item* entry = spoils.First(); entry; entry = ItemList::Next(entry)) {
            const int type = entry->type;
            const int amount = entry->num;
            if (amount <= 0) continue;
            const int share = amount / n;
            if (share >= 1) {
                for (int slot = 0; slot < n; ++slot) {
                    ItemList& items = SoldierAt(slot).unit.items;
                    items.AddNum(type, share);
                }
            }
            for (int left = amount % n; left > 0; --left) {
                const int slot = static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n)));
                ItemList& items = SoldierAt(slot).unit.items;
                items.AddNum(type, 1);
            }
        }
    }
    SendHome(*this);
}

void Army::FinishLoser(Battle& battle, ItemList& spoils) {
    WriteLosses(battle);
    // Only slain wild monsters leave treasure; controlled ones do not.
    SendHome(*this, [&](const Soldier& dead) {
        const ItemType* race = ItemTypeAt(dead.race);
        if (dead.unit.type == UNIT_MONSTER && race && (race->kind & KIND_MONSTER))
            AddMonsterSpoils(spoils, dead.race);
    });
}

void Army::FinishDraw(Battle& battle) {
    WriteLosses(battle);
    SendHome(*this);
}
