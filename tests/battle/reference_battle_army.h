#pragma once

// One side of the reference battle (see reference_battle.h): its soldiers in their lines,
// its magical shields, and the attacks made on it.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/alist.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"
#include "tests/battle/reference_battle_soldier.h"

namespace reference {

// A magical shield raised over an army.
struct Shield {
    int kind;      // the AttackKind it stands against
    int strength;  // the caster's level
};

// The soldiers lie in five runs, each slot index below the next bound:
//   [0, waitingFront)          front line, still to act this round
//   [waitingFront, waiting)    rear line, still to act
//   [waiting, actedFront)      front line, acted
//   [actedFront, alive)        rear line, acted
//   [alive, total)             the fallen
struct Army {
    RandomState& random;
    std::vector<std::unique_ptr<Soldier>> slots;
    Unit* leader;
    std::vector<Shield> shields;
    int rounds = 0, tactics = 0;
    int waitingFront = 0, waiting = 0, actedFront = 0, alive = 0, total = 0;

    // Every unit's men and monsters, in item order; men of a unit that stays behind fill
    // the rear from the far end, everyone else the front from the near end.
    Army(RandomState& random, Unit* leader, const AList& locations, int terrain) : random(random), leader(leader) {
        for (AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
            Unit* unit = static_cast<Location*>(e)->unit;
            total += unit->FigureCount();
            unit->casualties = 0;
        }
        for (AListElem* e = locations.Head(); e; e = AList::NextOf(e))
            tactics = std::max(tactics, static_cast<Location*>(e)->unit->SkillLevel(S_TACTICS));
        slots.resize(total);
        int front = 0, rear = 0;
        for (AListElem* e = locations.Head(); e; e = AList::NextOf(e)) {
            Unit* unit = static_cast<Location*>(e)->unit;
            std::vector<std::pair<int, int>> figures;  // race, amount
            for (const Item* item = unit->items.First(); item; item = ItemList::Next(item))
                if (ItemTypes[item->type].kind & (KIND_MAN | KIND_MONSTER)) figures.push_back({item->type, item->num});
            for (auto [race, amount] : figures)
                for (int i = 0; i < amount; ++i) {
                    auto soldier = BuildSoldier(unit, terrain, race);
                    const bool man = !(ItemTypes[race].kind & KIND_MONSTER);
                    if (man && (unit->flags & FLAG_BEHIND)) slots[total - 1 - rear++] = std::move(soldier);
                    else slots[front++] = std::move(soldier);
                }
        }
        waitingFront = front;
        waiting = actedFront = alive = total;
        // With nobody in front, the rear line is the front.
        if (FrontCount() == 0) {
            waitingFront = waiting;
            actedFront = alive;
        }
    }

    int FrontCount() const { return waitingFront + (actedFront - waiting); }

    /// The soldier of the waiting slot, moved among those who acted; behind tells his line.
    Soldier* NextActor(int slot, bool& behind) {
        Soldier* actor = slots[slot].get();
        if (slot < waitingFront) {
            std::swap(slots[slot], slots[waitingFront - 1]);
            std::swap(slots[waitingFront - 1], slots[waiting - 1]);
            --waitingFront;
            --waiting;
            behind = false;
        } else {
            std::swap(slots[slot], slots[waiting - 1]);
            std::swap(slots[waiting - 1], slots[actedFront - 1]);
            --waiting;
            --actedFront;
            behind = true;
        }
        return actor;
    }

    /// True when the special may strike the soldier of the slot.
    bool IsValidTarget(int special, int slot) const {
        const Soldier& s = *slots[slot];
        const ItemType& race = ItemTypes[s.race];
        switch (special) {
        case SPECIAL_FEAR: return !(s.effects & EFFECT_FRIGHTENED) && !(race.kind & KIND_MONSTER);
        case SPECIAL_EARTHQUAKE: return false;
        case SPECIAL_DISPEL_ILLUSIONS: return (race.kind & KIND_MONSTER) && race.subIndex == M_ILLUSION;
        case SPECIAL_STORM: return !(s.effects & EFFECT_HAMPERED);
        case SPECIAL_BLACK_WIND: return !(s.race >= I_SKELETON && s.race <= I_BALROG);
        case SPECIAL_BANISH_UNDEAD: return s.race >= I_SKELETON && s.race <= I_LICH;
        case SPECIAL_BANISH_DEMONS: return s.race >= I_IMP && s.race <= I_BALROG;
        default: return true;
        }
    }

    /// A front slot drawn at random (the rear comes forward once the front is empty), up to
    /// ten draws for one the special may strike; -1 when none is found.
    int ChooseTarget(int special) {
        int front = FrontCount();
        if (front == 0) {
            actedFront = alive;
            waitingFront = waiting;
            front = FrontCount();
            if (front == 0) return -1;
        }
        for (int tries = 0; tries < 10; ++tries) {
            int slot = static_cast<int>(RandomBelow(random, front));
            if (slot >= waitingFront) slot += waiting - waitingFront;
            if (IsValidTarget(special, slot)) return slot;
        }
        return -1;
    }

    // A hit: one of the soldier's hits is gone; at the last he falls, moved run by run to the fallen.
    void Wound(int slot) {
        Soldier& s = *slots[slot];
        if (s.invulnerable) return;
        if (--s.hits > 0) return;
        s.unit->casualties++;
        if (slot < waitingFront) {
            std::swap(slots[slot], slots[waitingFront - 1]);
            slot = --waitingFront;
        }
        if (slot < waiting) {
            std::swap(slots[slot], slots[waiting - 1]);
            slot = --waiting;
        }
        if (slot < actedFront) {
            std::swap(slots[slot], slots[actedFront - 1]);
            slot = --actedFront;
        }
        std::swap(slots[slot], slots[alive - 1]);
        --alive;
    }

    // Everyone alive is ready to act again, in his own line.
    void EndRound() {
        waitingFront = actedFront;
        waiting = alive;
        actedFront = alive;
    }

    /// True when half or more of the army has fallen.
    bool IsRouted() const { return (2 * alive) / total < 1; }

    /// The number of soldiers struck by count strikes of the attack, or -1 when a shield stopped it.
    int Attack(int special, int count, int kind, int level, int flags, int weaponClass, int effect,
               int mountedTargetBonus) {
        // Energy, spirit, weather and missile attacks must first beat the strongest shield of
        // their kind (the earliest of equals); a wounding one other than a missile breaks it.
        if (kind == Energy || kind == Spirit || kind == Weather || kind == Missile) {
            int best = -1;
            for (size_t i = 0; i < shields.size(); ++i)
                if (shields[i].kind == kind && (best == -1 || shields[i].strength > shields[best].strength))
                    best = static_cast<int>(i);
            if (best != -1) {
                if (!AttackWins(random, level, shields[best].strength)) return -1;
                if (effect == EFFECT_WOUND && kind != Missile) shields.erase(shields.begin() + best);
            }
        }
        auto reach = [](int weaponFlags) { return (weaponFlags & WEAPON_LONG) ? 2 : (weaponFlags & WEAPON_SHORT) ? 0 : 1; };
        int struck = 0;
        for (int i = 0; i < count; ++i) {
            // Target, then the coin, then the contest, then the armour.
            const int slot = ChooseTarget(special);
            if (slot == -1) continue;
            Soldier& target = *slots[slot];
            int defense = kind == Certain ? 0 : target.defense[kind];
            int attackLevel = level;
            if ((flags & WEAPON_PIERCING) && defense > 0) defense = 0;
            const int attackReach = reach(flags);
            const int targetFlags = target.weapon == -1 ? 0 : WeaponTypes[ItemTypes[target.weapon].subIndex].flags;
            const int targetReach = reach(targetFlags);
            if (targetReach < attackReach) attackLevel += 1;
            if (targetReach > attackReach) defense += 1;
            if (target.mount != -1) attackLevel += mountedTargetBonus;
            if (kind != Certain) {
                if (!(flags & WEAPON_NO_COIN) && RandomBelow(random, 2) != 0) continue;
                if (!AttackWins(random, attackLevel, defense)) continue;
            }
            if (effect == EFFECT_WOUND) {
                if (ArmorSaves(random, target, weaponClass)) continue;
                Wound(slot);
            } else {
                if (target.effects & effect) continue;
                ApplyEffect(target, effect);
            }
            struck++;
        }
        return struck;
    }
};

}  // namespace reference
