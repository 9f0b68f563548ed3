#pragma once

#include <cstdint>
#include <iterator>

#include "battle/armor_save.h"
#include "battle/unit_levels.h"
#include "core/astring.h"
#include "core/text_out.h"
#include "core/random.h"
#include "rules/armor_types.h"
#include "rules/attack_kind.h"
#include "rules/battle_item_types.h"
#include "rules/heal_table.h"
#include "rules/item_types.h"
#include "rules/weapon_types.h"

class EquipmentLog;
class Unit;

// Effects that attacks inflict on a soldier (Soldier::effects); they last until
// the end of the battle.
namespace SoldierEffect {
inline constexpr int Frightened = 2;  // fear: melee and mounted defense and attack -2
inline constexpr int Hampered = 4;    // storm: melee defense and attack -2
inline constexpr int Spooked = 8;     // a camel's charge: as frightened, but only horse riders
}  // namespace SoldierEffect

// One man or monster in a battle. A man takes his equipment out of his unit's items
// when he is built and gives it back at the end of the battle; copying one would count
// that equipment twice. He holds no text: his name in the battle text follows from his
// unit and race (Name), and a battle of many thousands names only its few casters.
class Soldier final {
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
    explicit Soldier(SameAs same) : Soldier(same.first) {}
    Soldier& operator=(const Soldier&) = delete;
    ~Soldier() = default;

    /// The name the battle text shows: his unit's for a man, the monster's own for a wild
    /// monster, "<monster> controlled by <unit>" for a tamed one.
    AString Name() const;
    /// Appends Name() to the text.
    void AppendName(TextOut& out) const;

    /// The bits among the given ones that the soldier has (non-zero when any).
    int HasEffect(int bits) const { return effects & bits; }
    /// Applies one SoldierEffect with its penalties; any other value only sets its bits.
    void ApplyEffect(int effect);
    /// True when the armor stops a hit of the weapon class (0 to 5); draws once only
    /// when the save chance is above 0.
    bool ArmorSaves(RandomState& random, int weaponClass) const {
        return ::ArmorSaves(Armor(), random, weaponClass);
    }
    /// The rows of his weapon and armor.
    const WeaponType& Weapon() const { return WeaponTypes[weaponRow]; }
    const ArmorType& Armor() const { return ArmorTypes[armorRow]; }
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

    // Rows of the rule tables and special ids are held in as few bytes as they need
    // (see the assertions below the class), levels and counts in full: a battle of tens
    // of thousands of men holds a Soldier for each.
    Unit& unit;    // not owned
    int16_t race;  // ItemTypes row of the man or monster

    // What every turn reads of its soldier, kept side by side. The two rows are the
    // WeaponTypes and ArmorTypes rows of weapon and armor, looked up once when the
    // soldier is built (neither changes afterwards); a soldier without either has row 0.
    // What an attack reads of its target is also kept in the army's SoldierRecord.
    int16_t mount = -1;    // ItemTypes row of the mount ridden, -1 none
    int16_t special = -1;  // special attack or shield id, -1 none
    int attacks = 1;       // attacks per round; -N: one attack every N rounds
    int attack = 0;        // attack level of normal attacks
    uint8_t weaponRow = 0;
    uint8_t armorRow = 0;
    uint8_t invulnerable = 0;  // 1 with an amulet of invulnerability
    int defense[DEFENSE_COUNT] = {0, -2, -2, -2, 0, 0};  // by attack kind Melee .. Missile
    int hits = 1;          // the soldier dies when they reach 0
    int effects = 0;       // SoldierEffect bits

    int specialLevel = 0;
    int healCount = 0;        // treatments left to give after the battle
    int16_t weapon = -1;      // ItemTypes row of the weapon, -1 none
    int16_t armor = -1;       // ItemTypes row of the armor worn, -1 none
    int16_t healItem = -1;    // ItemTypes row used up per treatment, -1 none
    uint8_t healLevel = 0;    // HealTable row, 0 to 5
    uint8_t healable = 1;     // 1 while a healer may still revive the soldier
    uint8_t battleItems = 0;  // bit k set when BattleItemTypes row k was taken (k = 1..6)

private:
    // Only SameAs copies a soldier: the copy took his equipment through the log.
    Soldier(const Soldier&) = default;

    void SetUpMonster();
    void SetUpHealing(const UnitLevels& levels);
    void SetUpCombatSpell(const UnitLevels& levels);
    void SetUpBattleItems(EquipmentLog* log);
    void SetUpArmor(EquipmentLog* log);
    void SetUpMount(int terrain, const UnitLevels& levels, EquipmentLog* log);
    void SetUpWeapon(const UnitLevels& levels, EquipmentLog* log);
    void FindRows();
};

// The narrow fields hold every value the rules give them. (The special ids of the monster,
// skill and battle item tables are checked by a test, as those tables live in their
// own files.)
static_assert(ITEM_COUNT - 1 <= INT16_MAX, "an ItemTypes row fits race, mount, weapon, armor and healItem");
static_assert(HEAL_LEVEL_COUNT - 1 <= UINT8_MAX, "a HealTable row fits healLevel");
static_assert(BATTLE_ITEM_COUNT <= 8, "battleItems holds a bit for every BattleItemTypes row");
