/*
 * Checks how training days are stored, shared out, reported and saved. Days belong to a whole
 * unit, so a level follows from the days divided by the men. Most tests build a SkillList through
 * SetDays or Append, run an operation on it and compare the result through Entries as pairs of
 * type and days, so the order counts as much as the content. Splitting and losing are held against
 * one another, since both must leave the same days behind. The block tests send lists through a
 * scratch file, and the writer has to be closed before that file is read.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "model/skill.h"
#include "model_test_support.h"
#include "rules/skill_rows.h"

namespace {

// Level n starts at 15 * n * (n + 1) days per man: 90 for level 2, 1650 for level 10. The largest
// int gives 11964, because 15 * 11964 * 11965 = 2147238900 still lies below it, while the next
// level would start at 2147597850, past 32 bits.
TEST(SkillLevels, LevelFromDaysPerMan) {
    struct Case { const char* name; int days; int level; };
    const Case cases[] = {
        {"negative", -30, 0}, {"none", 0, 0},          {"just below 1", 29, 0},   {"level 1", 30, 1},
        {"just below 2", 89, 1}, {"level 2", 90, 2},   {"level 3", 180, 3},       {"level 4", 300, 4},
        {"just below 5", 449, 4}, {"level 5", 450, 5}, {"level 6", 630, 6},       {"no upper bound", 1650, 10},
        {"largest days", 2147483647, 11964},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelFromDays(c.days), c.level) << c.name;
}

TEST(SkillLevels, DaysForLevelInvertsTheScale) {
    const int expected[] = {0, 30, 90, 180, 300, 450};
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(DaysForLevel(level), expected[level]) << level;
    EXPECT_EQ(DaysForLevel(-2), 0);
    // Both edges of a level are tried: level 6 starts at 630 days, and 629 must still give 5.
    for (int level = 1; level <= 100; ++level) {
        EXPECT_EQ(LevelFromDays(DaysForLevel(level)), level) << level;
        EXPECT_EQ(LevelFromDays(DaysForLevel(level) - 1), level - 1) << level;
    }
}

// A row outside the table gives an empty text and not a null pointer. The table ends at row 83, so
// 84 is the first row past it.
TEST(SkillTexts, NameAndAbbreviation) {
    EXPECT_STREQ(SkillName(S_COMBAT).Text(), "combat [COMB]");
    EXPECT_STREQ(SkillName(S_CONSTRUCT_PORTAL).Text(), "construct portal [CPOR]");
    EXPECT_STREQ(SkillName(84).Text(), "");
    EXPECT_STREQ(SkillName(-1).Text(), "");
}

// SetDays on a known type changes its entry in place, so combat stays in front of riding when it
// goes to 90 days. Setting 0 deletes the entry, which is why combat comes back behind riding: its
// old place is gone.
TEST(SkillListOrder, NewTypeAtTailZeroRemovesAndReturnGoesToEnd) {
    SkillList list;
    list.SetDays(S_COMBAT, 30);
    list.SetDays(S_RIDING, 60);
    list.SetDays(S_COMBAT, 90);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{S_COMBAT, 90}, {S_RIDING, 60}}));
    list.SetDays(S_TACTICS, 0);  // absent: nothing happens
    EXPECT_EQ(list.Count(), 2);
    list.SetDays(S_COMBAT, 0);
    EXPECT_EQ(list.GetDays(S_COMBAT), 0);
    list.SetDays(S_COMBAT, 30);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{S_RIDING, 60}, {S_COMBAT, 30}}));
}

// The share that leaves is days * moving / total, cut toward zero, and the two parts add up to the
// old days: 100 * 1 / 3 = 33 leaves 67. The product can need more than 32 bits, as 2000000000 * 5
// does. With a total of 0 there must be no division; the part then has 0 days and everything
// stays.
TEST(SkillSplit, DepartingShareIsTruncated) {
    struct Case { const char* name; int days; int total; int moving; int moved; int left; };
    const Case cases[] = {
        {"a third of 100", 100, 3, 1, 33, 67},
        {"one of three men of 270", 270, 3, 1, 90, 180},
        {"everyone leaves", 450, 2, 2, 450, 0},
        {"negative days truncate toward zero", -100, 3, 1, -33, -67},
        {"large days do not overflow", 2000000000, 7, 5, 1428571428, 571428572},
        {"no men: nothing to share", 90, 0, 1, 0, 90},
    };
    for (const Case& c : cases) {
        Skill skill(S_COMBAT, c.days);
        std::unique_ptr<Skill> part = skill.Split(c.total, c.moving);
        EXPECT_EQ(part->type, S_COMBAT) << c.name;
        EXPECT_EQ(part->days, c.moved) << c.name;
        EXPECT_EQ(skill.days, c.left) << c.name;
    }
}

TEST(SkillSplit, ListSplitDeletesEmptiedEntriesAndReturnsEveryShare) {
    SkillList list;
    list.SetDays(S_COMBAT, 100);
    list.SetDays(S_RIDING, 1);
    std::unique_ptr<SkillList> moved = list.Split(3, 1);
    // Riding's share is 0 days: it stays here and its empty share is still handed over.
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{S_COMBAT, 67}, {S_RIDING, 1}}));
    EXPECT_EQ(Entries(*moved), (std::vector<Entry>{{S_COMBAT, 33}, {S_RIDING, 0}}));

    // Now everyone leaves: the 67 and the 1 go whole, both entries are deleted here, and First
    // must be null as well as the count 0.
    moved = list.Split(2, 2);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(Entries(*moved), (std::vector<Entry>{{S_COMBAT, 67}, {S_RIDING, 1}}));
}

TEST(SkillSplit, LoseLeavesWhatSplitLeaves) {
    struct Case { const char* name; int total; int moving; };
    const Case cases[] = {{"a third", 3, 1}, {"all", 2, 2}, {"no men", 0, 1}};
    for (const Case& c : cases) {
        SkillList split;
        SkillList lose;
        // Two equal lists are needed because both calls change their list. The largest int makes
        // days * moving pass 32 bits when 2 of 2 leave.
        for (SkillList* list : {&split, &lose}) {
            list->SetDays(S_COMBAT, 100);
            list->SetDays(S_RIDING, 1);
            list->SetDays(S_TACTICS, 2147483647);
        }
        split.Split(c.total, c.moving);
        lose.Lose(c.total, c.moving);
        EXPECT_EQ(Entries(lose), Entries(split)) << c.name;
    }
}

// Men leaving one at a time, worked out in one pass, leave every entry (negative days,
// days that divide evenly at some point, entries that fall to 0) as the steps do.
TEST(SkillSplit, LoseOneByOneIsLoseStepByStep) {
    // The fixed seed repeats the same rounds with the same standard library, so a failure can be
    // run again.
    std::mt19937 random(16);
    for (int round = 0; round < 2000; ++round) {
        // Small units come first, where shares divide evenly or run down to 0 more often; later
        // rounds use up to 5000 men.
        const int total = std::uniform_int_distribution<int>(1, round < 1000 ? 40 : 5000)(random);
        const int steps = std::uniform_int_distribution<int>(0, total)(random);
        SkillList stepwise;
        for (int i = 0; i < 6; ++i) {
            const int days = i == 5 ? 2147483647 : std::uniform_int_distribution<int>(-3 * total, 40 * total)(random);
            // Append and not SetDays, so that the six entries can repeat three types; SetDays
            // would overwrite the earlier entry of a type.
            stepwise.Append(new Skill(S_COMBAT + i % 3, days));
        }
        SkillList together;
        together.CopyFrom(stepwise);
        // The steps are not the same as one big Lose, because the share is truncated at each step.
        // With 6 days and 4 men, two steps take 6 / 4 = 1 and 5 / 3 = 1 and leave 4, while Lose(4,
        // 2) takes 3 and leaves 3. The men must go down with the steps, hence total - i.
        for (int i = 0; i < steps; ++i) stepwise.Lose(total - i, 1);
        together.LoseOneByOne(total, steps);
        ASSERT_EQ(Entries(together), Entries(stepwise)) << total << " men, " << steps << " leave";
    }
}

// Shown are the days per man, truncated, and the level they give: 300 / 7 = 42 is level 1. Without
// men there is no division, and the same holds for negative men: -2147483648 divided by -1 would
// not fit an int.
TEST(SkillListReport, LevelAndDaysPerMan) {
    struct Case { const char* name; std::vector<Entry> skills; int men; const char* text; };
    const Case cases[] = {
        {"empty", {}, 1, "none"},
        {"empty without men", {}, 0, "none"},
        {"two skills, one man", {{S_COMBAT, 90}, {S_RIDING, 30}}, 1, "combat [COMB] 2 (90), riding [RIDI] 1 (30)"},
        {"three men", {{S_COMBAT, 270}}, 3, "combat [COMB] 2 (90)"},
        {"per man truncated", {{S_COMBAT, 300}}, 7, "combat [COMB] 1 (42)"},
        {"trimmed to 0 days", {{S_MINING, 0}}, 4, "mining [MINI] 0 (0)"},
        // Only a hand-made file gives skills to a unit without men: level 0, whole days.
        {"skills but no men", {{S_COMBAT, 300}}, 0, "combat [COMB] 0 (300)"},
        {"skills but negative men", {{S_COMBAT, -2147483647 - 1}}, -1, "combat [COMB] 0 (-2147483648)"},
    };
    for (const Case& c : cases) {
        SkillList list;
        for (const Entry& e : c.skills) list.Append(new Skill(e.first, e.second));
        EXPECT_STREQ(list.Report(c.men).Text(), c.text) << c.name;
    }
}

// The copies must be independent: raising tactics to 90 in the source afterwards leaves 30 in the
// copy.
TEST(SkillListCopy, CopyFromReplacesWithClones) {
    SkillList a, b;
    a.SetDays(S_TACTICS, 30);
    b.SetDays(S_COMBAT, 60);
    b.CopyFrom(a);
    a.SetDays(S_TACTICS, 90);
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{S_TACTICS, 30}}));

    // Into a longer list: its surplus entries go, and the list grows at its new tail.
    b.SetDays(S_COMBAT, 60);
    b.SetDays(S_RIDING, 30);
    b.CopyFrom(a);
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{S_TACTICS, 90}}));
    b.SetDays(S_STEALTH, 30);
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{S_TACTICS, 90}, {S_STEALTH, 30}}));
}

// A block is a title, the count, then three lines for an entry: the word Skill, the table row and
// the days. Negative days go through unchanged.
TEST(SkillListBlock, RoundTrip) {
    ScratchFile file;
    SkillList list;
    list.SetDays(S_TACTICS, 180);
    list.SetDays(S_STEALTH, -30);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(file.path));
        list.WriteFields(out);
        ASSERT_TRUE(out.Close());
    }
    EXPECT_EQ(file.Lines(),
              (std::vector<std::string>{"Number of Skills", "2", "Skill", "14", "180", "Skill", "19", "-30"}));
    FieldReader in;
    ASSERT_TRUE(in.Open(file.path));
    SkillList back;
    EXPECT_TRUE(back.ReadFields(in));
    EXPECT_EQ(Entries(back), Entries(list));
}

// A row outside 0 to 83 or a sum of 0 days leaves no entry, and a repeated row adds to its first
// entry, so 90 and -30 become 60. The sum 2147483000 + 1000 stops at 2147483647. The result tells
// whether the block could be read to its end: dropped rows do not make it false, a cut does, and
// entries read whole before the cut are kept.
TEST(SkillListBlock, ReadingDropsWhatCannotBeKnown) {
    struct Case { const char* name; std::vector<std::string> lines; std::vector<Entry> skills; bool whole; };
    const Case cases[] = {
        {"0 days dropped", {"Number of Skills", "2", "Skill", "15", "90", "Skill", "16", "0"}, {{15, 90}}, true},
        {"negative days kept", {"Number of Skills", "1", "Skill", "15", "-5"}, {{15, -5}}, true},
        {"rows outside the table dropped", {"Number of Skills", "3", "Skill", "84", "30", "Skill", "-1", "30",
                                            "Skill", "83", "30"}, {{83, 30}}, true},
        {"a later entry of a skill adds to the first",
         {"Number of Skills", "3", "Skill", "15", "90", "Skill", "16", "30", "Skill", "15", "-30"},
         {{15, 60}, {16, 30}}, true},
        {"entries that cancel out leave none",
         {"Number of Skills", "3", "Skill", "15", "90", "Skill", "16", "30", "Skill", "15", "-90"},
         {{16, 30}}, true},
        {"merged days stay within 32 bits",
         {"Number of Skills", "2", "Skill", "15", "2147483000", "Skill", "15", "1000"}, {{15, 2147483647}}, true},
        {"count 0", {"Number of Skills", "0"}, {}, true},
        {"cut off", {"Number of Skills", "3", "Skill", "15", "90", "Skill"}, {{15, 90}}, false},
        {"count not a number", {"Number of Skills", "many", "Skill", "15", "90"}, {}, false},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        file.SetLines(c.lines);
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path)) << c.name;
        SkillList list;
        EXPECT_EQ(list.ReadFields(in), c.whole) << c.name;
        EXPECT_EQ(Entries(list), c.skills) << c.name;
    }
}

}  // namespace
