/*
 * Builds random pairs of armies from a fixed seed and fights each pair in two ways that must
 * agree. One test fights with and without battle text, the other over fresh copies and over copies
 * kept from battle to battle. Both ways start from equal generator states, and afterwards the
 * states, the winner, the rounds, the silver and the units left are compared. Comparing the states
 * matters most, because one extra or missing random draw shows there even when the outcome happens
 * to match.
 */
#include "model/model.h"
#include "odds/seeded_random.h"
#include "rules/rules.h"
#include "setup/fought_battle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

// An odds battle keeps no text. Fought without it, every battle must be the same battle:
// the same winner, rounds, spoils, units left and generator state as with its text.

namespace {

const int Races[] = {I_LEADER, I_VIKING, I_ORC, I_WOOD_ELF, I_ICE_DWARF, I_PEASANT};
const int Monsters[] = {I_WOLF, I_LION, I_TROLL, I_SKELETON, I_DEMON, I_ILLUSION_WOLF, I_DRAGON, I_IMP};
// The sword is listed twice, so it is drawn twice as often as the other goods.
const int Goods[] = {I_SILVER, I_SWORD,  I_SWORD,        I_LONGBOW,  I_CROSSBOW, I_CHAIN_ARMOR, I_PLATE_ARMOR,
                     I_HORSE,  I_CAMEL,  I_WINGED_HORSE, I_RUNESWORD, I_SHIELDSTONE, I_STAFF_OF_FIRE,
                     I_AMULET_OF_INVULNERABILITY, I_HERB};
const int Skills[] = {S_COMBAT, S_RIDING, S_LONGBOW, S_CROSSBOW, S_TACTICS, S_HEALING};
const int Spells[] = {S_FIRE, S_ENERGY_SHIELD, S_FORCE_SHIELD, S_CALL_LIGHTNING, S_CLEAR_SKIES,
                      S_SUMMON_BLACK_WIND, S_BANISH_UNDEAD, S_MAGICAL_HEALING};

// mt19937 and a plain modulo: the same set-ups on every machine.
class Maker {
public:
    explicit Maker(uint32_t seed) : generator(seed) {}
    // Gives 0 to n - 1, so n must be above zero. Each call uses up one draw: adding or removing a
    // Pick anywhere changes the set-ups that follow, and with them how many battles are fought.
    int Pick(int n) { return static_cast<int>(generator() % static_cast<uint32_t>(n)); }
    template <std::size_t N>
    int PickOf(const int (&values)[N]) { return values[Pick(static_cast<int>(N))]; }

    // Makes a heap unit for the caller to put in a list. About one in five is a monster unit of a
    // single kind with 1 to 6 figures. The rest have men of one race, and mages come in ones and
    // twos, so that a battle can hold spells as well as crowds.
    Unit* MakeUnit(int number) {
        auto* unit = new Unit();
        unit->SetNumber(number);
        if (Pick(5) == 0) {
            unit->type = UNIT_MONSTER;
            unit->items.SetNum(PickOf(Monsters), 1 + Pick(6));
            return unit;
        }
        unit->type = Pick(3) == 0 ? UNIT_MAGE : UNIT_NORMAL;
        const int men = unit->type == UNIT_MAGE ? 1 + Pick(2) : 1 + Pick(30);
        unit->items.SetNum(PickOf(Races), men);
        // Up to four draws of goods. SetNum sets the amount, so a good drawn twice keeps the later
        // number, and up to men + 2 pieces means there can be more weapons or mounts than men to
        // use them.
        for (int i = Pick(5); i > 0; --i) unit->items.SetNum(PickOf(Goods), 1 + Pick(men + 2));
        // Days are stored for the whole unit, so the days for a level are multiplied by the men.
        // Level 2 for 10 men is 90 * 10 = 900.
        for (int skill : Skills)
            if (Pick(2)) unit->skills.SetDays(skill, DaysForLevel(Pick(5)) * unit->MenCount());
        // The spell gets at least level 1, so a mage's combat spell is one he has learned.
        if (unit->type == UNIT_MAGE) {
            const int spell = PickOf(Spells);
            unit->skills.SetDays(spell, DaysForLevel(1 + Pick(4)) * unit->MenCount());
            unit->combatSpell = spell;
        }
        if (Pick(4) == 0) unit->flags |= FLAG_BEHIND;
        return unit;
    }

private:
    std::mt19937 generator;
};

// Writes the units as text so that one string comparison covers numbers, amounts, days and the
// order of the lists. "1000: 3x5 s2:90" is unit 1000 with five of item type 3 and 90 days in skill
// 2.
std::string Left(const UnitList& units) {
    std::string text;
    for (const Unit* u = units.First(); u; u = UnitList::Next(u)) {
        text += std::to_string(u->number) + ":";
        for (const Item* item = u->items.First(); item; item = ItemList::Next(item))
            text += " " + std::to_string(item->type) + "x" + std::to_string(item->num);
        for (const Skill* skill = u->skills.First(); skill; skill = SkillList::Next(skill))
            text += " s" + std::to_string(skill->type) + ":" + std::to_string(skill->days);
        text += "\n";
    }
    return text;
}

}  // namespace

TEST(BattleWithoutText, EveryRandomSetUpFightsTheSameBattleAsWithItsText) {
    Maker maker(20261224);
    const ObjectList noBuildings;
    int fought = 0;
    for (int setUp = 0; setUp < 400; ++setUp) {
        UnitList attackers, defenders;
        // Counting down to 0 inclusive gives 1 to 3 units, so neither side is ever empty. The
        // numbers run up from 1000 and from 2000, which keeps the two sides apart in a failure
        // message.
        for (int i = maker.Pick(3); i >= 0; --i) attackers.Append(maker.MakeUnit(1000 + attackers.Count()));
        for (int i = maker.Pick(3); i >= 0; --i) defenders.Append(maker.MakeUnit(2000 + defenders.Count()));
        RandomState withText, withoutText;
        for (int i = maker.Pick(300); i > 0; --i) RandomBelow(withText, 7);  // somewhere in a refill
        // Copied after the warm-up draws, so both battles start at the same point of the same
        // sequence.
        withoutText = withText;
        const int32_t terrain = maker.Pick(TERRAIN_COUNT);
        const FoughtBattle kept = FightCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain, withText,
                                              BattleText::Kept);
        const FoughtBattle skipped = FightCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain,
                                                 withoutText, BattleText::Skipped);
        // Stops the test on a mismatch, because the checks below follow the unit lists of both
        // results and look only at kept.Fought().
        ASSERT_EQ(kept.refusal, skipped.refusal) << setUp;
        EXPECT_EQ(std::memcmp(&withText, &withoutText, sizeof withText), 0) << setUp;
        if (!kept.Fought()) continue;
        ++fought;
        EXPECT_NE(kept.text, nullptr);
        EXPECT_EQ(skipped.text, nullptr);
        EXPECT_EQ(kept.winner, skipped.winner) << setUp;
        EXPECT_EQ(kept.rounds, skipped.rounds) << setUp;
        EXPECT_EQ(kept.spoilsSilver, skipped.spoilsSilver) << setUp;
        EXPECT_EQ(Left(*kept.attackers), Left(*skipped.attackers)) << setUp;
        EXPECT_EQ(Left(*kept.defenders), Left(*skipped.defenders)) << setUp;
    }
    // Refused set-ups skip the comparisons, so without this the test could pass having compared
    // next to nothing. More than 300 of the 400 must really be fought.
    EXPECT_GT(fought, 300);
}

// An odds worker fights over copies it keeps, set back to the set-up's units before every
// battle: set-ups of other sizes and shapes one after another, and the same one twice
// (the second time over the copies the first battle left), fight the battle fresh copies
// fight.
TEST(BattleWithoutText, KeptCopiesFightTheSameBattleAsFreshCopies) {
    Maker maker(1224);
    const ObjectList noBuildings;
    // Declared outside the loop on purpose: what one battle leaves in them is what the next one
    // has to cope with.
    BattleCopies copies;
    BattleMemory memory;
    int fought = 0;
    for (int setUp = 0; setUp < 300; ++setUp) {
        UnitList attackers, defenders;
        for (int i = maker.Pick(3); i >= 0; --i) attackers.Append(maker.MakeUnit(1000 + attackers.Count()));
        for (int i = maker.Pick(3); i >= 0; --i) defenders.Append(maker.MakeUnit(2000 + defenders.Count()));
        const int32_t terrain = maker.Pick(TERRAIN_COUNT);
        RandomState fresh;
        SeedRandom(fresh, 5, static_cast<uint32_t>(setUp));
        const FoughtBattle once = FightCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain, fresh,
                                              BattleText::Skipped);
        for (int again = 0; again < 2; ++again) {
            RandomState kept;
            // The same seed as for the fresh battle, set again for each round, since a battle
            // moves the state on.
            SeedRandom(kept, 5, static_cast<uint32_t>(setUp));
            const FoughtBattle over = FightKeptCopies({attackers, noBuildings}, {defenders, noBuildings}, terrain,
                                                      kept, BattleText::Skipped, nullptr, &memory, copies);
            ASSERT_EQ(over.refusal, once.refusal) << setUp;
            EXPECT_EQ(std::memcmp(&kept, &fresh, sizeof kept), 0) << setUp;
            if (!once.Fought()) break;
            // The result holds no units here, because they stay in copies. That is why the lists
            // are read from there, and why they must be compared before the next call resets them.
            EXPECT_EQ(over.attackers, nullptr);
            EXPECT_EQ(over.winner, once.winner) << setUp;
            EXPECT_EQ(over.rounds, once.rounds) << setUp;
            EXPECT_EQ(over.spoilsSilver, once.spoilsSilver) << setUp;
            EXPECT_EQ(Left(*copies.attackers), Left(*once.attackers)) << setUp;
            EXPECT_EQ(Left(*copies.defenders), Left(*once.defenders)) << setUp;
        }
        fought += once.Fought();
    }
    EXPECT_GT(fought, 200);
}
