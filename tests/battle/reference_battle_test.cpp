// Random set-ups fought by the engine and by the reference battle (reference_battle.h) on
// generators at the same place: both must write the same text, leave every unit the same
// (items in order, skill days, combat spell, casualties) and end on the same generator state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/reference_battle.h"

namespace {

using battle_test::LinesOf;
using battle_test::SameState;
using battle_test::Sides;

const std::vector<int> Races = {I_LEADER, I_VIKING, I_BARBARIAN, I_ORC, I_WOOD_ELF, I_ICE_DWARF, I_PEASANT};
const std::vector<int> Monsters = {
    I_LION, I_WOLF, I_GRIZZLY_BEAR, I_CROCODILE, I_ANACONDA, I_GIANT_SCORPION, I_POLAR_BEAR, I_GIANT_RAT,
    I_GIANT_SPIDER, I_GIANT_LIZARD, I_TRENT, I_ROC, I_BOG_THING, I_KONG, I_SPHINX, I_ICE_WURM, I_DRAGON,
    I_CENTAUR, I_KOBOLD, I_OGRE, I_LIZARD_MAN, I_WILD_MAN, I_SANDLING, I_YETI, I_GOBLIN, I_TROLL, I_ETTIN,
    I_SKELETON, I_UNDEAD, I_LICH, I_IMP, I_DEMON, I_BALROG, I_EAGLE, I_ILLUSION_WOLF, I_ILLUSION_EAGLE,
    I_ILLUSION_DRAGON, I_ILLUSION_SKELETON, I_ILLUSION_UNDEAD, I_ILLUSION_LICH, I_ILLUSION_IMP,
    I_ILLUSION_DEMON, I_ILLUSION_BALROG, I_DROW_WARRIOR, I_HYDRA, I_STORM_GIANT, I_CLOUD_GIANT, I_KRAKEN,
    I_PIRATE, I_ILLYRTHID, I_EVIL_SORCERER, I_EVIL_MAGICIAN, I_DARK_MAGE, I_EVIL_WARRIOR, I_ICE_DRAGON};
// Herbs, horses and swords are listed twice to be drawn more often.
const std::vector<int> Goods = {
    I_SILVER, I_GRAIN, I_IRON, I_WOOD, I_HERB, I_HERB, I_HORSE, I_HORSE, I_SWORD, I_SWORD, I_SWORD, I_CROSSBOW,
    I_LONGBOW, I_CHAIN_ARMOR, I_PLATE_ARMOR, I_WINGED_HORSE, I_MITHRIL_SWORD, I_MITHRIL_ARMOR, I_DOUBLE_BOW,
    I_JEWELRY, I_AMULET_OF_INVULNERABILITY, I_RING_OF_INVISIBILITY, I_CLOAK_OF_INVULNERABILITY,
    I_STAFF_OF_FIRE, I_STAFF_OF_LIGHTNING, I_AMULET_OF_TRUE_SEEING, I_AMULET_OF_PROTECTION, I_RUNESWORD,
    I_SHIELDSTONE, I_MAGIC_CROSSBOW, I_PICK, I_SPEAR, I_AXE, I_HAMMER, I_LEATHER_ARMOR, I_CLOTH_ARMOR,
    I_CAMEL, I_CAMEL, I_BATTLE_AXE, I_MITHRIL_AXE, I_ADAMANTIUM_AXE, I_ADAMANTIUM_ARMOR, I_SUPER_BOW};
const std::vector<int> FightingSkills = {S_COMBAT, S_RIDING, S_LONGBOW, S_CROSSBOW, S_TACTICS, S_HEALING};
const std::vector<int> Spells = {S_FIRE, S_EARTHQUAKE, S_FORCE_SHIELD, S_ENERGY_SHIELD, S_SPIRIT_SHIELD,
                                 S_SUMMON_STORM, S_SUMMON_TORNADO, S_CALL_LIGHTNING, S_CLEAR_SKIES,
                                 S_CREATE_AURA_OF_FEAR, S_SUMMON_BLACK_WIND, S_BANISH_UNDEAD, S_BANISH_DEMONS,
                                 S_DISPEL_ILLUSIONS, S_FORCE, S_MAGICAL_HEALING};

// Random units, from a generator whose sequence is the same on every machine: mt19937 is
// fully defined, and a plain modulo takes the place of the distributions, which are not.
class SetUpMaker {
public:
    SetUpMaker(uint32_t seed, int scale) : generator(seed), scale(scale) {}

    /// A value in [0, n).
    int Pick(int n) { return static_cast<int>(generator() % static_cast<uint32_t>(n)); }
    /// One of the values, drawn evenly.
    int PickOf(const std::vector<int>& values) { return values[Pick(static_cast<int>(values.size()))]; }

    /// A wild monster unit (one in five), a mage (three in ten) or a unit of men, with goods,
    /// fighting skills, spells and a combat spell drawn at random; scale sets its size.
    std::unique_ptr<Unit> MakeUnit(int number) {
        auto unit = std::make_unique<Unit>();
        unit->SetName(("U" + std::to_string(number)).c_str());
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
std::string Describe(const Unit& unit) {
    std::string text = std::to_string(unit.number) + " combat spell " + std::to_string(unit.combatSpell) +
                       ", casualties " + std::to_string(unit.casualties) + ", items:";
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
        text += " " + std::to_string(item->type) + "x" + std::to_string(item->num);
    text += ", skill days:";
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        text += " " + std::to_string(skill->type) + ":" + std::to_string(skill->days);
    return text;
}

// The first differing lines of the two texts, and every unit left differently.
std::string Differences(const std::vector<std::string>& engineText, const std::vector<std::string>& referenceText,
                        const Sides& engineSides, const Sides& referenceSides, bool sameRandom) {
    std::ostringstream out;
    const size_t count = std::max(engineText.size(), referenceText.size());
    int shown = 0;
    for (size_t i = 0; i < count && shown < 6; ++i) {
        const std::string a = i < engineText.size() ? engineText[i] : "<none>";
        const std::string b = i < referenceText.size() ? referenceText[i] : "<none>";
        if (a == b) continue;
        out << "line " << i << "\n  engine:    " << a << "\n  reference: " << b << "\n";
        ++shown;
    }
    for (size_t i = 0; i < engineSides.units.size(); ++i) {
        const std::string a = Describe(*engineSides.units[i]);
        const std::string b = Describe(*referenceSides.units[i]);
        if (a != b) out << "unit\n  engine:    " << a << "\n  reference: " << b << "\n";
    }
    if (!sameRandom) out << "the generators end in different states\n";
    return out.str();
}

struct Series {
    const char* name;
    uint32_t seed;
    int scale;  // men per unit up to twice this, monsters up to half
    int battles;
};

// Each series draws its set-ups one after another from a generator of its own seed; a
// failure names the series and the battle's place in it.
const Series series[] = {
    {"small battles", 1, 10, 5000},
    {"large battles", 2, 100, 500},
};

constexpr int MaxReported = 3;

TEST(ReferenceBattle, EngineFightsEveryRandomSetUpAsTheReferenceDoes) {
    for (const Series& s : series) {
        SetUpMaker maker(s.seed, s.scale);
        int failures = 0;
        for (int run = 0; run < s.battles && failures < MaxReported; ++run) {
            const int terrain = maker.Pick(TERRAIN_COUNT);
            const int attackers = 1 + maker.Pick(3);
            const int defenders = 1 + maker.Pick(3);
            Sides engineSides(terrain), referenceSides(terrain);
            for (int i = 0; i < attackers + defenders; ++i) {
                const std::unique_ptr<Unit> unit = maker.MakeUnit(10 + i);
                if (i < attackers) {
                    engineSides.Attacker(std::make_unique<Unit>(*unit));
                    referenceSides.Attacker(std::make_unique<Unit>(*unit));
                } else {
                    engineSides.Defender(std::make_unique<Unit>(*unit));
                    referenceSides.Defender(std::make_unique<Unit>(*unit));
                }
            }
            // Both generators start a little way into the sequence, a different way each
            // battle, so that refills of the generator fall at many places in the fight.
            RandomState engineRandom, referenceRandom;
            for (int k = 0; k < run % 300; ++k) {
                RandomBelow(engineRandom, 7);
                RandomBelow(referenceRandom, 7);
            }

            Battle engineBattle(engineRandom);
            engineSides.Fight(engineBattle);
            reference::Battle referenceBattle(referenceRandom);
            referenceBattle.WriteSides(referenceSides.attackers, referenceSides.defenders);
            referenceBattle.Run(referenceSides.attackers, referenceSides.defenders);

            const std::vector<std::string> engineText = LinesOf(engineBattle.Lines());
            bool same = engineText == referenceBattle.Text() && SameState(engineRandom, referenceRandom);
            for (size_t i = 0; i < engineSides.units.size() && same; ++i)
                same = Describe(*engineSides.units[i]) == Describe(*referenceSides.units[i]);
            if (same) continue;
            ++failures;
            ADD_FAILURE() << s.name << ", battle " << run << " differs:\n"
                          << Differences(engineText, referenceBattle.Text(), engineSides, referenceSides,
                                         SameState(engineRandom, referenceRandom));
        }
    }
}

}  // namespace
