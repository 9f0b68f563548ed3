/*
 * Tests what a unit may learn: limits by race, study, trimming, forgetting and the choice of a
 * combat spell. Days are stored for the whole unit while Study takes days per man, so the expected
 * values are days per man times men. A refusal leaves the skills as they were and sends a message,
 * which CapturedMessages gathers; it is therefore created before the unit is used. The study table
 * runs several commands in a row on one unit, since later ones depend on the skills that earlier
 * ones left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/study.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/skill_rows.h"

namespace {

// The limit is a level and depends on the race and on whether the skill is one of its special
// ones. Man rows outside the table give 0. A limit of 0 is not a refusal by itself: peasants may
// still study mining, but stay at 0 days.
TEST(RaceLimits, HowFarEachRaceLearns) {
    struct Case { const char* name; int skill; int man; int limit; };
    const Case cases[] = {
        {"leader in anything", S_MINING, I_LEADER, 5},
        {"leader in magic", S_FIRE, I_LEADER, 5},
        {"peasant in its special skill", S_MINING, I_PEASANT, 0},
        {"peasant elsewhere", S_COMBAT, I_PEASANT, 0},
        {"viking special", S_COMBAT, I_VIKING, 3},
        {"viking other", S_RIDING, I_VIKING, 2},
        {"orc special", S_COMBAT, I_ORC, 4},
        {"orc other", S_TACTICS, I_ORC, 1},
        {"dark elf special", S_CROSSBOW, I_DARK_ELF, 3},
        {"non-leader in magic", S_FORCE, I_HIGH_ELF, 0},
        {"man row past the table", S_COMBAT, 143, 0},
        {"negative man row", S_COMBAT, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RaceMaxLevel(c.skill, c.man), c.limit) << c.name;
}

// One study command; a month counts as 30 days per man.
struct Study { int skill; int months; };

struct StudyCase {
    const char* name;
    std::vector<Entry> items;
    std::vector<Entry> skills;  // days of the whole unit before
    std::vector<Study> studies;
    const char* messages;       // joined by " | "
    // The type can change even when the study is refused: a lone leader who asks for fire without
    // force ends as UNIT_MAGE with no skills.
    int type;
    std::vector<Entry> skillsAfter;
};

// Limits hold per man. Ten vikings with 900 days have 90 each; three months add 90, which makes
// 180 each, level 3, stored as 1800. A mixed unit takes its lowest limit, so an orc (4) and a
// viking (3) stop at 180 * 2 = 360, but a leader among vikings lifts them to level 5. Running into
// a limit gives no message. The peasants' entry with 0 days still counts as the one skill they may
// know.
TEST(StudyRules, StudyCommand) {
    // Force has to be ahead of the level fire already has: fire at level 0 needs force 1, fire at
    // level 1 needs force 2. So 30 days of force let fire start but not go on, while 90 days let
    // it reach 90 as well.
    const StudyCase cases[] = {
        {"leader studies fire without force", {{I_LEADER, 1}}, {}, {{S_FIRE, 1}},
         "Doesn't have the pre-requisite skills to study that.", UNIT_MAGE, {}},
        {"force then fire", {{I_LEADER, 1}}, {}, {{S_FORCE, 1}, {S_FIRE, 1}}, "", UNIT_MAGE,
         {{S_FORCE, 30}, {S_FIRE, 30}}},
        {"fire 1 needs force 2 to go on", {{I_LEADER, 1}}, {}, {{S_FORCE, 1}, {S_FIRE, 1}, {S_FIRE, 2}},
         "Doesn't have the pre-requisite skills to study that.", UNIT_MAGE, {{S_FORCE, 30}, {S_FIRE, 30}}},
        {"force 2 lets fire go on", {{I_LEADER, 1}}, {}, {{S_FORCE, 3}, {S_FIRE, 1}, {S_FIRE, 2}}, "", UNIT_MAGE,
         {{S_FORCE, 90}, {S_FIRE, 90}}},
        {"vikings reach their special limit", {{I_VIKING, 10}}, {{S_COMBAT, 900}}, {{S_COMBAT, 3}}, "",
         UNIT_NORMAL, {{S_COMBAT, 1800}}},
        {"vikings at their limit gain nothing", {{I_VIKING, 10}}, {{S_COMBAT, 900}}, {{S_COMBAT, 3}, {S_COMBAT, 3}},
         "", UNIT_NORMAL, {{S_COMBAT, 1800}}},
        {"vikings may know one skill", {{I_VIKING, 10}}, {{S_COMBAT, 900}}, {{S_RIDING, 1}},
         "Can know only 1 skill.", UNIT_NORMAL, {{S_COMBAT, 900}}},
        {"the one skill may go on", {{I_VIKING, 10}}, {{S_COMBAT, 900}}, {{S_COMBAT, 1}}, "", UNIT_NORMAL,
         {{S_COMBAT, 1200}}},
        {"a leader among vikings lifts both limits", {{I_VIKING, 10}, {I_LEADER, 1}}, {},
         {{S_COMBAT, 20}, {S_RIDING, 20}}, "", UNIT_NORMAL, {{S_COMBAT, 450 * 11}, {S_RIDING, 450 * 11}}},
        {"vikings' other skills stop at 2", {{I_VIKING, 2}}, {}, {{S_RIDING, 10}}, "", UNIT_NORMAL,
         {{S_RIDING, 180}}},
        {"orcs reach 4 in combat", {{I_ORC, 3}}, {}, {{S_COMBAT, 20}}, "", UNIT_NORMAL, {{S_COMBAT, 900}}},
        {"the weakest race limits a mixed unit", {{I_ORC, 1}, {I_VIKING, 1}}, {}, {{S_COMBAT, 20}}, "", UNIT_NORMAL,
         {{S_COMBAT, 360}}},
        {"peasants keep mining at 0 days", {{I_PEASANT, 5}}, {}, {{S_MINING, 1}}, "", UNIT_NORMAL, {{S_MINING, 0}}},
        {"then peasants may learn nothing else", {{I_PEASANT, 5}}, {}, {{S_MINING, 1}, {S_FARMING, 1}},
         "Can know only 1 skill.", UNIT_NORMAL, {{S_MINING, 0}}},
        {"two men cannot be magicians", {{I_LEADER, 2}}, {}, {{S_FORCE, 1}},
         "STUDY: Only 1-man units can be magicians.", UNIT_NORMAL, {}},
        {"a viking cannot study magic", {{I_VIKING, 1}}, {}, {{S_FORCE, 1}}, "STUDY: Only leaders may study magic.",
         UNIT_NORMAL, {}},
        {"nobody to study", {{I_WOLF, 3}}, {}, {{S_COMBAT, 1}}, "STUDY: First add some men.", UNIT_NORMAL, {}},
        {"nothing at all", {}, {}, {{S_FORCE, 1}}, "STUDY: First add some men.", UNIT_NORMAL, {}},
        {"a leader learns five levels of magic", {{I_LEADER, 1}}, {}, {{S_FORCE, 30}}, "", UNIT_MAGE,
         {{S_FORCE, 450}}},
        {"a leader with others is no magician", {{I_LEADER, 1}, {I_VIKING, 1}}, {}, {{S_FORCE, 1}},
         "STUDY: Only 1-man units can be magicians.", UNIT_NORMAL, {}},
        {"a skill the table does not have", {{I_LEADER, 1}}, {}, {{84, 1}},
         "Doesn't have the pre-requisite skills to study that.", UNIT_NORMAL, {}},
    };
    for (const StudyCase& c : cases) {
        CapturedMessages messages;
        Unit unit;
        // Items and skills are put in directly, so the starting days are totals for the unit and
        // pass through no study rule.
        for (const Entry& e : c.items) unit.items.SetNum(e.first, e.second);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        for (const Study& s : c.studies) unit.Study(s.skill, 30 * s.months);
        EXPECT_EQ(messages.All(), c.messages) << c.name;
        // This loop also passes when no message came; the comparison of the texts above is what
        // proves that one did.
        for (const std::string& title : messages.titles) EXPECT_EQ(title, "Error") << c.name;
        EXPECT_EQ(unit.type, c.type) << c.name;
        EXPECT_EQ(Skills(unit), c.skillsAfter) << c.name;
    }
}

// AddStudy takes days for the whole unit: 60 for 2 vikings is stored as 60, where Study would
// store 120. When it returns false the refusal has already been reported.
TEST(StudyRules, AddStudyTellsWhetherDaysWereAdded) {
    CapturedMessages messages;
    Unit unit;
    unit.SetItem(I_VIKING, 2);
    EXPECT_TRUE(unit.AddStudy(S_COMBAT, 60));
    EXPECT_FALSE(unit.AddStudy(S_RIDING, 60));
    EXPECT_EQ(messages.All(), "Can know only 1 skill.");
    EXPECT_EQ(Skills(unit), (std::vector<Entry>{{S_COMBAT, 60}}));
}

// 2000000000 days times 1000000 men is far past 32 bits. The result must still stop at the
// vikings' combat limit, 180 * 1000000 = 180000000 days, which is level 3.
TEST(StudyRules, HugeStudyDoesNotOverflow) {
    CapturedMessages messages;
    Unit unit;
    unit.SetItem(I_VIKING, 1000000);
    unit.Study(S_COMBAT, 2000000000);
    EXPECT_EQ(messages.All(), "");
    EXPECT_EQ(unit.TrainedLevel(S_COMBAT), 3);
}

// Without a leader one skill stays: the one with the most days, or the earlier entry on a tie.
// That one is then cut to the race limit: riding stops at level 2 for vikings, so 9000 becomes 90
// * 2 = 180.
TEST(StudyRules, CapSkillsKeepsOneSkillWithoutLeaders) {
    struct Case { const char* name; std::vector<Entry> skills; std::vector<Entry> kept; };
    const Case cases[] = {
        {"most days wins", {{S_COMBAT, 30}, {S_RIDING, 60}, {S_TACTICS, 40}}, {{S_RIDING, 60}}},
        {"first of equals", {{S_COMBAT, 60}, {S_RIDING, 60}}, {{S_COMBAT, 60}}},
        {"trimmed after the choice", {{S_COMBAT, 30}, {S_RIDING, 9000}}, {{S_RIDING, 180}}},
    };
    for (const Case& c : cases) {
        Unit unit;
        unit.SetItem(I_VIKING, 2);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        unit.CapSkills();
        EXPECT_EQ(Skills(unit), c.kept) << c.name;
    }
    Unit noMen;  // without men nothing is trimmed
    noMen.SetItem(I_WOLF, 1);
    noMen.skills.SetDays(S_COMBAT, 9000);
    noMen.CapSkills();
    EXPECT_EQ(Skills(noMen), (std::vector<Entry>{{S_COMBAT, 9000}}));
}

// The type follows the magic skills that are left. Fire keeps the unit a mage although force, its
// pre-requisite, is gone; combat does not count.
TEST(StudyRules, ForgettingTheLastMagicSkillEndsTheMage) {
    CapturedMessages messages;
    Unit unit;
    unit.SetItem(I_LEADER, 1);
    unit.Study(S_FORCE, 60);
    unit.Study(S_FIRE, 30);
    unit.Study(S_COMBAT, 30);
    // The spell is chosen through the command itself, so the empty message list below also shows
    // that the setup was accepted.
    unit.SetCombatSpell(S_FIRE);
    ASSERT_EQ(messages.All(), "");
    ASSERT_EQ(unit.type, UNIT_MAGE);

    unit.Forget(S_FORCE);
    EXPECT_EQ(unit.type, UNIT_MAGE);
    unit.Forget(S_FIRE);
    EXPECT_EQ(unit.type, UNIT_NORMAL);
    EXPECT_EQ(unit.combatSpell, S_FIRE);  // the design form clears it when it refreshes
    EXPECT_EQ(Skills(unit), (std::vector<Entry>{{S_COMBAT, 30}}));

    unit.Forget(S_RIDING);  // not known: nothing changes
    EXPECT_EQ(unit.skills.Count(), 1);
}

// A negative row means no spell and is stored as -1, whatever the unit knows. Row 84 on a mage
// without skills gets the message about magic and not the one about possessing the skill, so the
// table is asked first; its name is empty, hence the two spaces. Possessing a spell takes level 1,
// so 29 days are not enough.
TEST(CombatSpell, ChoosingASpell) {
    struct Case { const char* name; bool mage; std::vector<Entry> skills; int spell; const char* message; int after; };
    const Case cases[] = {
        {"known spell", true, {{S_FORCE, 60}, {S_FIRE, 30}}, S_FIRE, "", S_FIRE},
        {"no spell", true, {{S_FORCE, 60}, {S_FIRE, 30}}, -1, "", -1},
        {"any negative is no spell", true, {}, -7, "", -1},
        {"not magic", true, {{S_FARMING, 30}}, S_FARMING, "COMBAT: farming is not a magic skill.", S_EARTHQUAKE},
        {"not for battle", true, {{S_PATTERN, 30}, {S_MAGICAL_HEALING, 30}}, S_MAGICAL_HEALING,
         "COMBAT: The magical healing skill cannot be used in combat.", S_EARTHQUAKE},
        {"a base skill is not for battle", true, {{S_FORCE, 30}}, S_FORCE,
         "COMBAT: The force skill cannot be used in combat.", S_EARTHQUAKE},
        {"not a mage", false, {{S_FORCE, 60}, {S_FIRE, 30}}, S_FIRE, "COMBAT: Unit is not a mage.", S_EARTHQUAKE},
        {"not known", true, {{S_FORCE, 60}}, S_FIRE, "COMBAT: Unit does not possess the fire skill.", S_EARTHQUAKE},
        {"known but below level 1", true, {{S_FORCE, 60}, {S_FIRE, 29}}, S_FIRE,
         "COMBAT: Unit does not possess the fire skill.", S_EARTHQUAKE},
        {"a row the table does not have", true, {}, 84, "COMBAT:  is not a magic skill.", S_EARTHQUAKE},
    };
    for (const Case& c : cases) {
        CapturedMessages messages;
        Unit unit;
        unit.SetItem(I_LEADER, 1);
        // The type is set by hand, so the "not a mage" case can hold fire at level 1 and still be
        // refused for its type.
        unit.type = c.mage ? UNIT_MAGE : UNIT_NORMAL;
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        unit.combatSpell = S_EARTHQUAKE;  // a refusal keeps what was chosen before
        unit.SetCombatSpell(c.spell);
        EXPECT_EQ(messages.All(), c.message) << c.name;
        for (const std::string& title : messages.titles) EXPECT_EQ(title, "Error") << c.name;
        EXPECT_EQ(unit.combatSpell, c.after) << c.name;
    }
}

// Plain text and an AString are both accepted, and the messages arrive in the order of the calls.
TEST(UnitErrors, ReportErrorGoesToTheSinkTitledError) {
    CapturedMessages messages;
    Unit unit;
    unit.ReportError("something refused");
    unit.ReportError(AString("and again"));
    EXPECT_EQ(messages.titles, (std::vector<std::string>{"Error", "Error"}));
    EXPECT_EQ(messages.All(), "something refused | and again");
}

}  // namespace
