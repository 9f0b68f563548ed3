#include "battle/battle.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "battle/army.h"
#include "battle/battle_text.h"
#include "battle/shield.h"
#include "battle/soldier.h"
#include "rules/rules.h"

namespace {

// The shield specials: the name in the text and the attack kind the shield stops.
struct ShieldSpecial {
    int id;
    int attackKind;
    std::string_view name;
};

//  id  kind     name in the text
const ShieldSpecial ShieldSpecials[] = {
    { 8, Melee,   "Force Shield"  },
    { 9, Energy,  "Energy Shield" },
    {10, Spirit,  "Spirit Shield" },
    {14, Weather, "Clear Skies"   },
};

constexpr int SPECIAL_FORCE_SHIELD = 8;

/// The row of the shield special, or nullptr when the id raises no shield.
const ShieldSpecial* FindShieldSpecial(int id) {
    if (id < SPECIAL_FORCE_SHIELD) return nullptr;
    for (const ShieldSpecial& row : ShieldSpecials)
        if (row.id == id) return &row;
    return nullptr;
}

/// Raises the shield of the caster, built as soldier index of the army, when his special
/// is a shield; slot is where he stands, or -1 to look for him only when he must be
/// refreshed. Returns the shield's row, or nullptr when his special raises none.
const ShieldSpecial* Cast(Army& army, Soldier& caster, uint32_t index, int slot) {
    const ShieldSpecial* row = FindShieldSpecial(caster.special);
    if (!row) return nullptr;
    // No attack is ever measured against a force shield; its caster's own melee
    // defense rises instead, each time the army casts before its first round.
    if (row->id == SPECIAL_FORCE_SHIELD && army.Rounds() == 0) {
        caster.defense[Melee] += caster.specialLevel;
        if (slot < 0) {
            // The living caster stands in one of the living slots.
            slot = 0;
            while (slot < army.Alive() && army.Zones().IndexAt(slot) != index) ++slot;
            assert(slot < army.Alive());
        }
        army.Refresh(slot);
    }
    army.Shields().Append(new Shield(row->attackKind, caster.specialLevel));
    return row;
}

}  // namespace

void Battle::CastShields(Army& army) {
    const SpecialSoldiers& noted = army.Specials();
    // The caster standing in the slot casts, with his line.
    auto castNamed = [&](int slot) {
        Soldier& caster = army.SoldierAt(slot);
        if (const ShieldSpecial* row = Cast(army, caster, army.Zones().IndexAt(slot), slot))
            AddLine(NameOf(caster), " casts ", row->name, ".");
    };
    if (!noted.Complete()) {
        // An army with more specials than it notes: every slot is looked at, in the order
        // the casters stand. Most soldiers have no special: their records say so, without
        // touching them.
        for (int slot = 0; slot < army.Alive(); ++slot)
            if (army.RecordAt(slot).flags & SoldierRecord::SPECIAL) castNamed(slot);
        return;
    }
    if (!keepsText) {
        // Without the text, the order of casting shows nowhere (shields of one kind and
        // strength are alike): only the few soldiers built with a special are looked at,
        // and the living among them cast. Every soldier is built with a hit or more and
        // only dies when none is left, so the dead are those with no hits.
        for (const uint32_t index : noted) {
            Soldier& caster = army.Built(static_cast<int>(index));
            if (caster.hits > 0) Cast(army, caster, index, -1);
        }
        return;
    }
    // The lines name the casters in the order they stand. The living among the noted
    // casters are counted first; casters mostly stand behind, in the last slots of the
    // living, so the slots are walked from the last living one down until all are found,
    // and the casters then cast first slot first.
    int casters = 0;
    for (const uint32_t index : noted) casters += army.Built(static_cast<int>(index)).hits > 0;
    std::array<int, SpecialSoldiers::MOST> at;
    int found = 0;
    for (int slot = army.Alive() - 1; slot >= 0 && found < casters; --slot)
        if (army.RecordAt(slot).flags & SoldierRecord::SPECIAL) at[static_cast<size_t>(found++)] = slot;
    while (found > 0) castNamed(at[static_cast<size_t>(--found)]);
}
