#include "battle/battle.h"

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
    const char* name;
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

}  // namespace

void Battle::CastShields(Army& army) {
    for (int slot = 0; slot < army.Alive(); ++slot) {
        // Most soldiers have no special: their records say so, without touching them.
        if (!(army.RecordAt(slot).flags & SoldierRecord::SPECIAL)) continue;
        Soldier& caster = army.SoldierAt(slot);
        const ShieldSpecial* row = FindShieldSpecial(caster.special);
        if (!row) continue;
        // No attack is ever measured against a force shield; its caster's own melee
        // defense rises instead, each time the army casts before its first round.
        if (row->id == SPECIAL_FORCE_SHIELD && army.Rounds() == 0) {
            caster.defense[Melee] += caster.specialLevel;
            army.Refresh(slot);
        }
        army.Shields().Append(new Shield(row->attackKind, caster.specialLevel));
        if (keepsText) AddLine(NameOf(caster), " casts ", row->name, ".");
    }
}
