// The winner's healers after a battle: magical healers strongest first, then the herb
// healers; every patient is tried once at most, and healing stops when nobody is left.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/soldier.h"
#include "battle/spoil_list.h"
#include "battle_fixture.h"

using namespace battle_test;

namespace {

struct Field {
    Army& Build() {
        army = std::make_unique<Army>(random, *sides.units[0], sides.attackers, T_PLAIN);
        return *army;
    }
    // Kills every soldier of the unit numbered number.
    void KillAllOf(int number) {
        for (int slot = army->Alive() - 1; slot >= 0; --slot)
            if (army->SoldierAt(slot).unit.number == number) army->Kill(slot);
    }
    int Unhealable() const {
        int n = 0;
        for (int slot = army->Alive(); slot < army->Total(); ++slot) n += army->SoldierAt(slot).healable == 0;
        return n;
    }
    Sides sides;
    RandomState random;
    Battle battle{random};
    std::unique_ptr<Army> army;
};

std::unique_ptr<Unit> Mage(const char* name, int number, int healing) {
    return MakeUnit(name, number, {{I_LEADER, 1}}, {{S_MAGICAL_HEALING, healing}}, UNIT_MAGE);
}

}  // namespace

TEST(Heal, MagicalHealerTriesEveryDeadOnce) {
    // Level 2 treats up to 15 patients at 60 percent: all 4 dead are tried, each once.
    Field f;
    f.sides.Attacker(Mage("Healer", 3, 2));
    f.sides.Attacker(MakeUnit("Men", 4, {{I_VIKING, 4}}));
    f.Build();
    f.KillAllOf(4);
    f.army->HealAll(f.battle);
    const int healed = f.army->Alive() - 1;
    EXPECT_EQ(LinesOf(f.battle.Lines()), (std::vector<std::string>{"Healer (3) heals " + std::to_string(healed) + "."}));
    EXPECT_EQ(f.Unhealable(), 4 - healed);
    EXPECT_FALSE(f.army->AnyHealable());
    EXPECT_EQ(f.army->SoldierAt(0).healCount, 15 - 4);
}

TEST(Heal, StrongestHealersFirstAndEveryHealerThatGotThereWritesALine) {
    Field f;
    f.sides.Attacker(Mage("Novice", 3, 1));
    f.sides.Attacker(Mage("Master", 5, 3));
    f.sides.Attacker(MakeUnit("Men", 4, {{I_VIKING, 2}}));
    f.Build();
    f.KillAllOf(4);
    f.army->HealAll(f.battle);
    // The master treats both dead before the novice's turn comes; the novice finds
    // nobody left and writes nothing.
    const auto lines = LinesOf(f.battle.Lines());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("Master (5) heals ", 0), 0u) << lines[0];
    EXPECT_EQ(f.army->SoldierAt(0).healCount, 10) << "the novice treated nobody";
}

TEST(Heal, HerbHealerUsesAHerbPerPatientAndTheRestGoBack) {
    struct Case {
        const char* name;
        int herbs;
        int dead;
        int treated;
    };
    // Healing 1 gives 5 treatments, fewer when herbs run short.
    const Case cases[] = {
        {"two herbs for five dead", 2, 5, 2},
        {"five herbs for two dead", 5, 2, 2},
        {"no herbs", 0, 3, 0},
    };
    for (const Case& c : cases) {
        Field f;
        Unit& herbalist = f.sides.Attacker(MakeUnit("Herbalist", 5, {{I_VIKING, 1}, {I_HERB, c.herbs}}, {{S_HEALING, 1}}));
        f.sides.Attacker(MakeUnit("Men", 4, {{I_VIKING, c.dead}}));
        f.Build();
        f.KillAllOf(4);
        SpoilList spoils;
        f.army->FinishWinner(f.battle, spoils);
        const auto lines = LinesOf(f.battle.Lines());
        const int lost = c.dead - (f.sides.units[1]->GetItem(I_VIKING));
        if (c.treated > 0) {
            ASSERT_GE(lines.size(), 1u) << c.name;
            EXPECT_EQ(lines[0], "Herbalist (5) heals " + std::to_string(c.dead - lost) + ".") << c.name;
        } else {
            EXPECT_EQ(lines[0], "Herbalist (5) loses " + std::to_string(lost) + ".") << c.name;
        }
        EXPECT_GE(lost, c.dead - c.treated) << c.name;
        EXPECT_EQ(herbalist.GetItem(I_HERB), c.herbs - c.treated) << c.name;
    }
}
