#pragma once

#include <cstdint>
#include <iterator>

#include "battle/unit_levels.h"
#include "core/astring.h"
#include "core/random.h"
#include "rules/armor_types.h"
#include "rules/attack_kind.h"
#include "rules/battle_item_types.h"

class EquipmentLog;
class Unit;
struct WeaponType;

// Effects that attacks inflict on a soldier (Soldier::effects); they last until
// the end of the battle.
namespace SoldierEffect {
inline constexpr int Frightened = 2;  // fear: melee and mounted defense and attack -2
inline constexpr int Hampered = 4;    // storm: melee defense and attack -2
inline constexpr int Spooked = 8;     // a camel's charge: as frightened, but only horse riders
}  // namespace SoldierEffect

// One man or monster in a battle. Its text is the name shown in the battle text.
// A man takes his equipment out of his unit's items when he is built and gives it
// back at the end of the battle; copying one would count that equipment twice.
class Soldier : public AString {
public:
    /// A soldier of the given race (an ItemTypes row of a man or monster the unit holds),
    /// fighting in the given TerrainTypes row; a man takes his equipment from the unit.
    Soldier(Unit& unit, int terrain, int race);
    /// The same soldier, with the unit's levels already taken (the army builds all the men
    /// of a unit with one UnitLevels); a man notes the changes to the unit's items in the
    /// log, when one is given.
    Soldier(Unit& unit, int terrain, int race, const UnitLevels& levels, EquipmentLog* log = nullptr);
    /// A man equipped as the given one of the same unit and race, who took his equipment
    /// through EquipmentLog::Replay of the log of that man's building: this constructor
    /// takes nothing itself.
    struct SameAs {
        const Soldier& first;
    };
    explicit Soldier(SameAs same);
    Soldier(const Soldier&) = delete;
    Soldier& operator=(const Soldier&) = delete;
    ~Soldier() override = default;

    /// The bits among the given ones that the soldier has (non-zero when any).
    int HasEffect(int bits) const { return effects & bits; }
    /// Applies one SoldierEffect with its penalties; any other value only sets its bits.
    void ApplyEffect(int effect);
    /// True when the armor stops a hit of the weapon class (0 to 5); draws once only
    /// when the save chance is above 0.
    bool ArmorSaves(RandomState& random, int weaponClass) const {
        if (weaponClass < 0 || weaponClass >= static_cast<int>(std::size(armorType->saveClass))) return false;
        const int chance = armorType->saveClass[weaponClass];
        if (chance <= 0) return false;
        return static_cast<int>(RandomBelow(random, static_cast<uint32_t>(armorType->saveDie))) < chance;
    }
    /// Gives the equipment and the unused herbs back to the unit.
    void ReturnEquipment();
    /// Calls give (type, amount) for each item ReturnEquipment gives back, in its order.
    template <typename Give>
    void ForEachReturn(Give give) const {
        if (healCount != 0 && healItem != -1) give(healItem, healCount);
        if (weapon != -1) give(weapon, 1);
        if (armor != -1) give(armor, 1);
        if (mount != -1) give(mount, 1);
        // Most soldiers carry no battle item: their rows are not even looked at.
        if (battleItems == 0) return;
        for (int row = 1; row < BATTLE_ITEM_COUNT; ++row) {
            if (battleItems & (1 << row)) give(BattleItemTypes[row].item, 1);
        }
    }
    /// ReturnEquipment, then takes one of the soldier's race out of the unit.
    void FinishDead();

    // Every field below is also copied by Soldier(SameAs).
    Unit& unit;  // not owned
    int race;    // ItemTypes row of the man or monster

    // What every turn and every attack reads of its attacker and its target, kept
    // together so that a soldier drawn at random costs few cache lines. The two rows are
    // those of weapon and armor, looked up once when the soldier is built (neither changes
    // afterwards); a soldier without either has row 0 of its table.
    int invulnerable = 0;  // 1 with an amulet of invulnerability
    const WeaponType* weaponType = nullptr;
    const ArmorType* armorType = nullptr;
    int defense[DEFENSE_COUNT] = {0, -2, -2, -2, 0, 0};  // by attack kind Melee .. Missile
    int mount = -1;        // ItemTypes row of the mount ridden, -1 none
    int special = -1;      // special attack or shield id, -1 none
    int attacks = 1;       // attacks per round; -N: one attack every N rounds
    int attack = 0;        // attack level of normal attacks
    int hits = 1;          // the soldier dies when they reach 0
    int effects = 0;       // SoldierEffect bits

    int specialLevel = 0;
    int weapon = -1;       // ItemTypes row of the weapon, -1 none
    int armor = -1;        // ItemTypes row of the armor worn, -1 none
    int healCount = 0;     // treatments left to give after the battle
    int healLevel = 0;     // HealTable row, 0 to 5
    int healItem = -1;     // ItemTypes row used up per treatment, -1 none
    int healable = 1;      // 1 while a healer may still revive the soldier
    int battleItems = 0;   // bit k set when BattleItemTypes row k was taken (k = 1..6)

private:
    void SetUpMonster();
    void SetUpHealing(const UnitLevels& levels);
    void SetUpCombatSpell();
    void SetUpBattleItems(EquipmentLog* log);
    void SetUpArmor(EquipmentLog* log);
    void SetUpMount(int terrain, const UnitLevels& levels, EquipmentLog* log);
    void SetUpWeapon(const UnitLevels& levels, EquipmentLog* log);
    void FindRows();
};
