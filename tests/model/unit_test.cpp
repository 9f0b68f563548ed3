/*
 * Checks how a unit is built, copied, named, counted, changed and printed, using small units made
 * by hand. Several tests walk a table of cases, fill a new unit from each row and compare the
 * outcome with literals. There are two ways to fill a unit: items.SetNum and items.Append write
 * the list directly, while SetItem also takes skill days away when men leave. Skill days are
 * stored for the whole unit and divided by its men to give a level: 30, 90, 180, 300 and 450 days
 * per man reach levels 1 to 5. The output of Describe is compared after wrapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_buffer.h"
#include "model/object.h"
#include "model/unit.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/item_types.h"
#include "rules/skill_rows.h"

namespace {

// The paragraph as the report writes it, wrapped.
std::string Wrapped(const char* paragraph) {
    // The expected paragraph goes through the same WriteWrapped as the rest of the report text, so
    // a test can give it as one long string and need not know where the lines break.
    TextBuffer buffer;
    buffer.WriteWrapped(AString(paragraph));
    return buffer.Text();
}

// Collects what Describe writes into a fresh buffer, line breaks included, so that it can be
// compared with a Wrapped paragraph or with a literal that spells out the breaks.
std::string Described(const Unit& unit) {
    TextBuffer buffer;
    unit.Describe(buffer);
    return buffer.Text();
}

TEST(UnitConstruction, FreshUnitAndClear) {
    Unit unit;
    EXPECT_EQ(unit.elemType, ELEM_UNIT);
    EXPECT_STREQ(unit.name->Text(), "Unit");
    EXPECT_STREQ(unit.shownName->Text(), "Unit");
    EXPECT_EQ(unit.description, nullptr);
    EXPECT_EQ(unit.combatSpell, -1);
    EXPECT_EQ(unit.type, UNIT_NORMAL);

    // Each field checked after Clear is first moved away from its fresh value, otherwise a field
    // that Clear forgot would still pass.
    Object keep(4, false);
    unit.object = &keep;  // a plain reference: Clear must not touch the object's list
    unit.SetName("Guard");
    unit.SetNumber(7);
    unit.description = std::make_unique<AString>("waiting");
    unit.SetItem(I_LEADER, 1);
    unit.skills.SetDays(S_COMBAT, 30);
    unit.type = UNIT_MAGE;
    unit.flags = FLAG_BEHIND;
    unit.combatSpell = S_FIRE;
    unit.Clear();
    EXPECT_STREQ(unit.name->Text(), "Unit");
    EXPECT_STREQ(unit.shownName->Text(), "Unit");
    EXPECT_EQ(unit.description, nullptr);
    EXPECT_EQ(unit.number, 0);
    EXPECT_EQ(unit.type, UNIT_NORMAL);
    EXPECT_EQ(unit.flags, 0);
    EXPECT_EQ(unit.object, nullptr);
    EXPECT_EQ(unit.combatSpell, -1);
    EXPECT_EQ(unit.items.Count(), 0);
    EXPECT_EQ(unit.skills.Count(), 0);
}

TEST(UnitConstruction, CopyIsIndependentAndStartsOutsideAnyObject) {
    Object tower(4, false);
    // The original really stands in the tower, so the copy has a place it could wrongly inherit.
    // Joining through MoveTo puts it in tower.units, which is why the count of 1 below tells
    // whether the copy joined too.
    Unit* original = new Unit;
    original->SetName("Guard");
    original->MoveTo(&tower);
    original->SetNumber(1001);
    original->description = std::make_unique<AString>("on the wall");
    original->SetItem(I_VIKING, 10);
    original->skills.SetDays(S_COMBAT, 300);
    original->flags = FLAG_BEHIND;
    original->casualties = 2;
    original->combatSpell = S_FIRE;

    Unit copy(*original);
    EXPECT_EQ(copy.elemType, ELEM_UNIT);
    EXPECT_EQ(copy.object, nullptr);
    EXPECT_EQ(tower.units.Count(), 1);  // the copy did not join the list
    EXPECT_EQ(copy.next, nullptr);
    EXPECT_STREQ(copy.shownName->Text(), "Guard (1001)");
    EXPECT_STREQ(copy.description->Text(), "on the wall");
    EXPECT_EQ(copy.number, 1001);
    EXPECT_EQ(copy.flags, FLAG_BEHIND);
    EXPECT_EQ(copy.casualties, 2);
    EXPECT_EQ(copy.combatSpell, S_FIRE);
    EXPECT_EQ(Items(copy), Items(*original));
    EXPECT_EQ(Skills(copy), Skills(*original));

    // Changes to the original must not reach the copy. Cutting the vikings from 10 to 1 also takes
    // 9 of 10 shares of the original's 300 combat days, so the copy's unchanged 300 shows that the
    // skills are separate as well as the items.
    original->SetItem(I_VIKING, 1);
    original->SetName("Other");
    EXPECT_EQ(copy.GetItem(I_VIKING), 10);
    EXPECT_EQ(copy.skills.GetDays(S_COMBAT), 300);
    EXPECT_STREQ(copy.name->Text(), "Guard");

    Unit target;
    // The horses are there to be lost: CopyFrom replaces the target's items and does not merge
    // into them, so the lists must be equal afterwards.
    target.SetItem(I_HORSE, 4);
    target.CopyFrom(copy);
    EXPECT_EQ(Items(target), Items(copy));
    copy.description.reset();
    target.CopyFrom(copy);  // none stays none
    EXPECT_EQ(target.description, nullptr);
    // Copying a unit onto itself must leave it as it was. An implementation that emptied the
    // target before reading the source would lose the name here.
    target.CopyFrom(target);
    EXPECT_STREQ(target.name->Text(), "Guard");

    // A unit filled from another keeps its own place: the tower's unit stays in the
    // tower, and a loose unit filled from it stays loose.
    Object hall(4, false);
    Unit* inHall = new Unit;
    inHall->MoveTo(&hall);
    inHall->CopyFrom(*original);
    EXPECT_EQ(inHall->object, &hall);
    target.CopyFrom(*original);
    EXPECT_EQ(target.object, nullptr);
    EXPECT_EQ(tower.units.Count(), 1);
    EXPECT_EQ(hall.units.Count(), 1);
}

// The shown name is built from two fields, so either setter has to rebuild it. The cases cover
// numbers that are not shown (zero and below) and names that are refused because nothing is left
// after cleaning, in which case the old name stays and the number is still added.
TEST(UnitNames, ShownNameFollowsNameAndNumber) {
    struct Case { const char* name; const char* newName; int number; const char* shown; };
    const Case cases[] = {
        {"number 0 shows the bare name", "Guard", 0, "Guard"},
        {"number 1000", "Guard", 1000, "Guard (1000)"},
        {"negative number shows the bare name", "Guard", -4, "Guard"},
        {"forbidden characters cleaned", "Bob (the|Great)", 12, "Bob theGreat (12)"},
        {"only spaces keeps the old name", "   ", 3, "Unit (3)"},
        {"only forbidden characters keeps the old name", "()", 3, "Unit (3)"},
        {"none keeps the old name", nullptr, 3, "Unit (3)"},
    };
    for (const Case& c : cases) {
        Unit unit;
        // The number is set first so that SetName has to bring it into the shown name. Setting the
        // same number again afterwards checks that SetNumber rebuilds to the same text, without
        // adding a second "(12)".
        unit.SetNumber(c.number);
        unit.SetName(c.newName);
        EXPECT_STREQ(unit.shownName->Text(), c.shown) << c.name;
        unit.SetNumber(c.number);
        EXPECT_STREQ(unit.shownName->Text(), c.shown) << c.name << " (renumbered)";
    }
}

// Men are 1 leader and 4 vikings, 5 in all. Figures add the 3 wolves and the 2 illusion dragons,
// giving 10. The 9 swords count towards neither sum.
TEST(UnitCounts, MenFiguresLeaders) {
    Unit unit;
    unit.SetItem(I_LEADER, 1);
    unit.SetItem(I_VIKING, 4);
    unit.SetItem(I_WOLF, 3);
    unit.SetItem(I_ILLUSION_DRAGON, 2);
    unit.SetItem(I_SWORD, 9);
    EXPECT_EQ(unit.MenCount(), 5);
    EXPECT_EQ(unit.FigureCount(), 10);
    EXPECT_TRUE(unit.HasLeaders());
    EXPECT_TRUE(unit.HasFigures());
    EXPECT_EQ(unit.GetItem(I_SWORD), 9);

    Unit monsters;
    monsters.SetItem(I_WOLF, 3);
    EXPECT_TRUE(monsters.HasFigures());
    monsters.type = UNIT_MAGE;  // a mage counts only its men
    EXPECT_FALSE(monsters.HasFigures());

    Unit goods;
    goods.SetItem(I_SILVER, 100);
    goods.SetItem(I_WOLF, -2);  // a negative amount fights no one
    EXPECT_FALSE(goods.HasFigures());
    EXPECT_FALSE(goods.HasLeaders());
}

TEST(UnitCounts, SumsOfHugeAmountsStopAtTheLimit) {
    Unit unit;
    // Two entries of 2000000000 already make 4000000000, which does not fit a 32-bit int and would
    // wrap to a negative count. Both sums must stop at 2147483647 instead, whether they add two
    // entries or three.
    unit.items.Append(new Item(I_VIKING, 2000000000));
    unit.items.Append(new Item(I_ORC, 2000000000));
    unit.items.Append(new Item(I_WOLF, 2000000000));
    EXPECT_EQ(unit.MenCount(), 2147483647);
    EXPECT_EQ(unit.FigureCount(), 2147483647);
}

// When SetItem lowers a number of men, those who go take their part of each skill's days. With 6
// vikings and 600 days, five leaving take 500 and the last man keeps 100, which is level 2. With 1
// leader and 3 vikings sharing 400 days, the share counts men of both races, so three leaving also
// leave 100. Joining men bring no days: 90 days over 6 men is 15 each, level 0.
TEST(UnitItems, DepartingMenTakeTheirShareOfSkillDays) {
    struct Change { int type; int amount; };
    struct Case {
        const char* name;
        std::vector<Entry> items;
        std::vector<Entry> skills;
        Change change;
        std::vector<Entry> skillsAfter;
        int combatLevel;
    };
    const Case cases[] = {
        {"joining men dilute", {{I_VIKING, 1}}, {{S_COMBAT, 90}}, {I_VIKING, 6}, {{S_COMBAT, 90}}, 0},
        {"five of six leave", {{I_VIKING, 6}}, {{S_COMBAT, 600}}, {I_VIKING, 1}, {{S_COMBAT, 100}}, 2},
        {"one of three leaves", {{I_VIKING, 3}}, {{S_COMBAT, 270}}, {I_VIKING, 2}, {{S_COMBAT, 180}}, 2},
        {"the last man takes everything", {{I_VIKING, 2}}, {{S_COMBAT, 600}, {S_RIDING, 60}}, {I_VIKING, 0}, {}, 0},
        {"another race leaves", {{I_LEADER, 1}, {I_VIKING, 3}}, {{S_COMBAT, 400}}, {I_VIKING, 0},
         {{S_COMBAT, 100}}, 2},
        {"goods take nothing", {{I_VIKING, 2}, {I_SWORD, 2}}, {{S_COMBAT, 180}}, {I_SWORD, 0}, {{S_COMBAT, 180}}, 2},
        {"monsters take nothing", {{I_VIKING, 2}, {I_WOLF, 2}}, {{S_COMBAT, 180}}, {I_WOLF, 0}, {{S_COMBAT, 180}}, 2},
        {"below zero takes everything, no more", {{I_VIKING, 2}}, {{S_COMBAT, 180}}, {I_VIKING, -3}, {}, 0},
        {"no men before: nothing to share", {{I_WOLF, 1}}, {{S_COMBAT, 180}}, {I_VIKING, -1}, {{S_COMBAT, 180}}, 0},
    };
    for (const Case& c : cases) {
        Unit unit;
        // The start state is written straight into the lists, so the change below is the one call
        // that can move skill days.
        for (const Entry& e : c.items) unit.items.SetNum(e.first, e.second);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        unit.SetItem(c.change.type, c.change.amount);
        // The amount is stored as given, even below zero. The days lost are still limited to those
        // of the men who were there: going from 2 to -3 takes all 180 days and no more.
        EXPECT_EQ(unit.GetItem(c.change.type), c.change.amount) << c.name;
        EXPECT_EQ(Skills(unit), c.skillsAfter) << c.name;
        EXPECT_EQ(unit.TrainedLevel(S_COMBAT), c.combatLevel) << c.name;
    }
}

TEST(UnitItems, LosingEveryManReportsNoSkills) {
    Unit unit;
    unit.SetItem(I_VIKING, 3);
    unit.skills.SetDays(S_COMBAT, 270);
    unit.SetItem(I_VIKING, 0);
    // Report is given the number of men, here 0, and has to answer "none" for a unit whose last
    // man took the days with him.
    EXPECT_STREQ(unit.skills.Report(unit.MenCount()).Text(), "none");
}

// Removing several figures at once ends exactly as removing them one at a time: the
// amounts, the order of the entries and every skill's days (each departing man takes
// his share, rounded down, of what is left at that moment).
TEST(UnitItems, RemoveFiguresIsOneAtATime) {
    // The expected result is not written in the table: it comes from taking the figures away
    // singly with SetItem, so a row needs only the start, the type and the count.
    struct Case {
        const char* what;
        std::vector<Entry> items;  // in list order
        int type;
        int count;
    };
    // Rounding is what makes a shortcut hard. In the first row 7 men hold 3 tactics days and 3 men
    // leave: singly they take 3/7, 3/6 and 3/5, each rounded down to 0, so 3 days stay. One joint
    // share of 3*3/7 would take 1. The row beyond 32 bits needs a wider sum of men, and the rows
    // with duplicates need the entries to be used up in the same order.
    const Case cases[] = {
        {"some of one race", {{I_VIKING, 7}, {I_SWORD, 7}}, I_VIKING, 3},
        {"all of one race", {{I_VIKING, 5}, {I_SWORD, 2}}, I_VIKING, 5},
        {"one race of two", {{I_VIKING, 4}, {I_WOOD_ELF, 3}}, I_WOOD_ELF, 2},
        {"beside a negative race", {{I_VIKING, 6}, {I_WOOD_ELF, -4}}, I_VIKING, 4},
        {"more than held", {{I_VIKING, 2}}, I_VIKING, 4},
        {"from a negative amount", {{I_VIKING, -1}, {I_WOOD_ELF, 3}}, I_VIKING, 2},
        {"none held", {{I_SWORD, 1}}, I_VIKING, 2},
        {"men beyond 32 bits", {{I_VIKING, 2147483647}, {I_WOOD_ELF, 5}}, I_WOOD_ELF, 3},
        {"monsters", {{I_WOLF, 9}, {I_VIKING, 2}}, I_WOLF, 4},
        {"none at all", {{I_VIKING, 3}}, I_VIKING, 0},
        {"through duplicate entries", {{I_VIKING, 2}, {I_SWORD, 1}, {I_VIKING, 3}, {I_VIKING, 4}}, I_VIKING, 6},
        {"past every duplicate", {{I_VIKING, 2}, {I_WOOD_ELF, 5}, {I_VIKING, 1}}, I_VIKING, 5},
        {"many men", {{I_VIKING, 1000000}, {I_WOOD_ELF, 7}}, I_VIKING, 999999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit stepwise;
        // Entries are appended as listed, so that a file's duplicates can be made.
        for (auto [type, amount] : c.items) stepwise.items.Append(new Item(type, amount));
        stepwise.skills.SetDays(S_COMBAT, 1000);
        stepwise.skills.SetDays(S_RIDING, 97);
        stepwise.skills.SetDays(S_TACTICS, 3);
        // A duplicate entry and negative days, as a hand-made file may hold.
        stepwise.skills.Append(new Skill(S_COMBAT, 123456789));
        stepwise.skills.Append(new Skill(S_STEALTH, -4321));
        // Copied before either unit changes, so both start from the same entries, duplicates and
        // negative days included.
        Unit together(stepwise);

        // The reference result. With a count of 0 the loop does not run, so RemoveFigures must
        // then leave the unit untouched.
        for (int i = 0; i < c.count; ++i) stepwise.SetItem(c.type, stepwise.GetItem(c.type) - 1);
        together.RemoveFigures(c.type, c.count);
        EXPECT_EQ(Items(together), Items(stepwise));
        EXPECT_EQ(Skills(together), Skills(stepwise));
    }
}

TEST(UnitItems, TakeItemAndGiveBack) {
    Unit unit;
    unit.SetItem(I_SWORD, 1);
    unit.SetItem(I_CROSSBOW, 2);
    unit.SetItem(I_RUNESWORD, 1);
    // TakeItem looks for a held item by kind and by row in that kind's table, takes one of it and
    // returns its item type, or -1 when nothing fits. The sword is weapon row 11, and since only
    // one is held its entry leaves the list.
    EXPECT_EQ(unit.TakeItem(KIND_WEAPON, 11), I_SWORD);
    EXPECT_EQ(unit.GetItem(I_SWORD), 0);
    EXPECT_EQ(unit.TakeItem(KIND_WEAPON, 11), -1);
    EXPECT_EQ(Items(unit), (std::vector<Entry>{{I_CROSSBOW, 2}, {I_RUNESWORD, 1}}));

    // One of the two crossbows stays, so the entry keeps its place at the head of the list, as the
    // next list check shows.
    EXPECT_EQ(unit.TakeItem(KIND_WEAPON, 6), I_CROSSBOW);
    EXPECT_EQ(unit.GetItem(I_CROSSBOW), 1);
    EXPECT_EQ(unit.TakeItem(KIND_ARMOR, 6), -1);  // right row, wrong kind

    // Given back, an item whose entry went away comes back at the tail.
    unit.items.SetNum(I_SWORD, unit.items.GetNum(I_SWORD) + 1);
    EXPECT_EQ(Items(unit), (std::vector<Entry>{{I_CROSSBOW, 1}, {I_RUNESWORD, 1}, {I_SWORD, 1}}));

    // The runesword answers to either of its kinds.
    EXPECT_EQ(unit.TakeItem(KIND_BATTLE | KIND_ARMOR, 1), I_RUNESWORD);
    EXPECT_EQ(unit.TakeItem(KIND_WEAPON, 1), -1);
}

TEST(UnitItems, TakeItemSkipsEmptyEntries) {
    Unit unit;
    // An entry with nothing to give must not end the search: the sword is taken from the second
    // entry, which drops from 2 to 1, and the -1 stays as it was.
    unit.items.Append(new Item(I_SWORD, -1));
    unit.items.Append(new Item(I_SWORD, 2));
    EXPECT_EQ(unit.TakeItem(KIND_WEAPON, 11), I_SWORD);
    EXPECT_EQ(Items(unit), (std::vector<Entry>{{I_SWORD, -1}, {I_SWORD, 1}}));
}

// One row of a unit's make-up with the four effective levels expected from SkillLevel. These
// include what items, monsters, flags and related skills add, unlike TrainedLevel.
struct LevelCase {
    const char* name;
    std::vector<Entry> items;
    std::vector<Entry> skills;
    int flags;
    int entertainment, tactics, stealth, observation;
};

TEST(UnitLevels, EffectiveLevels) {
    // Stealth: 450 days make level 5 and a ring adds 3, giving 8, but with two men a single ring
    // adds nothing and two are needed. The invisible flag gives the same 3. Monsters in the unit
    // can pull stealth down to their own, and a unit with neither men nor monsters gets 100.
    // Observation: level 1 plus the bonus 3 of true seeing 5 is 4. The amulet is worth 2 and is
    // not added to the true seeing bonus: the better of the two counts.
    const LevelCase cases[] = {
        {"leader, stealth 5, a ring", {{I_LEADER, 1}, {I_RING_OF_INVISIBILITY, 1}}, {{S_STEALTH, 450}}, 0, 0, 0, 8, 0},
        {"ring but lions", {{I_LEADER, 1}, {I_RING_OF_INVISIBILITY, 1}, {I_LION, 5}}, {{S_STEALTH, 450}}, 0, 0, 3, 2, 0},
        {"two men, one ring", {{I_VIKING, 2}, {I_RING_OF_INVISIBILITY, 1}}, {{S_STEALTH, 60}}, 0, 0, 0, 1, 0},
        {"two men, two rings", {{I_VIKING, 2}, {I_RING_OF_INVISIBILITY, 2}}, {{S_STEALTH, 60}}, 0, 0, 0, 4, 0},
        {"invisible flag", {{I_VIKING, 2}}, {{S_STEALTH, 60}}, FLAG_INVISIBLE, 0, 0, 4, 0},
        {"no men: monsters' lowest stealth", {{I_SPHINX, 1}, {I_IMP, 2}}, {}, 0, 0, 0, 0, 0},
        {"no men, imps only", {{I_IMP, 2}}, {}, 0, 0, 0, 3, 0},
        {"neither men nor monsters", {{I_SILVER, 5}}, {}, 0, 0, 0, 100, 0},
        {"no men ignore skills and amulet", {{I_WOLF, 1}, {I_AMULET_OF_TRUE_SEEING, 1}}, {{S_OBSERVATION, 90}}, 0,
         0, 0, 0, 0},
        {"monster before the men", {{I_EAGLE, 1}, {I_VIKING, 1}}, {{S_STEALTH, 30}}, 0, 0, 2, 1, 0},
        {"entertainment 2 with phantasmal 1", {{I_LEADER, 1}}, {{S_ENTERTAINMENT, 90}, {S_PHANTASMAL_ENTERTAINMENT, 30}},
         0, 5, 0, 0, 0},
        {"entertainment better than phantasmal", {{I_LEADER, 1}}, {{S_ENTERTAINMENT, 450}}, 0, 5, 0, 0, 0},
        {"tactics raised by dragons", {{I_LEADER, 1}, {I_DRAGON, 1}}, {{S_TACTICS, 30}}, 0, 0, 4, 0, 0},
        {"demon never lowers tactics", {{I_LEADER, 1}, {I_DEMON, 1}}, {{S_TACTICS, 90}}, 0, 0, 2, 0, 0},
        {"observation plus true seeing 5", {{I_LEADER, 1}}, {{S_OBSERVATION, 30}, {S_TRUE_SEEING, 450}}, 0, 0, 0, 0, 4},
        {"amulet lifts true seeing 1", {{I_LEADER, 1}, {I_AMULET_OF_TRUE_SEEING, 1}}, {{S_TRUE_SEEING, 30}}, 0, 0, 0,
         0, 2},
        {"amulet alone", {{I_VIKING, 3}, {I_AMULET_OF_TRUE_SEEING, 1}}, {}, 0, 0, 0, 0, 2},
        {"amulet below true seeing 5", {{I_LEADER, 1}, {I_AMULET_OF_TRUE_SEEING, 1}}, {{S_TRUE_SEEING, 450}}, 0, 0, 0,
         0, 3},
    };
    for (const LevelCase& c : cases) {
        Unit unit;
        for (const Entry& e : c.items) unit.items.SetNum(e.first, e.second);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        unit.flags = c.flags;
        EXPECT_EQ(unit.SkillLevel(S_ENTERTAINMENT), c.entertainment) << c.name;
        EXPECT_EQ(unit.SkillLevel(S_TACTICS), c.tactics) << c.name;
        EXPECT_EQ(unit.SkillLevel(S_STEALTH), c.stealth) << c.name;
        EXPECT_EQ(unit.SkillLevel(S_OBSERVATION), c.observation) << c.name;
        // The form for a caller who counted the men keeps every bonus.
        for (int skill : {S_ENTERTAINMENT, S_TACTICS, S_STEALTH, S_OBSERVATION})
            EXPECT_EQ(unit.SkillLevel(skill, unit.MenCount()), unit.SkillLevel(skill)) << c.name << ", skill " << skill;
    }
}

TEST(UnitLevels, TrueSeeingBonusByLevel) {
    // Indexed by true seeing level. The bonus is half the level rounded up, so level 3 gives 2 and
    // level 5 gives 3.
    const int bonus[] = {0, 1, 1, 2, 2, 3};
    for (int level = 0; level <= 5; ++level) {
        Unit unit;
        unit.SetItem(I_LEADER, 1);
        unit.skills.SetDays(S_TRUE_SEEING, DaysForLevel(level));
        EXPECT_EQ(unit.TrueSeeingBonus(), bonus[level]) << "true seeing " << level;
    }
}

TEST(UnitLevels, TrainedLevelIsPerMan) {
    Unit unit;
    EXPECT_EQ(unit.TrainedLevel(S_COMBAT), 0);
    unit.skills.SetDays(S_COMBAT, 900);  // hand-made: skills but no men
    // There is nobody to divide the days among, so the level must be 0 and the division must not
    // happen. Once 10 vikings are there, 900 days are 90 per man, which is level 2.
    EXPECT_EQ(unit.TrainedLevel(S_COMBAT), 0);
    unit.items.SetNum(I_VIKING, 10);
    EXPECT_EQ(unit.TrainedLevel(S_COMBAT), 2);
    EXPECT_EQ(unit.SkillLevel(S_COMBAT), 2);
    // Numbers outside the skills must give level 0 rather than read past a table.
    EXPECT_EQ(unit.SkillLevel(-1), 0);
    EXPECT_EQ(unit.SkillLevel(500), 0);
}

TEST(UnitLevels, WeaponLevels) {
    struct Case { const char* name; std::vector<Entry> skills; int weapon; int mount; int usable; int level; };
    // WeaponUsable returns a level, not just yes or no: 0 means the unit can't use the weapon. A
    // weapon that needs no skill gives 1. With longbow 1 and crossbow 3, the super bow gives 3. A
    // mount of -1 means none, and rows outside the weapon table give 0 even to a unit with combat
    // 5.
    const Case cases[] = {
        {"sword needs no skill", {}, 11, -1, 1, 1},
        {"sword while riding", {}, 11, I_HORSE, 1, 1},
        {"crossbow without skill", {}, 6, -1, 0, 0},
        {"crossbow with level 1", {{S_CROSSBOW, 30}}, 6, -1, 1, 1},
        {"super bow takes the better of its skills", {{S_LONGBOW, 30}, {S_CROSSBOW, 180}}, 2, -1, 3, 3},
        {"longbow ignores crossbow skill", {{S_CROSSBOW, 180}}, 5, -1, 0, 0},
        {"row outside the table", {{S_COMBAT, 450}}, 16, -1, 0, 0},
        {"negative row", {}, -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Unit unit;
        unit.SetItem(I_LEADER, 1);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        EXPECT_EQ(unit.WeaponUsable(c.weapon, c.mount), c.usable) << c.name;
        EXPECT_EQ(unit.WeaponLevel(c.weapon), c.level) << c.name;
    }
}

// The prerequisite has to be at least one level above the skill's present level. Fire at 0 needs
// force 1, so 30 force days are enough to begin, but fire at 2 is blocked until force reaches 3 at
// 180 days.
TEST(UnitLevels, CanStudyNeedsPrerequisitesAboveTheSkill) {
    Unit unit;
    unit.SetItem(I_LEADER, 1);
    EXPECT_TRUE(unit.CanStudy(S_COMBAT));  // no prerequisites
    EXPECT_FALSE(unit.CanStudy(S_FIRE));
    unit.skills.SetDays(S_FORCE, 30);
    EXPECT_TRUE(unit.CanStudy(S_FIRE));
    unit.skills.SetDays(S_FIRE, 90);  // fire 2 needs force 3 to go on
    EXPECT_FALSE(unit.CanStudy(S_FIRE));
    unit.skills.SetDays(S_FORCE, 180);
    EXPECT_TRUE(unit.CanStudy(S_FIRE));
    EXPECT_FALSE(unit.CanStudy(S_EARTHQUAKE));  // pattern missing
    EXPECT_FALSE(unit.CanStudy(84));
    EXPECT_FALSE(unit.CanStudy(-1));
}

TEST(UnitText, ReportLine) {
    Unit unit;
    unit.SetName("Guard");
    unit.SetNumber(1001);
    unit.SetFlag(FLAG_BEHIND, true);
    unit.SetItem(I_VIKING, 10);
    unit.SetItem(I_SWORD, 10);
    unit.skills.SetDays(S_COMBAT, 300);
    // The number in brackets after a skill level is days per man, not the stored total: 300 days
    // over 10 vikings print as 30.
    EXPECT_EQ(Described(unit),
              Wrapped("* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills: combat [COMB] 1 (30)."));
    // The same text with its breaks written out. The check above wraps both sides with the same
    // code and so would not notice a change in the width or in the two-space indent.
    EXPECT_EQ(Described(unit), "* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills:\n"
                               "  combat [COMB] 1 (30).\n");

    unit.SetFlag(FLAG_BEHIND, false);
    EXPECT_EQ(unit.HasFlag(FLAG_BEHIND), 0);
    // Illusions share the name and tag of the real monster and are marked after it. They are not
    // men, so the combat level and days per man do not change.
    unit.SetItem(I_ILLUSION_WOLF, 2);
    unit.description = std::make_unique<AString>("keeps watch");
    EXPECT_EQ(Described(unit), Wrapped("* Guard (1001), 10 vikings [VIKI], 10 swords [SWOR], 2 wolves [WOLF] "
                                       "(illusion). Skills: combat [COMB] 1 (30); keeps watch."));

    Unit empty;
    EXPECT_EQ(Described(empty), "* Unit. Skills: none.\n");
}

TEST(UnitText, MageReportLineNamesSpellAndWhatCanBeStudied) {
    Unit mage;
    mage.SetName("Zed");
    mage.SetItem(I_LEADER, 1);
    mage.type = UNIT_MAGE;
    mage.skills.SetDays(S_FORCE, 90);
    mage.skills.SetDays(S_PATTERN, 30);
    mage.skills.SetDays(S_FIRE, 30);
    mage.combatSpell = S_FIRE;
    // Starts with ". " because it follows directly on the skills in the report line, and has no
    // final stop because Describe adds that after it. Fire is listed although already known, since
    // force 2 is above fire 1. Force and pattern themselves are not listed.
    const char* mageText =
        ". Combat spell: fire [FIRE]. Can Study: fire [FIRE], earthquake [EQUA], force shield [FSHI], energy "
        "shield [ESHI], magical healing [MHEA], mind reading [MIND], weather lore [WEAT], earth lore [EART], "
        "illusion [ILLU]";
    EXPECT_STREQ(mage.MageText().Text(), mageText);
    const std::string line = std::string("* Zed, leader [LEAD]. Skills: force [FORC] 2 (90), pattern [PATT] 1 (30), "
                                         "fire [FIRE] 1 (30)") + mageText + ".";
    EXPECT_EQ(Described(mage), Wrapped(line.c_str()));

    Unit novice;  // a mage without spell or skills can study nothing
    novice.SetItem(I_LEADER, 1);
    novice.type = UNIT_MAGE;
    EXPECT_STREQ(novice.MageText().Text(), "");
    novice.type = UNIT_NORMAL;
    novice.combatSpell = S_FIRE;  // only a mage shows his spell
    EXPECT_EQ(Described(novice), "* Unit, leader [LEAD]. Skills: none.\n");
}

// The battle line differs from the report line: no leading star, no silver, and only fighting
// skills, as bare levels without tags or days. The skills come in a fixed order whatever order
// they were set in, stealth is left out, and a dragon's tactics appear in its own note but not as
// a skill of the unit.
TEST(UnitText, BattleLine) {
    struct Case { const char* name; std::vector<Entry> items; std::vector<Entry> skills; bool behind;
                  const char* description; const char* line; };
    const Case cases[] = {
        {"plain", {{I_VIKING, 10}, {I_SWORD, 10}, {I_SILVER, 50}}, {{S_COMBAT, 300}}, true, nullptr,
         "Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR], combat 1."},
        {"fighting skills in report order", {{I_LEADER, 1}},
         {{S_RIDING, 30}, {S_CROSSBOW, 90}, {S_LONGBOW, 180}, {S_COMBAT, 300}, {S_TACTICS, 450}, {S_STEALTH, 450}},
         false, nullptr, "Guard (1001), leader [LEAD], tactics 5, combat 4, longbow 3, crossbow 2, riding 1."},
        {"monsters and description", {{I_DRAGON, 2}}, {}, false, "fierce",
         "Guard (1001), 2 dragons [DRAG] (Combat 6,6, Attacks 50, Hits 50, Tactics 4); fierce."},
        {"trained tactics only, monsters do not count", {{I_VIKING, 1}, {I_DRAGON, 1}}, {}, false, nullptr,
         "Guard (1001), viking [VIKI], dragon [DRAG] (Combat 6,6, Attacks 50, Hits 50, Tactics 4)."},
    };
    for (const Case& c : cases) {
        Unit unit;
        unit.SetName("Guard");
        unit.SetNumber(1001);
        for (const Entry& e : c.items) unit.items.SetNum(e.first, e.second);
        for (const Entry& e : c.skills) unit.skills.SetDays(e.first, e.second);
        unit.SetFlag(FLAG_BEHIND, c.behind);
        // A null description stays unset, so the line must then end without a semicolon part.
        if (c.description) unit.description = std::make_unique<AString>(c.description);
        std::unique_ptr<AString> line = unit.BattleLine();
        EXPECT_STREQ(line->Text(), c.line) << c.name;
    }
}

}  // namespace
