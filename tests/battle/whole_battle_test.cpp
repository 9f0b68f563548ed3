// Whole battles on a fresh generator, their complete text checked line by line. The
// generator is fixed, so when one of these breaks the rules moved, not the dice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "battle_fixture.h"

using namespace battle_test;

namespace {

// The battle's text as the report writes it (wrapped at 70), one string per line.
std::vector<std::string> ReportOf(Sides& sides) {
    RandomState random;
    Battle battle(random);
    EXPECT_TRUE(sides.Fight(battle));
    TextBuffer buffer;
    battle.WriteReport(buffer);
    std::vector<std::string> lines;
    std::istringstream in(buffer.Text());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    if (std::getenv("TBS_PRINT_BATTLES")) {
        for (const std::string& line : lines) std::printf("        \"%s\",\n", line.c_str());
    }
    return lines;
}

std::unique_ptr<Unit> Mage(const char* name, int number, int spell, int level, std::initializer_list<Amount> more = {}) {
    auto unit = MakeUnit(name, number, {{I_LEADER, 1}}, more, UNIT_MAGE);
    unit->skills.SetDays(spell, DaysForLevel(level));
    unit->combatSpell = spell;
    return unit;
}

}  // namespace

TEST(WholeBattle, OneAgainstOne) {
    // Equal tactics: no free round. The orc dies in round 1 and nobody is left to pursue;
    // its 50 silver are all lost, and half of them, 25, whichever the coin, are spoils.
    Sides sides;
    sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 1}, {I_SWORD, 1}}, {{S_COMBAT, 1}}));
    sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 1}, {I_SILVER, 50}}));
    const std::vector<std::string> expected = {
        "Korvath (12) attacks Sela (40) in a plain region!",
        "",
        "Attackers:",
        "Korvath (12), viking [VIKI], sword [SWOR], combat 1.",
        "",
        "Defenders:",
        "Sela (40), orc [ORC].",
        "",
        "Round 1:",
        "Korvath (12) loses 0.",
        "Sela (40) loses 1.",
        "",
        "Sela (40) is routed!",
        "Total Casualties:",
        "Sela (40) loses 1.",
        "Damaged units: 40.",
        "Korvath (12) loses 0.",
        "",
        "Spoils: 25 silver [SILV].",
        "",
    };
    EXPECT_EQ(ReportOf(sides), expected);
}

TEST(WholeBattle, FreeRoundThatRouts) {
    // Tactics 3 against 1: the attackers' free round leaves 10 of 22 (routed), so no
    // numbered round follows, and the same side pursues the 10. All 200 silver and 4 spears
    // are lost, half to the spoils; silver comes first because the dead hand their spears
    // back to the end of the unit's items.
    Sides sides(T_FOREST);
    sides.Attacker(MakeUnit("Korvath", 12, {{I_LEADER, 1}}, {{S_TACTICS, 3}}));
    sides.Attacker(MakeUnit("Blades", 13, {{I_VIKING, 14}, {I_SWORD, 14}}, {{S_COMBAT, 3}}));
    sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 22}, {I_SPEAR, 4}, {I_SILVER, 200}}, {{S_TACTICS, 1}}));
    const std::vector<std::string> expected = {
        "Korvath (12) attacks Sela (40) in a forest region!",
        "",
        "Attackers:",
        "Korvath (12), leader [LEAD], tactics 3.",
        "Blades (13), 14 vikings [VIKI], 14 swords [SWOR], combat 3.",
        "",
        "Defenders:",
        "Sela (40), 22 orcs [ORC], 4 spears [SPEA], tactics 1.",
        "",
        "Korvath (12) gets a free round of attacks.",
        "Sela (40) loses 12.",
        "",
        "Sela (40) is routed!",
        "Korvath (12) gets a free round of attacks.",
        "Sela (40) loses 10.",
        "",
        "Total Casualties:",
        "Sela (40) loses 22.",
        "Damaged units: 40.",
        "Korvath (12) loses 0.",
        "",
        "Spoils: 100 silver [SILV], 2 spears [SPEA].",
        "",
    };
    EXPECT_EQ(ReportOf(sides), expected);
}

TEST(WholeBattle, HundredRoundsEndIndecisively) {
    // Nobody can be killed: every soldier wears an amulet of invulnerability.
    Sides sides(T_OCEAN);
    sides.Attacker(MakeUnit("Korvath", 12, {{I_LEADER, 2}, {I_AMULET_OF_INVULNERABILITY, 2}, {I_SWORD, 2}}));
    sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 3}, {I_AMULET_OF_INVULNERABILITY, 3}}));
    std::vector<std::string> expected = {
        "Korvath (12) attacks Sela (40) in a ocean region!",
        "",
        "Attackers:",
        "Korvath (12), 2 leaders [LEAD], 2 amulets of invulnerability [XXXX], 2",
        "  swords [SWOR].",
        "",
        "Defenders:",
        "Sela (40), 3 orcs [ORC], 3 amulets of invulnerability [XXXX].",
        "",
    };
    for (int round = 1; round <= 100; ++round) {
        expected.push_back("Round " + std::to_string(round) + ":");
        expected.push_back("Korvath (12) loses 0.");
        expected.push_back("Sela (40) loses 0.");
        expected.push_back("");
    }
    for (const char* line : {"The battle ends indecisively.", "", "Total Casualties:", "Korvath (12) loses 0.",
                             "Sela (40) loses 0.", ""})
        expected.push_back(line);
    EXPECT_EQ(ReportOf(sides), expected);
}

TEST(WholeBattle, MageDuelWithShields) {
    // Casters cast in slot order (behind soldiers fill the array from the end, so the last
    // built casts first). A level 1 fireball against an energy shield of 4, and lightning
    // against clear skies and an energy shield of 3, are deflected; the lightning line is
    // long enough to wrap. The pursuit's free round empties and casts both sides' shields
    // again. The defenders hold no goods: no spoils.
    // Both sides' mages stand behind their men: they cannot be struck while the men
    // stand, but they still cast every round.
    Sides sides;
    sides.Attacker(Mage("Pyro", 12, S_FIRE, 1)).SetFlag(FLAG_BEHIND, true);
    sides.Attacker(Mage("Warder", 13, S_ENERGY_SHIELD, 3)).SetFlag(FLAG_BEHIND, true);
    sides.Attacker(Mage("Skywarden", 14, S_CLEAR_SKIES, 3)).SetFlag(FLAG_BEHIND, true);
    sides.Attacker(MakeUnit("Guard", 15, {{I_VIKING, 40}}));
    sides.Defender(Mage("Stormcaller", 40, S_CALL_LIGHTNING, 1)).SetFlag(FLAG_BEHIND, true);
    sides.Defender(Mage("Shieldmage", 41, S_ENERGY_SHIELD, 4)).SetFlag(FLAG_BEHIND, true);
    sides.Defender(MakeUnit("Pikes", 42, {{I_ORC, 40}}));
    const std::vector<std::string> expected = {
        "Pyro (12) attacks Stormcaller (40) in a plain region!",
        "",
        "Attackers:",
        "Pyro (12), behind, leader [LEAD].",
        "Warder (13), behind, leader [LEAD].",
        "Skywarden (14), behind, leader [LEAD].",
        "Guard (15), 40 vikings [VIKI].",
        "",
        "Defenders:",
        "Stormcaller (40), behind, leader [LEAD].",
        "Shieldmage (41), behind, leader [LEAD].",
        "Pikes (42), 40 orcs [ORC].",
        "",
        "Round 1:",
        "Skywarden (14) casts Clear Skies.",
        "Warder (13) casts Energy Shield.",
        "Shieldmage (41) casts Energy Shield.",
        "Pyro (12) shoots a Fireball, but it is deflected.",
        "Stormcaller (40) unleashes a mighty lightning strike, but it is",
        "  deflected.",
        "Pyro (12) loses 0.",
        "Stormcaller (40) loses 25.",
        "",
        "Stormcaller (40) is routed!",
        "Pyro (12) gets a free round of attacks.",
        "Skywarden (14) casts Clear Skies.",
        "Warder (13) casts Energy Shield.",
        "Shieldmage (41) casts Energy Shield.",
        "Pyro (12) shoots a Fireball, but it is deflected.",
        "Stormcaller (40) loses 10.",
        "",
        "Total Casualties:",
        "Stormcaller (40) loses 35.",
        "Damaged units: 42.",
        "Pyro (12) loses 0.",
        "",
        "No spoils.",
        "",
    };
    EXPECT_EQ(ReportOf(sides), expected);
}

TEST(WholeBattle, HealersAfterAWonBattle) {
    // The defenders win; their magical healer (level 1: 10 patients at 50 percent) treats
    // 10 of the 11 dead and revives 2, then the first herb healer revives the last one and
    // healing ends: 8 lost. 300 silver, a share of 25 of 35: 214 or 215 lost, 107 spoils.
    Sides sides;
    sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 35}, {I_SILVER, 300}}));
    sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 25}, {I_SWORD, 25}}));
    sides.Defender(Mage("Mender", 41, S_MAGICAL_HEALING, 1)).SetFlag(FLAG_BEHIND, true);
    sides.Defender(MakeUnit("Herbalists", 42, {{I_VIKING, 2}, {I_HERB, 6}}, {{S_HEALING, 1}})).SetFlag(FLAG_BEHIND, true);
    const std::vector<std::string> expected = {
        "Korvath (12) attacks Sela (40) in a plain region!",
        "",
        "Attackers:",
        "Korvath (12), 35 vikings [VIKI].",
        "",
        "Defenders:",
        "Sela (40), 25 orcs [ORC], 25 swords [SWOR].",
        "Mender (41), behind, leader [LEAD].",
        "Herbalists (42), behind, 2 vikings [VIKI].",
        "",
        "Round 1:",
        "Korvath (12) loses 3.",
        "Sela (40) loses 6.",
        "",
        "Round 2:",
        "Korvath (12) loses 11.",
        "Sela (40) loses 1.",
        "",
        "Round 3:",
        "Korvath (12) loses 6.",
        "Sela (40) loses 4.",
        "",
        "Korvath (12) is routed!",
        "Sela (40) gets a free round of attacks.",
        "Korvath (12) loses 5.",
        "",
        "Total Casualties:",
        "Korvath (12) loses 25.",
        "Damaged units: 12.",
        "Mender (41) heals 2.",
        "Herbalists (42) heals 1.",
        "Sela (40) loses 8.",
        "Damaged units: 40.",
        "",
        "Spoils: 107 silver [SILV].",
        "",
    };
    EXPECT_EQ(ReportOf(sides), expected);
}

TEST(WholeBattle, RefusesASideWithNobodyToFight) {
    // The rout test divides by the army's size: a side of nobody is refused before
    // anything is changed or drawn.
    struct Case {
        const char* name;
        bool attackersEmpty;
        bool defendersEmpty;
    };
    const Case cases[] = {{"attackers of nobody", true, false}, {"defenders of nobody", false, true}};
    for (const Case& c : cases) {
        Sides sides;
        Unit& a = sides.Attacker(c.attackersEmpty ? MakeUnit("Chest", 12, {{I_SILVER, 10}})
                                                  : MakeUnit("Korvath", 12, {{I_VIKING, 2}, {I_SWORD, 2}}));
        sides.Defender(c.defendersEmpty ? MakeUnit("Chest", 40, {{I_SILVER, 10}}) : MakeUnit("Sela", 40, {{I_ORC, 2}}));
        RandomState random;
        const RandomState before = random;
        Battle battle(random);
        EXPECT_FALSE(battle.Run(sides.attackers, sides.defenders)) << c.name;
        EXPECT_EQ(battle.Lines().Count(), 0) << c.name;
        EXPECT_TRUE(SameState(before, random)) << c.name;
        EXPECT_EQ(a.GetItem(c.attackersEmpty ? I_SILVER : I_SWORD), c.attackersEmpty ? 10 : 2) << c.name;
    }
    Sides sides;
    sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 2}}));
    RandomState random;
    Battle battle(random);
    EXPECT_FALSE(battle.Run(sides.attackers, sides.defenders)) << "no defending Location at all";
}

TEST(WholeBattle, RefusesASideBeyondTheLargestArmy) {
    // Every man becomes a soldier in memory: a side beyond the cap is refused before
    // anything is changed or drawn, however its head count would overflow an int.
    struct Case {
        const char* name;
        int first;   // men of the side's first unit
        int second;  // men of its second unit
    };
    const Case cases[] = {
        {"one unit of the largest amount", 2147483647, 0},
        {"two units together past the range of an int", 2147483647, 2147483647},
        {"two units together one past the cap", MAX_ARMY_SOLDIERS / 2 + 1, MAX_ARMY_SOLDIERS / 2},
    };
    for (const Case& c : cases) {
        for (bool attackersLarge : {true, false}) {
            Sides sides;
            auto side = [&](bool large, auto add) {
                if (!large) {
                    add(MakeUnit("Sela", 40, {{I_ORC, 2}}));
                    return;
                }
                add(MakeUnit("Korvath", 12, {{I_VIKING, c.first}, {I_SWORD, 5}}));
                if (c.second) add(MakeUnit("Brand", 13, {{I_VIKING, c.second}}));
            };
            side(attackersLarge, [&](std::unique_ptr<Unit> u) { sides.Attacker(std::move(u)); });
            side(!attackersLarge, [&](std::unique_ptr<Unit> u) { sides.Defender(std::move(u)); });
            RandomState random;
            const RandomState before = random;
            Battle battle(random);
            EXPECT_FALSE(battle.Run(sides.attackers, sides.defenders)) << c.name;
            EXPECT_EQ(battle.Lines().Count(), 0) << c.name;
            EXPECT_TRUE(SameState(before, random)) << c.name;
            EXPECT_EQ(sides.units.front()->GetItem(attackersLarge ? I_SWORD : I_ORC), attackersLarge ? 5 : 2)
                << c.name;
            EXPECT_EQ(sides.units.front()->casualties, 0) << c.name;
        }
    }
}

TEST(WholeBattle, AnArmyBuiltDirectlyStopsAtTheLargestArmy) {
    Sides sides;
    Unit& unit = sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 2147483647}}));
    RandomState random;
    Army army(random, unit, sides.attackers, T_PLAIN);
    EXPECT_EQ(army.Total(), MAX_ARMY_SOLDIERS);
    EXPECT_EQ(army.Alive(), MAX_ARMY_SOLDIERS);
}

TEST(WholeBattle, BothRoutedInOneRoundIsUndecided) {
    // 1 of 4 and 2 of 6 left: both sides are routed and both still have someone, so
    // nobody wins, nobody is pursued, healed or plundered.
    Sides sides;
    sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 4}}));
    sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 6}}));
    const std::vector<std::string> expected = {
        "Korvath (12) attacks Sela (40) in a plain region!",
        "",
        "Attackers:",
        "Korvath (12), 4 vikings [VIKI].",
        "",
        "Defenders:",
        "Sela (40), 6 orcs [ORC].",
        "",
        "Round 1:",
        "Korvath (12) loses 3.",
        "Sela (40) loses 4.",
        "",
        "The battle ends indecisively.",
        "",
        "Total Casualties:",
        "Korvath (12) loses 3.",
        "Damaged units: 12.",
        "Sela (40) loses 4.",
        "Damaged units: 40.",
        "",
    };
    EXPECT_EQ(ReportOf(sides), expected);
}

// The report copies the lines that fit the width as they stand and wraps the others, one
// by one; written into an indented buffer every line is wrapped at that depth. Either way
// it is what wrapping each line on its own gives, a line end inside a description included.
TEST(WholeBattle, ReportIsEveryLineWrappedOnItsOwn) {
    for (int indent = 0; indent < 2; ++indent) {
        Sides sides;
        Unit& guard = sides.Attacker(MakeUnit("Korvath", 12, {{I_VIKING, 3}}, {{S_COMBAT, 1}}));
        guard.description = std::make_unique<AString>("sworn\nto the hills");
        Unit& raider = sides.Defender(MakeUnit("Sela", 40, {{I_ORC, 2}, {I_SILVER, 50}}));
        raider.description = std::make_unique<AString>(
            "raiders of the hill forts of the north, who never retreat and never yield to anyone");
        RandomState random;
        Battle battle(random);
        ASSERT_TRUE(sides.Fight(battle));
        TextBuffer report;
        TextBuffer oneByOne;
        for (int i = 0; i < indent; ++i) {
            report.Indent();
            oneByOne.Indent();
        }
        battle.WriteReport(report);
        for (const std::string& line : LinesOf(battle.Lines())) oneByOne.WriteWrapped(std::string_view(line));
        EXPECT_STREQ(report.Text(), oneByOne.Text()) << "indentation " << indent;
        EXPECT_NE(std::string(report.Text()).find("combat 1; sworn\nto the hills.\n"), std::string::npos) << "indentation " << indent;
    }
}
