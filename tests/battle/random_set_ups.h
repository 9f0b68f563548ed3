#pragma once

// Random set-ups for whole-battle tests: units of men, mages and wild monsters with goods,
// fighting skills, spells and combat spells drawn at random. (The reference battle test
// keeps its own copy of these, as it stood when the battle was frozen.)

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/model.h"
#include "rules/rules.h"

namespace battle_test {

inline const std::vector<int> Races = {I_LEADER, I_VIKING, I_BARBARIAN, I_ORC, I_WOOD_ELF, I_ICE_DWARF, I_PEASANT};
inline const std::vector<int> Monsters = {
    I_LION, I_WOLF, I_GRIZZLY_BEAR, I_CROCODILE, I_ANACONDA, I_GIANT_SCORPION, I_POLAR_BEAR, I_GIANT_RAT,
    I_GIANT_SPIDER, I_GIANT_LIZARD, I_TRENT, I_ROC, I_BOG_THING, I_KONG, I_SPHINX, I_ICE_WURM, I_DRAGON,
    I_CENTAUR, I_KOBOLD, I_OGRE, I_LIZARD_MAN, I_WILD_MAN, I_SANDLING, I_YETI, I_GOBLIN, I_TROLL, I_ETTIN,
    I_SKELETON, I_UNDEAD, I_LICH, I_IMP, I_DEMON, I_BALROG, I_EAGLE, I_ILLUSION_WOLF, I_ILLUSION_EAGLE,
    I_ILLUSION_DRAGON, I_ILLUSION_SKELETON, I_ILLUSION_UNDEAD, I_ILLUSION_LICH, I_ILLUSION_IMP,
    I_ILLUSION_DEMON, I_ILLUSION_BALROG, I_DROW_WARRIOR, I_HYDRA, I_STORM_GIANT, I_CLOUD_GIANT, I_KRAKEN,
    I_PIRATE, I_ILLYRTHID, I_EVIL_SORCERER, I_EVIL_MAGICIAN, I_DARK_MAGE, I_EVIL_WARRIOR, I_ICE_DRAGON};
// Herbs, horses and swords are listed twice to be drawn more often.
inline const std::vector<int> Goods = {
    I_SILVER, I_GRAIN, I_IRON, I_WOOD, I_HERB, I_HERB, I_HORSE, I_HORSE, I_SWORD, I_SWORD, I_SWORD, I_CROSSBOW,
    I_LONGBOW, I_CHAIN_ARMOR, I_PLATE_ARMOR, I_WINGED_HORSE, I_MITHRIL_SWORD, I_MITHRIL_ARMOR, I_DOUBLE_BOW,
    I_JEWELRY, I_AMULET_OF_INVULNERABILITY, I_RING_OF_INVISIBILITY, I_CLOAK_OF_INVULNERABILITY,
    I_STAFF_OF_FIRE, I_STAFF_OF_LIGHTNING, I_AMULET_OF_TRUE_SEEING, I_AMULET_OF_PROTECTION, I_RUNESWORD,
    I_SHIELDSTONE, I_MAGIC_CROSSBOW, I_PICK, I_SPEAR, I_AXE, I_HAMMER, I_LEATHER_ARMOR, I_CLOTH_ARMOR,
    I_CAMEL, I_CAMEL, I_BATTLE_AXE, I_MITHRIL_AXE, I_ADAMANTIUM_AXE, I_ADAMANTIUM_ARMOR, I_SUPER_BOW};
inline const std::vector<int> FightingSkills = {S_COMBAT, S_RIDING, S_LONGBOW, S_CROSSBOW, S_TACTICS, S_HEALING};
inline const std::vector<int> Spells = {S_FIRE, S_EARTHQUAKE, S_FORCE_SHIELD, S_ENERGY_SHIELD, S_SPIRIT_SHIELD,
                                 S_SUMMON_STORM, S_SUMMON_TORNADO, S_CALL_LIGHTNING, S_CLEAR_SKIES,
                                 S_CREATE_AURA_OF_FEAR, S_SUMMON_BLACK_WIND, S_BANISH_UNDEAD, S_BANISH_DEMONS,
                                 S_DISPEL_ILLUSIONS, S_FORCE, S_MAGICAL_HEALING};

// Random units, from a generator whose sequence is the same on every machine: mt19937 is
// fully defined, and a plain modulo takes the place of the distributions, which are not.
class RandomSetUps {
public:
    RandomSetUps(uint32_t seed, int scale) : generator(seed), scale(scale) {}

    /// A value in [0, n).
    int Pick(int n) { return static_cast<int>(generator() % static_cast<uint32_t>(n)); }
    /// One of the values, drawn evenly.
    int PickOf(const std::vector<int>& values) { return values[Pick(static_cast<int>(values.size()))]; }

    /// A wild monster unit (one in five), a mage (three in ten) or a unit of men, with goods,
    /// fighting skills, spells and a combat spell drawn at random; scale sets its size.
    std::unique_ptr<Unit> MakeUnit(int number) {
        auto unit = std::make_unique<Unit>();
        // Appended rather than "U" + ...: GCC 12 warns wrongly about that form at -O3.
        std::string name = "U";
        name += std::to_string(number);
        unit->SetName(name.c_str());
        unit->SetNumber(number);
        const int kind = Pick(10);
        if (kind < 2) {
            unit->type = UNIT_MONSTER;
            const int kinds = 1 + Pick(2);
            for (int i = 0; i < kinds; ++i) {
                const int monster = PickOf(Monsters);
                unit->items.SetNum(monster, 1 + Pick(scale / 2 + 1));
            }
            if (Pick(3) == 0) unit->items.SetNum(I_SILVER, 1 + Pick(100));
            return unit;
        }
        unit->type = kind < 5 ? UNIT_MAGE : UNIT_NORMAL;
        const int men = unit->type == UNIT_MAGE ? 1 + Pick(3) : 1 + Pick(scale * 2);
        const int race = PickOf(Races);
        unit->items.SetNum(race, men);
        if (Pick(4) == 0) {
            const int monster = PickOf(Monsters);
            unit->items.SetNum(monster, 1 + Pick(3));
        }
        const int goods = Pick(8);
        for (int i = 0; i < goods; ++i) {
            const int type = PickOf(Goods);
            const int more = 1 + Pick(men + 2);
            unit->items.SetNum(type, unit->items.GetNum(type) + more);
        }
        const int figures = unit->MenCount();
        for (int skill : FightingSkills)
            if (Pick(2)) unit->skills.SetDays(skill, DaysForLevel(Pick(6)) * figures);
        if (unit->type == UNIT_MAGE) {
            const int spells = 1 + Pick(3);
            for (int i = 0; i < spells; ++i) {
                const int spell = PickOf(Spells);
                unit->skills.SetDays(spell, DaysForLevel(Pick(6)) * figures);
            }
            if (Pick(5)) unit->combatSpell = PickOf(Spells);
        }
        if (Pick(4) == 0) unit->flags |= FLAG_BEHIND;
        return unit;
    }

private:
    std::mt19937 generator;
    int scale;
};

// Everything about a unit that a battle may change, as one line.
inline std::string Describe(const Unit& unit) {
    std::string text = std::to_string(unit.number) + " combat spell " + std::to_string(unit.combatSpell) +
                       ", casualties " + std::to_string(unit.casualties) + ", items:";
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
        text += " " + std::to_string(item->type) + "x" + std::to_string(item->num);
    text += ", skill days:";
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        text += " " + std::to_string(skill->type) + ":" + std::to_string(skill->days);
    return text;
}

}  // namespace battle_test
