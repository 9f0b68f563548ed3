#pragma once

// The soldiers of the reference battle (see reference_battle.h): how one man or monster is
// built from its unit, and the few rules that read a single soldier.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"

namespace reference {

// The battle specials, by the number the rules tables give them.
constexpr int SPECIAL_FIREBALL = 1;
constexpr int SPECIAL_DRAGON_FIRE = 2;
constexpr int SPECIAL_HELLFIRE = 3;
constexpr int SPECIAL_FEAR = 4;
constexpr int SPECIAL_LIGHTNING = 5;
constexpr int SPECIAL_MIND_BLAST = 6;
constexpr int SPECIAL_EARTHQUAKE = 7;
constexpr int SPECIAL_FORCE_SHIELD = 8;
constexpr int SPECIAL_ENERGY_SHIELD = 9;
constexpr int SPECIAL_SPIRIT_SHIELD = 10;
constexpr int SPECIAL_DISPEL_ILLUSIONS = 11;
constexpr int SPECIAL_STORM = 12;
constexpr int SPECIAL_TORNADO = 13;
constexpr int SPECIAL_CLEAR_SKIES = 14;
constexpr int SPECIAL_BLACK_WIND = 15;
constexpr int SPECIAL_BANISH_UNDEAD = 16;
constexpr int SPECIAL_BANISH_DEMONS = 17;

// What an attack may leave on a soldier instead of a wound; it lasts the whole battle.
constexpr int EFFECT_WOUND = 0;
constexpr int EFFECT_FRIGHTENED = 2;  // fear
constexpr int EFFECT_HAMPERED = 4;    // storm
constexpr int EFFECT_SPOOKED = 8;     // a camel's charge; only horse riders mind it

// A battle item row whose shield raises every defense.
constexpr int BATTLE_SHIELD_ALL = 6;

// One man or monster, with everything he took from his unit.
struct Soldier {
    Unit* unit = nullptr;
    std::string name;
    int race = 0;  // ItemTypes row of the man or monster
    int mount = -1, weapon = -1, armor = -1;  // ItemTypes rows taken, -1 none
    int healCount = 0, healLevel = 0, healItem = -1;
    bool healable = true;  // a casualty not yet failed by a healer
    int attack = 0, attacks = 1, special = -1, specialLevel = 0;
    int defense[DEFENSE_COUNT] = {0, -2, -2, -2, 0, 0};  // by AttackKind
    int hits = 1;
    int battleItems = 0;  // bit per BattleItemTypes row taken
    bool invulnerable = false;
    int effects = 0;  // EFFECT_ bits
};

/// The unit's name as the battle text shows it.
inline std::string ShownName(const Unit* unit) { return unit->shownName ? unit->shownName->Text() : ""; }

inline void PutBack(Unit* unit, int type, int amount = 1) { unit->items.SetNum(type, unit->items.GetNum(type) + amount); }

/// A new soldier of the given race, fighting on terrain; a man takes his equipment from the unit.
inline std::unique_ptr<Soldier> BuildSoldier(Unit* unit, int terrain, int race) {
    auto soldier = std::make_unique<Soldier>();
    Soldier& s = *soldier;
    s.unit = unit;
    s.race = race;
    const ItemType& raceItem = ItemTypes[race];

    // A monster: its row gives everything; it takes nothing from the unit.
    if (raceItem.kind & KIND_MONSTER) {
        const MonsterType& m = MonsterTypes[raceItem.subIndex];
        if (unit->type == UNIT_MONSTER) s.name = m.name;
        else s.name = std::string(m.name) + " controlled by " + ShownName(unit);
        s.attack = m.attackSkill;
        s.defense[Melee] += m.defenseMelee;
        s.defense[Energy] = std::max(s.defense[Energy], m.defenseEnergy);
        s.defense[Spirit] = std::max(s.defense[Spirit], m.defenseSpirit);
        s.defense[Weather] = std::max(s.defense[Weather], m.defenseWeather);
        s.defense[Mounted] += m.defenseMounted;
        s.defense[Missile] += m.defenseMissile;
        s.hits = m.hits == 0 ? 1 : m.hits;
        s.attacks = m.attacks == 0 ? 1 : m.attacks;
        s.special = m.special;
        s.specialLevel = m.specialLevel;
        return soldier;
    }
    s.name = ShownName(unit);

    // Healing: a mage heals by magic; anyone else with herbs, one herb per patient.
    bool healsByMagic = false;
    if (unit->type == UNIT_MAGE) {
        int level = unit->SkillLevel(S_MAGICAL_HEALING);
        if (level > 5) level = 5;
        s.healLevel = level;
        if (level > 0) {
            s.healCount = HealTable[level].patients;
            s.healItem = -1;
            healsByMagic = true;
        }
    }
    if (!healsByMagic) {
        const int patients = unit->SkillLevel(S_HEALING) * RuleConstants.herbHealsPerLevel;
        if (patients < 1) {
            s.healLevel = 0;
            s.healCount = 0;
        } else {
            s.healLevel = 1;
            const int herbs = unit->items.GetNum(I_HERB);
            s.healCount = std::min(patients, herbs);
            unit->items.SetNum(I_HERB, herbs - s.healCount);
            s.healItem = I_HERB;
        }
    }

    // Combat spell: a mage casts it at his level in it; an unknown or unfit spell is dropped.
    if (unit->type == UNIT_MAGE && unit->combatSpell != -1) {
        const int level = unit->SkillLevel(unit->combatSpell);
        s.specialLevel = level;
        if (level == 0) unit->combatSpell = -1;
        else if (SkillTypes[unit->combatSpell].flags & SKILL_COMBAT_SPELL) s.special = SkillTypes[unit->combatSpell].special;
        else unit->combatSpell = -1;
    }

    // Battle items, last row first.
    for (int row = 6; row >= 1; --row) {
        const BattleItemType& b = BattleItemTypes[row];
        if ((b.flags & BATTLE_SPECIAL) && s.special != -1) continue;
        if ((b.flags & BATTLE_MAGE_ONLY) && unit->type != UNIT_MAGE) continue;
        const int taken = unit->TakeItem(KIND_BATTLE, row);
        if (taken == -1) continue;
        s.battleItems |= 1 << row;
        if (b.flags & BATTLE_SPECIAL) {
            s.special = b.index;
            s.specialLevel = b.level;
        }
        if (b.flags & BATTLE_SHIELD) {
            if (b.index == BATTLE_SHIELD_ALL)
                for (int k = 0; k < DEFENSE_COUNT; ++k) s.defense[k] = std::max(s.defense[k], b.level);
            else
                s.defense[b.index] = std::max(s.defense[b.index], b.level);
        }
        if (taken == I_AMULET_OF_INVULNERABILITY) s.invulnerable = true;
    }

    // Armour: the best the unit still holds.
    for (int row = 1; row <= 7; ++row) {
        const int taken = unit->TakeItem(KIND_ARMOR, row);
        if (taken != -1) {
            s.armor = taken;
            break;
        }
    }

    // Mount: the first one the terrain allows and the man can ride; the others go back.
    const int terrainFlags = TerrainTypes[terrain].flags;
    const bool canFly = terrainFlags & TERRAIN_FLY;
    const bool canRide = terrainFlags & TERRAIN_RIDE;
    if (canFly || canRide) {
        for (int row = 1; row <= 3; ++row) {
            const int taken = unit->TakeItem(KIND_MOUNT, row);
            if (taken == -1) continue;
            const ItemType& mountItem = ItemTypes[taken];
            const MountType& mountType = MountTypes[row];
            const bool usable = (canFly && mountItem.flyCapacity != 0) || (canFly && canRide) ||
                                (!canFly && mountItem.rideCapacity != 0);
            const int level = unit->SkillLevel(mountType.skill);
            if (usable && level >= mountType.minLevel) {
                int bonus = std::min(level, mountType.maxBonus);
                if (mountItem.flyCapacity != 0 && !canFly) bonus = std::min(bonus, mountType.maxBonusNoFlight);
                s.attack += bonus;
                s.defense[Melee] += bonus;
                s.defense[Mounted] = bonus;
                s.mount = taken;
                break;
            }
            PutBack(unit, taken);
        }
    }

    // Weapon: the first one the man can use with the mount he has; the others go back.
    const int combat = unit->SkillLevel(S_COMBAT);
    for (int row = 1; row <= 15; ++row) {
        const int taken = unit->TakeItem(KIND_WEAPON, row);
        if (taken == -1) continue;
        const WeaponType& w = WeaponTypes[row];
        int usable;
        if (s.mount != -1 && (w.flags & WEAPON_NO_MOUNT)) usable = 0;
        else if (s.mount == -1 && (w.flags & WEAPON_NEEDS_MOUNT)) usable = 0;
        else if (!(w.flags & WEAPON_NEEDS_SKILL)) usable = 1;
        else {
            const int first = w.skill == -1 ? 0 : unit->SkillLevel(w.skill);
            const int second = w.orSkill == -1 ? 0 : unit->SkillLevel(w.orSkill);
            usable = std::max(first, second);
        }
        if (usable == 0) {
            PutBack(unit, taken);
            continue;
        }
        s.weapon = taken;
        if (w.flags & WEAPON_NEEDS_SKILL) s.attack = usable + w.attackBonus;
        else s.attack += combat + w.attackBonus;
        if (w.flags & WEAPON_NO_DEFENSE) s.defense[Melee] = 0;
        else s.defense[Melee] += combat + w.defenseBonus;
        s.attacks = w.attacks;
        if (w.attacks >= 100) s.attacks = usable + w.attacks - 100;
        return soldier;
    }

    // Unarmed: he fights with his combat level alone.
    s.attack += combat;
    s.defense[Melee] += combat;
    return soldier;
}

/// Puts the effect on the soldier: fear and storm weaken him, a camel's charge only a horse rider.
inline void ApplyEffect(Soldier& s, int effect) {
    if (effect == EFFECT_FRIGHTENED) {
        s.defense[Melee] -= 2;
        s.defense[Mounted] -= 2;
        s.attack -= 2;
        s.effects |= effect;
    } else if (effect == EFFECT_HAMPERED) {
        s.defense[Melee] -= 2;
        s.attack -= 2;
        s.effects |= effect;
    } else if (effect == EFFECT_SPOOKED) {
        if (s.mount == I_HORSE) {
            s.defense[Melee] -= 2;
            s.defense[Mounted] -= 2;
            s.attack -= 2;
            s.effects |= effect;
        }
    } else {
        s.effects |= effect;
    }
}

/// True when the soldier's armour stops a hit of the weapon class; draws only when it might.
inline bool ArmorSaves(RandomState& random, const Soldier& s, int weaponClass) {
    int row = 0;
    if (s.armor >= 1) {
        const int subIndex = ItemTypes[s.armor].subIndex;
        if (subIndex >= 0 && subIndex <= 7) row = subIndex;
    }
    const int chance = ArmorTypes[row].saveClass[weaponClass];
    if (chance <= 0) return false;
    return static_cast<int>(RandomBelow(random, ArmorTypes[row].saveDie)) < chance;
}

/// Gives back to the unit what the soldier took: unused herbs, weapon, armour, mount, battle items.
inline void ReturnEquipment(const Soldier& s) {
    Unit* unit = s.unit;
    if (s.healCount != 0 && s.healItem != -1) PutBack(unit, s.healItem, s.healCount);
    if (s.weapon != -1) PutBack(unit, s.weapon);
    if (s.armor != -1) PutBack(unit, s.armor);
    if (s.mount != -1) PutBack(unit, s.mount);
    for (int row = 1; row <= 6; ++row)
        if (s.battleItems & (1 << row)) PutBack(unit, BattleItemTypes[row].item);
}

/// A dead soldier gives his equipment back and leaves his unit.
inline void FinishDead(const Soldier& s) {
    ReturnEquipment(s);
    s.unit->SetItem(s.race, s.unit->GetItem(s.race) - 1);
}

/// True when an attack of level attack beats defense: odds of 2^attack against 2^defense, one draw.
inline bool AttackWins(RandomState& random, int attack, int defense) {
    const int64_t difference = static_cast<int64_t>(attack) - defense;
    if (difference > 31 || difference < -31) {
        RandomBelow(random, UINT32_MAX);
        return difference > 0;
    }
    uint64_t attackOdds = 1, defenseOdds = 1;
    if (difference > 0) attackOdds = 1ull << difference;
    else if (difference < 0) defenseOdds = 1ull << (-difference);
    return RandomBelow(random, static_cast<uint32_t>(attackOdds + defenseOdds)) < attackOdds;
}

}  // namespace reference
