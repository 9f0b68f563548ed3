#include <algorithm>

#include "battle/equipment_log.h"
#include "battle/soldier.h"
#include "model/unit.h"
#include "rules/rules.h"

namespace {

// Puts items back into the unit; an entry that was used up comes back at the tail of
// the list.
void GiveBack(Unit& unit, int type, int amount = 1) {
    unit.items.AddNum(type, amount);
}

// Puts back one item that a man took but cannot use, noting it in the log, if any.
void PutBackUnused(Unit& unit, int type, EquipmentLog* log) {
    GiveBack(unit, type);
    if (log) log->GiveBack(type);
}

// Unit::TakeItem, noting what was taken in the log, if any.
int Take(Unit& unit, int kindBits, int row, EquipmentLog* log) {
    const int type = unit.TakeItem(kindBits, row, log ? log->spares : nullptr);
    if (log && type != -1) log->Take(kindBits, row, type);
    return type;
}

// A man tries the rows of a table in turn and takes from the first row of which his unit
// holds an item; trying a row of which it holds nothing changes nothing. So one walk of
// the list finds the row he would come to: the lowest (or highest) row from lo to hi
// with an item of the kind, or -1.
int RowHeld(const Unit& unit, int kindBits, int lo, int hi, bool highest) {
    int found = -1;
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item)) {
        if (item->num <= 0) continue;
        const ItemType* it = ItemTypeAt(item->type);
        if (!it || !(it->kind & kindBits)) continue;
        const int row = it->subIndex;
        if (row < lo || row > hi) continue;
        if (found == -1 || (highest ? row > found : row < found)) found = row;
    }
    return found;
}

/// The first row from `from` up to end - 1 that the unit holds an item of, or -1.
int LowestRowHeld(const Unit& unit, int kindBits, int from, int end) {
    return RowHeld(unit, kindBits, from, end - 1, false);
}

/// The first row from `from` down to 1 that the unit holds an item of, or -1.
int HighestRowHeld(const Unit& unit, int kindBits, int from) { return RowHeld(unit, kindBits, 1, from, true); }

}  // namespace

void Soldier::SetUpHealing(const UnitLevels& levels) {
    // A mage heals by magic, needing no herbs.
    if (unit.type == UNIT_MAGE) {
        const int level = std::min(levels.magicalHealing, HEAL_LEVEL_COUNT - 1);
        healLevel = level;
        if (level > 0) {
            healCount = HealTable[level].patients;
            healItem = -1;
            return;
        }
    }
    // Anyone with healing treats a few casualties per level, one herb each.
    const int treatments = levels.healing * RuleConstants.herbHealsPerLevel;
    if (treatments < 1) {
        healLevel = 0;
        healCount = 0;
        return;
    }
    healLevel = 1;
    // Deviation: a negative herb amount counts as none, so the count never goes negative.
    const int herbs = unit.items.GetNum(I_HERB);
    healCount = std::max(0, std::min(treatments, herbs));
    unit.items.SetNum(I_HERB, herbs - healCount);
    healItem = I_HERB;
}

void Soldier::SetUpCombatSpell(const UnitLevels& levels) {
    if (unit.type != UNIT_MAGE || unit.combatSpell == -1) return;
    const int level = unit.SkillLevel(unit.combatSpell, levels.men);
    specialLevel = level;
    // A spell the mage cannot cast, or one that is no combat spell, is forgotten as such.
    const SkillType* spell = SkillTypeAt(unit.combatSpell);
    if (level == 0 || !spell) {
        unit.combatSpell = -1;
    } else if (spell->flags & SKILL_COMBAT_SPELL) {
        special = spell->special;
    } else {
        unit.combatSpell = -1;
    }
}

void Soldier::SetUpBattleItems(EquipmentLog* log) {
    // Tried from the last row to the first: shields before staffs and the runesword.
    for (int row = HighestRowHeld(unit, KIND_BATTLE, BATTLE_ITEM_COUNT - 1); row != -1;
         row = HighestRowHeld(unit, KIND_BATTLE, row - 1)) {
        const BattleItemType& b = BattleItemTypes[row];
        if ((b.flags & BATTLE_SPECIAL) && special != -1) continue;
        if ((b.flags & BATTLE_MAGE_ONLY) && unit.type != UNIT_MAGE) continue;
        const int item = Take(unit, KIND_BATTLE, row, log);
        if (item == -1) continue;
        battleItems |= 1 << row;
        if (b.flags & BATTLE_SPECIAL) {
            special = b.index;
            specialLevel = b.level;
        }
        if (b.flags & BATTLE_SHIELD) {
            if (b.index == 6) {  // every defense
                for (int& d : defense) d = std::max(d, b.level);
            } else if (b.index >= 0 && b.index < DEFENSE_COUNT) {
                defense[b.index] = std::max(defense[b.index], b.level);
            }
        }
        if (item == I_AMULET_OF_INVULNERABILITY) invulnerable = 1;
    }
}

void Soldier::SetUpArmor(EquipmentLog* log) {
    // Lower rows are the better armours, so a man wears the best one left.
    const int row = LowestRowHeld(unit, KIND_ARMOR, 1, ARMOR_COUNT);
    if (row != -1) armor = Take(unit, KIND_ARMOR, row, log);
}

void Soldier::SetUpMount(int terrain, const UnitLevels& levels, EquipmentLog* log) {
    const TerrainType* t = TerrainTypeAt(terrain);
    const int f = t ? t->flags : 0;
    if (!(f & (TERRAIN_RIDE | TERRAIN_FLY))) return;
    for (int row = LowestRowHeld(unit, KIND_MOUNT, 1, MOUNT_COUNT); row != -1;
         row = LowestRowHeld(unit, KIND_MOUNT, row + 1, MOUNT_COUNT)) {
        const int item = Take(unit, KIND_MOUNT, row, log);
        if (item == -1) continue;
        const ItemType& it = ItemTypes[item];
        const MountType& m = MountTypes[row];
        const bool usable = ((f & TERRAIN_FLY) && it.flyCapacity != 0) ||
                            ((f & TERRAIN_FLY) && (f & TERRAIN_RIDE)) ||
                            (!(f & TERRAIN_FLY) && it.rideCapacity != 0);
        const int level = levels.mount[row];
        if (usable && level >= m.minLevel) {
            int bonus = std::min(level, m.maxBonus);
            // A flyer kept on the ground fights as an ordinary mount.
            if (it.flyCapacity != 0 && !(f & TERRAIN_FLY)) bonus = std::min(bonus, m.maxBonusNoFlight);
            attack += bonus;
            defense[Melee] += bonus;
            defense[Mounted] = bonus;
            mount = item;
            return;
        }
        PutBackUnused(unit, item, log);
    }
}

void Soldier::SetUpWeapon(const UnitLevels& levels, EquipmentLog* log) {
    const int combat = levels.combat;
    for (int row = LowestRowHeld(unit, KIND_WEAPON, 1, WEAPON_COUNT); row != -1;
         row = LowestRowHeld(unit, KIND_WEAPON, row + 1, WEAPON_COUNT)) {
        const int item = Take(unit, KIND_WEAPON, row, log);
        if (item == -1) continue;
        const int usable = unit.WeaponUsable(row, mount, levels.men);
        if (usable == 0) {
            PutBackUnused(unit, item, log);
            continue;
        }
        const WeaponType& w = WeaponTypes[row];
        weapon = item;
        // A weapon that needs skill is wielded with that skill alone, replacing the
        // mount bonus; any other adds the combat skill.
        if (w.flags & WEAPON_NEEDS_SKILL) {
            attack = usable + w.attackBonus;
        } else {
            attack += combat + w.attackBonus;
        }
        if (w.flags & WEAPON_NO_DEFENSE) {
            defense[Melee] = 0;
        } else {
            defense[Melee] += combat + w.defenseBonus;
        }
        // 100 and up: as many attacks as the weapon level, plus the excess.
        attacks = w.attacks >= 100 ? usable + w.attacks - 100 : w.attacks;
        return;
    }
    // Unarmed: the bare combat skill.
    attack += combat;
    defense[Melee] += combat;
}

void Soldier::ReturnEquipment() {
    ForEachReturn([this](int type, int amount) { GiveBack(unit, type, amount); });
}

void Soldier::FinishDead() {
    ReturnEquipment();
    unit.SetItem(race, unit.GetItem(race) - 1);
}
