/*
 * Works out one combatant's battle values from his race and his unit, and lowers them later when
 * effects strike. A monster copies its values from its table row and takes nothing from the unit,
 * while a man runs a chain of equipment steps in which later steps read fields set by earlier
 * ones. Names are put together from unit and race on request.
 */
#include "battle/soldier.h"

#include <algorithm>
#include <string>

#include "core/text_append.h"

#include "model/unit.h"
#include "rules/rules.h"

Soldier::Soldier(Unit& unit, int terrain, int race) : Soldier(unit, terrain, race, UnitLevels(unit)) {}

Soldier::Soldier(Unit& unit, int terrain, int race, const UnitLevels& levels, EquipmentLog* log)
    : unit(unit), race(race) {
    const ItemType* item = ItemTypeAt(race);
    if (item && (item->kind & KIND_MONSTER)) {
        // FindRows is not reached on this path, so both rows keep their initial 0.
        SetUpMonster();
        return;
    }
    // A man: equipped from his unit's items in this order.
    SetUpHealing(levels);
    // Must precede the battle items: one that brings a special is skipped once the spell has set
    // special.
    SetUpCombatSpell(levels);
    SetUpBattleItems(log);
    SetUpArmor(log);
    // Must precede the weapon, whose usability depends on the mount; a weapon that needs skill
    // then overwrites the mount's attack bonus.
    SetUpMount(terrain, levels, log);
    SetUpWeapon(levels, log);
    FindRows();
}

void Soldier::FindRows() {
    const ItemType* item = ItemTypeAt(weapon);
    if (const WeaponType* row = item ? WeaponTypeAt(item->subIndex) : nullptr)
        weaponRow = static_cast<uint8_t>(row - WeaponTypes);
    // Armour rows start at item 1: a value below it is no armour.
    item = armor >= 1 ? ItemTypeAt(armor) : nullptr;
    if (const ArmorType* row = item ? ArmorTypeAt(item->subIndex) : nullptr)
        armorRow = static_cast<uint8_t>(row - ArmorTypes);
}

AString Soldier::Name() const {
    TextOut name;
    AppendName(name);
    return AString(name.View());
}

void Soldier::AppendName(TextOut& out) const {
    const ItemType* item = ItemTypeAt(race);
    if (!item || !(item->kind & KIND_MONSTER)) {
        if (unit.shownName) AppendText(out, *unit.shownName);
        return;
    }
    const MonsterType* m = MonsterTypeAt(item->subIndex);
    if (!m) m = &MonsterTypes[0];
    // Wild monsters go by their own name; tamed ones also name their master.
    AppendText(out, m->name);
    if (unit.type == UNIT_MONSTER) return;
    AppendText(out, " controlled by ");
    if (unit.shownName) AppendText(out, *unit.shownName);
}

void Soldier::SetUpMonster() {
    const MonsterType* m = MonsterTypeAt(ItemTypes[race].subIndex);
    if (!m) m = &MonsterTypes[0];
    attack = m->attackSkill;
    defense[Melee] += m->defenseMelee;
    // These three defenses start at -2, which stays the floor: a table value of -3 leaves -2,
    // while 1 gives 1.
    defense[Energy] = std::max(defense[Energy], m->defenseEnergy);
    defense[Spirit] = std::max(defense[Spirit], m->defenseSpirit);
    defense[Weather] = std::max(defense[Weather], m->defenseWeather);
    defense[Mounted] += m->defenseMounted;
    defense[Missile] += m->defenseMissile;
    hits = m->hits != 0 ? m->hits : 1;
    attacks = m->attacks != 0 ? m->attacks : 1;
    special = m->special;
    specialLevel = m->specialLevel;
}

void Soldier::ApplyEffect(int effect) {
    switch (effect) {
    case SoldierEffect::Frightened:
        defense[Melee] -= 2;
        defense[Mounted] -= 2;
        attack -= 2;
        break;
    case SoldierEffect::Hampered:
        defense[Melee] -= 2;
        attack -= 2;
        break;
    case SoldierEffect::Spooked:
        // Only horses shy at camels; anyone else is not even marked.
        if (mount != I_HORSE) return;
        defense[Melee] -= 2;
        defense[Mounted] -= 2;
        attack -= 2;
        break;
    default:
        break;
    }
    // The bit is set once, but penalties add up with each call: Frightened twice takes attack from
    // 5 to 1.
    effects |= effect;
}

