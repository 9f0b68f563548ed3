#pragma once

// The end of the reference battle (see reference_battle.h): losses, healing, spoils, and
// the soldiers' equipment going home.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/alist.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"
#include "tests/battle/reference_battle_army.h"
#include "tests/battle/reference_battle_soldier.h"

namespace reference {

using Lines = std::vector<std::string>;

// "<leader> loses <n>.", then the numbers of the units with fallen soldiers, in slot order.
inline void WriteLosses(Lines& lines, const Army& army) {
    const int lost = army.total - army.alive;
    lines.push_back(ShownName(army.leader) + " loses " + std::to_string(lost) + ".");
    if (lost <= 0) return;
    std::vector<const Unit*> damaged;
    for (int i = army.alive; i < army.total; ++i)
        if (std::find(damaged.begin(), damaged.end(), army.slots[i]->unit) == damaged.end())
            damaged.push_back(army.slots[i]->unit);
    std::string text = "Damaged units: ";
    for (size_t i = 0; i < damaged.size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(damaged[i]->number);
    }
    lines.push_back(text + ".");
}

inline bool AnyHealable(const Army& army) {
    for (int i = army.alive; i < army.total; ++i)
        if (army.slots[i]->healable) return true;
    return false;
}

// Every living healer of the level (by magic, or with herbs) treats random casualties until
// his patients run out; one who recovers rises among the living, one who does not is lost.
inline void Heal(Lines& lines, RandomState& random, Army& army, int level, bool herbs) {
    const int chance = HealTable[level].chance;
    for (int i = 0; i < army.alive; ++i) {
        if (!AnyHealable(army)) return;
        Soldier& healer = *army.slots[i];
        if (healer.healLevel != level || healer.healCount == 0) continue;
        if (herbs ? healer.healItem == -1 : healer.healItem != -1) continue;
        int healed = 0;
        while (AnyHealable(army)) {
            const int pick = static_cast<int>(RandomBelow(random, army.total - army.alive));
            Soldier& patient = *army.slots[army.alive + pick];
            if (patient.healable) {
                healer.healCount--;
                if (static_cast<int>(RandomBelow(random, 100)) < chance) {
                    std::swap(army.slots[army.alive + pick], army.slots[army.alive]);
                    army.alive++;
                    healed++;
                } else {
                    patient.healable = false;
                }
            }
            if (healer.healCount == 0) break;
        }
        lines.push_back(ShownName(healer.unit) + " heals " + std::to_string(healed) + ".");
    }
}

// Magic from the highest level down, then herbs.
inline void HealAll(Lines& lines, RandomState& random, Army& army) {
    for (int level = 5; level >= 1; --level) Heal(lines, random, army, level, false);
    Heal(lines, random, army, 1, true);
}

inline void AddSpoil(ItemList& spoils, int type, int amount) { spoils.SetNum(type, spoils.GetNum(type) + amount); }

// A fallen wild monster leaves silver, and mostly an item of its spoil classes.
inline void AddMonsterSpoils(RandomState& random, ItemList& spoils, int race) {
    const MonsterType& m = MonsterTypes[ItemTypes[race].subIndex];
    AddSpoil(spoils, I_SILVER, static_cast<int>(RandomBelow(random, m.spoilSilver)));
    int kinds = m.spoilKinds;
    if (kinds == -1) return;
    // Ordinary goods: two times in three they are trade goods instead.
    if (kinds == KIND_NORMAL && RandomBelow(random, 3) != 0) kinds = KIND_TRADE;
    std::vector<int> types;
    for (int type = 0; type < ITEM_COUNT; ++type)
        if ((ItemTypes[type].kind & kinds) && !(ItemTypes[type].kind & KIND_SPECIAL)) types.push_back(type);
    const int type = types[RandomBelow(random, static_cast<uint32_t>(types.size()))];
    const int silverPart = static_cast<int>(RandomBelow(random, 2 * m.spoilSilver));
    const int pricePart = static_cast<int>(RandomBelow(random, ItemTypes[type].basePrice));
    AddSpoil(spoils, type, (silverPart + pricePart) / ItemTypes[type].basePrice);
}

// Each losing unit loses of every good a share as large as its share of fallen figures,
// rounded at random; half of what it loses, rounded at random, becomes spoils.
inline void TakeSpoils(RandomState& random, const AList& losers, ItemList& spoils) {
    for (AListElem* e = losers.Head(); e; e = AList::NextOf(e)) {
        Unit* unit = static_cast<Location*>(e)->unit;
        const int left = unit->FigureCount(), fallen = unit->casualties;
        std::vector<std::pair<int, int>> goods;  // type, amount
        for (const Item* item = unit->items.First(); item; item = ItemList::Next(item))
            if (!IsFigure(item->type)) goods.push_back({item->type, item->num});
        for (auto [type, amount] : goods) {
            const int lost = (static_cast<int>(RandomBelow(random, left + fallen)) + fallen * amount) / (left + fallen);
            unit->items.SetNum(type, amount - lost);
            AddSpoil(spoils, type, (lost + static_cast<int>(RandomBelow(random, 2))) / 2);
        }
    }
}

// The living give back their equipment; the fallen too, and leave their units (a fallen wild
// monster first adds its spoils, when spoils are being taken).
inline void SendHome(RandomState& random, Army& army, ItemList* spoils) {
    for (int i = 0; i < army.total; ++i) {
        const Soldier& s = *army.slots[i];
        if (i < army.alive) {
            ReturnEquipment(s);
            continue;
        }
        if (spoils && s.unit->type == UNIT_MONSTER && (ItemTypes[s.race].kind & KIND_MONSTER))
            AddMonsterSpoils(random, *spoils, s.race);
        FinishDead(s);
    }
}

// The winner heals, counts his losses and shares the spoils: each living soldier's unit gets
// an equal share, and what is left over goes one by one to soldiers drawn at random.
inline void FinishWinner(Lines& lines, RandomState& random, Army& army, const ItemList& spoils) {
    HealAll(lines, random, army);
    WriteLosses(lines, army);
    const int living = army.alive;
    for (const Item* item = spoils.First(); item; item = ItemList::Next(item)) {
        const int type = item->type, amount = item->num;
        const int share = amount / living;
        if (share >= 1)
            for (int i = 0; i < living; ++i) PutBack(army.slots[i]->unit, type, share);
        for (int k = 0; k < amount % living; ++k) {
            const int pick = static_cast<int>(RandomBelow(random, living));
            PutBack(army.slots[pick]->unit, type, 1);
        }
    }
    SendHome(random, army, nullptr);
}

}  // namespace reference
