#include <utility>
#include <vector>

#include "battle/army.h"
#include "battle/army_room.h"
#include "battle/battle_memory.h"
#include "battle/battle.h"
#include "battle/spoil_list.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// A value in [0, n) from the generator; 0, drawing nothing, for n below 1.
int DrawBelow(RandomState& random, int64_t n) {
    if (n < 1) return 0;
    return static_cast<int>(RandomBelow(random, static_cast<uint32_t>(n > UINT32_MAX ? UINT32_MAX : n)));
}

/// Raises the spoils' amount of the type by n (an entry appears only for n not 0).
void AddTo(SpoilList& spoils, int type, int n) { spoils.AddNum(type, n); }

}  // namespace

const std::vector<int>& Army::SpoilTypes(int kinds) {
    // They follow from the item table alone, so the room keeps them from battle to battle.
    auto& spoilTypes = room->spoilTypes;
    for (const auto& [asked, types] : spoilTypes)
        if (asked == kinds) return types;
    std::vector<int> types;
    for (int type = 0; type < ITEM_COUNT; ++type) {
        const int kind = ItemTypes[type].kind;
        if ((kind & kinds) && !(kind & KIND_SPECIAL)) types.push_back(type);
    }
    spoilTypes.emplace_back(kinds, std::move(types));
    return spoilTypes.back().second;
}

void Army::AddMonsterSpoils(SpoilList& spoils, int race) {
    const ItemType* raceItem = ItemTypeAt(race);
    const MonsterType* monster = raceItem ? MonsterTypeAt(raceItem->subIndex) : nullptr;
    if (!monster) return;

    // 1. Silver, up to the monster's silver scale.
    AddTo(spoils, I_SILVER, DrawBelow(random, monster->spoilSilver));

    // 2. The kinds of item it may leave; two times in three an ordinary resource
    //    becomes a trade good.
    int kinds = monster->spoilKinds;
    if (kinds == -1) return;
    if (kinds == KIND_NORMAL && DrawBelow(random, 3) != 0) kinds = KIND_TRADE;

    // 3. One of the item types of those kinds, in row order, special items excluded.
    const std::vector<int>& types = SpoilTypes(kinds);
    if (types.empty()) return;
    const int type = types[static_cast<size_t>(DrawBelow(random, static_cast<int64_t>(types.size())))];

    // 4. About as much of it as the silver scale is worth.
    const int price = ItemTypes[type].basePrice;
    if (price < 1) return;
    const int64_t worth = DrawBelow(random, 2 * static_cast<int64_t>(monster->spoilSilver));
    const int64_t odd = DrawBelow(random, price);
    AddTo(spoils, type, static_cast<int>((worth + odd) / price));
}

void Battle::TakeSpoils(const AList& losers, SpoilList& spoils) {
    for (const AListElem* e = losers.Head(); e; e = AList::NextOf(e)) {
        Unit* unit = static_cast<const Location*>(e)->unit;
        if (!unit) continue;
        const int64_t people = unit->FigureCount();
        const int64_t dead = unit->casualties;
        // Deviation: the game's steps divide by the unit's people and dead whatever they
        // are; a losing unit with nothing to lose (no people and no casualties, or
        // negative amounts from a hand-made file) would divide by zero or less, so it
        // loses nothing and makes no draws.
        if (people + dead < 1) continue;

        Item* next = nullptr;
        for (Item* item = unit->items.First(); item; item = next) {
            next = ItemList::Next(item);
            if (IsFigure(item->type)) continue;
            const int type = item->type;
            const int64_t amount = item->num;
            // The share of the goods that matches the share of the unit that died,
            // rounded up or down at random; half of it, the odd piece at random, is spoil.
            const int64_t roll = DrawBelow(random, people + dead);
            const int64_t lost = (roll + dead * amount) / (people + dead);
            unit->items.SetNum(type, static_cast<int>(amount - lost), memory ? &memory->Spares() : nullptr);
            const int64_t coin = DrawBelow(random, 2);
            AddTo(spoils, type, static_cast<int>((lost + coin) / 2));
        }
    }
}
