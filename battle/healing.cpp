#include "battle/army.h"
#include "battle/battle.h"
#include "battle/battle_text.h"
#include "model/model.h"
#include "rules/rules.h"

namespace {

/// The number of dead soldiers of the army that a healer may still try to revive.
int HealableDead(const Army& army) {
    int count = 0;
    for (int slot = army.Alive(); slot < army.Total(); ++slot)
        if (army.SoldierAt(slot).healable == 1) ++count;
    return count;
}

}  // namespace

bool Army::AnyHealable() const { return HealableDead(*this) > 0; }

void Army::HealAll(Battle& battle) {
    // Nobody built with treatments to give: every pass below would find no healer.
    if (!healers) return;
    // Magical healers, strongest first, then the herb healers.
    for (int level = 5; level >= 1; --level) Heal(battle, level, false);
    Heal(battle, 1, true);
}

void Army::Heal(Battle& battle, int level, bool withHerbs) {
    const HealEntry* entry = HealEntryAt(level);
    const int chance = entry ? entry->chance : 0;
    // The healable dead are counted once and kept up to date, so that "is anyone left
    // to heal?" costs nothing per patient.
    int healable = HealableDead(*this);
    // Revived soldiers join the living and are visited as healers in their turn.
    for (int i = 0; i < Alive(); ++i) {
        if (healable == 0) return;
        Soldier& healer = SoldierAt(i);
        if (healer.healLevel != level || healer.healCount == 0) continue;
        if (withHerbs ? healer.healItem == -1 : healer.healItem != -1) continue;

        int healed = 0;
        while (healable > 0) {
            // A patient already tried costs nothing; another is drawn.
            const int slot = Alive() + static_cast<int>(RandomBelow(random, static_cast<uint32_t>(Total() - Alive())));
            Soldier& patient = SoldierAt(slot);
            if (patient.healable != 1) continue;
            healer.healCount -= 1;
            const int roll = static_cast<int>(RandomBelow(random, 100));
            if (roll < chance) {
                zones.Revive(slot);
                healed += 1;
            } else {
                patient.healable = 0;
            }
            healable -= 1;
            if (healer.healCount == 0) break;
        }
        if (battle.KeepsText()) battle.AddLine(ShownName(healer.unit), " heals ", healed, ".");
    }
}
