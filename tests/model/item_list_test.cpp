/*
 * Checks how an ItemList keeps amounts by item type, copies them, turns them into report text and
 * stores them as a block of fields. SetNum, AddNum and ReadFields keep one entry for a type in
 * order of arrival and drop an entry whose amount becomes 0. Most list tests therefore compare
 * complete sequences of type and amount, as a right amount in the wrong place is also an error. An
 * optional ItemSpares takes in the entries that leave a list and supplies later ones; it may
 * change where entries are stored, but not what a list reads as.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "model/item.h"
#include "model/item_spares.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/item_types.h"

namespace {


TEST(ItemListOrder, NewTypeAtTailZeroRemovesAndReturnGoesToEnd) {
    ItemList list;
    list.SetNum(I_SWORD, 5);
    list.SetNum(I_HORSE, 3);
    list.SetNum(I_SWORD, 2);  // an existing type keeps its place
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{I_SWORD, 2}, {I_HORSE, 3}}));

    list.SetNum(I_SWORD, 0);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{I_HORSE, 3}}));
    // An absent type reads as 0, so GetNum alone can't show whether the entry is really gone; the
    // comparison above does that.
    EXPECT_EQ(list.GetNum(I_SWORD), 0);

    list.SetNum(I_SWORD, 1);  // back again, now behind the horses
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{I_HORSE, 3}, {I_SWORD, 1}}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(ItemListOrder, ZeroForAnAbsentTypeChangesNothingAndNegativeAmountsAreKept) {
    ItemList list;
    list.SetNum(I_HORSE, 3);
    list.SetNum(I_SWORD, 0);
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{I_HORSE, 3}}));
    EXPECT_EQ(list.GetNum(I_SWORD), 0);
    // Only 0 removes an entry. Negative amounts have to stay, since -1 is the amount that ItemName
    // writes as unlimited.
    list.SetNum(I_SILVER, -4);
    EXPECT_EQ(list.GetNum(I_SILVER), -4);
}

TEST(ItemListOrder, AddNumIsSetNumOfTheAmountPlusN) {
    // Here n is the change in the amount, not the new amount.
    struct Case { const char* name; int type; int n; };
    const Case cases[] = {
        {"a type held", I_SWORD, 3}, {"a type absent", I_IRON, 2}, {"down to zero", I_HORSE, -3},
        {"below zero", I_HORSE, -5}, {"nothing to an absent type", I_IRON, 0}, {"from below zero", I_SILVER, 4},
    };
    for (const Case& c : cases) {
        ItemList set;
        ItemList add;
        for (ItemList* list : {&set, &add}) {
            list->SetNum(I_SWORD, 5);
            list->SetNum(I_HORSE, 3);
            list->SetNum(I_SILVER, -4);
        }
        // The reference result: horses 3 - 5 give -2, which is kept, while horses 3 - 3 and silver
        // -4 + 4 give 0 and lose their entry.
        set.SetNum(c.type, set.GetNum(c.type) + c.n);
        add.AddNum(c.type, c.n);
        EXPECT_EQ(Entries(add), Entries(set)) << c.name;
    }
}

// Through spares, the entries that leave a list hold the next entries made, in any list,
// and every list reads exactly as it would without them.
TEST(ItemSpares, ListsReadAsWithoutThemAndEntriesThatLeaveAreUsedAgain) {
    // With add set, n is added to the amount; otherwise n replaces it.
    struct Step { const char* name; int type; int n; bool add; };
    const Step steps[] = {
        {"used up", I_SWORD, 0, false},        {"back at the tail", I_SWORD, 2, true},
        {"added down to zero", I_HORSE, -3, true}, {"a new type", I_IRON, 4, true},
        {"below zero", I_SILVER, -2, false},   {"back to zero", I_SILVER, 2, true},
    };
    ItemSpares spares;
    ItemList plain;
    ItemList spared;
    for (ItemList* list : {&plain, &spared}) {
        list->SetNum(I_SWORD, 5);
        list->SetNum(I_HORSE, 3);
    }
    // Steps build on one another. Swords leave at 0 and come back with 2 behind the horses, then
    // the horses leave and iron joins, so a misplaced entry also shows in the steps after it.
    for (const Step& s : steps) {
        if (s.add) {
            plain.AddNum(s.type, s.n);
            spared.AddNum(s.type, s.n, &spares);
        } else {
            plain.SetNum(s.type, s.n);
            spared.SetNum(s.type, s.n, &spares);
        }
        EXPECT_EQ(Entries(spared), Entries(plain)) << s.name;
    }
    // The iron entry leaves this list and holds the next entry made, in another list.
    const auto* iron = static_cast<const Item*>(spared.Tail());
    // The last step brought silver from -2 to 0, which leaves swords 2 and iron 4, with iron at
    // the tail.
    ASSERT_EQ(iron->type, I_IRON);
    spared.SetNum(I_IRON, 0, &spares);
    ItemList other;
    other.AddNum(I_WOOD, 7, &spares);
    // Compares addresses only. The spares held the silver entry from the last step as well as the
    // iron one, so this also demands that the entry kept last is handed out first.
    EXPECT_EQ(other.First(), iron);
    EXPECT_EQ(Entries(other), (std::vector<Entry>{{I_WOOD, 7}}));
}

// Three losers with two thousand million silver each must not give the winner a
// negative amount: the sum stops at the 32-bit limit.
TEST(ItemListOrder, AddNumHoldsTheSumWithinThirtyTwoBits) {
    ItemList list;
    list.SetNum(I_SILVER, 2000000000);
    // The true sum is 3000000000, above the limit of 2147483647; wrapped to 32 bits it would read
    // -1294967296.
    list.AddNum(I_SILVER, 1000000000);
    EXPECT_EQ(list.GetNum(I_SILVER), INT32_MAX);
    list.SetNum(I_SILVER, -2000000000);
    // The same at the lower end: -3000000000 is held at -2147483648 and must not turn positive.
    list.AddNum(I_SILVER, -1000000000);
    EXPECT_EQ(list.GetNum(I_SILVER), INT32_MIN);
}

TEST(ItemListCopy, CopyFromReplacesWithClonesInOrder) {
    ItemList a, b;
    a.SetNum(I_SWORD, 2);
    a.SetNum(I_LEADER, 1);
    b.SetNum(I_HORSE, 9);
    // The horses b held before must vanish, as the copy replaces and does not merge.
    b.CopyFrom(a);
    EXPECT_EQ(Entries(b), (std::vector<Entry>{{I_SWORD, 2}, {I_LEADER, 1}}));
    a.SetNum(I_SWORD, 7);  // a clone, not shared
    EXPECT_EQ(b.GetNum(I_SWORD), 2);
    // Source and target are the same list here, so a copy that emptied its target first would lose
    // everything.
    b.CopyFrom(b);
    EXPECT_EQ(b.Count(), 2);
}

// A copy reuses the entries already in the list; whatever their number, the result is the
// source's entries in order, and the list goes on growing at its tail. With spares (one
// held before), the entries left over go to them and the missing ones come from them.
TEST(ItemListCopy, CopyIntoListsOfEveryLength) {
    const std::vector<Entry> source = {{I_SWORD, 2}, {I_LEADER, 1}, {I_WOLF, 6}};
    // The last field is the number of spares held after the copy when it runs with spares,
    // starting from one. Copying three entries into an empty list uses that one up and leaves 0;
    // copying three into five frees two and leaves 3.
    struct Case { const char* name; std::vector<Entry> before; std::vector<Entry> from; int sparesAfter; };
    const Case cases[] = {
        {"into an empty list", {}, source, 0},
        {"into a shorter list", {{I_HORSE, 9}}, source, 0},
        {"into a list as long", {{I_HORSE, 9}, {I_SILVER, 5}, {I_SWORD, 1}}, source, 1},
        {"into a longer list", {{I_HORSE, 9}, {I_SILVER, 5}, {I_SWORD, 1}, {I_LONGBOW, 4}, {I_LEADER, 3}}, source, 3},
        {"an empty source", {{I_HORSE, 9}, {I_SILVER, 5}}, {}, 3},
    };
    for (const bool withSpares : {false, true}) {
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + (withSpares ? ", with spares" : "");
            ItemList from, into;
            for (const Entry& e : c.from) from.Append(new Item(e.first, e.second));
            for (const Entry& e : c.before) into.Append(new Item(e.first, e.second));
            ItemSpares spares;
            // Type and amount occur in none of the lists, so a reused spare that was not fully
            // overwritten shows up as stone.
            spares.Keep(std::make_unique<Item>(I_STONE, 4));
            into.CopyFrom(from, withSpares ? &spares : nullptr);
            EXPECT_EQ(Entries(into), c.from) << name;
            // Divides the bytes held by the size of one entry to get their number. Without spares
            // the copy must leave the one kept above alone.
            EXPECT_EQ(spares.Bytes() / sizeof(Item), withSpares ? static_cast<size_t>(c.sparesAfter) : 1u) << name;
            // Proves that the tail is right after the copy: when five entries shrink to three, the
            // new one has to follow the third.
            into.AddNum(I_IRON, 1);
            std::vector<Entry> grown = c.from;
            grown.push_back({I_IRON, 1});
            EXPECT_EQ(Entries(into), grown) << name;
        }
    }
}

TEST(ItemTexts, NamesOfAmounts) {
    struct Case { const char* name; int type; int count; bool marked; const char* text; };
    // An amount of 1 drops the number and takes the singular, -1 reads as unlimited, and other
    // amounts are written as they are. The lowest amount has no positive counterpart in 32 bits,
    // so writing it must not depend on negating it there. The mark needs both the marking call and
    // an illusion type.
    const Case cases[] = {
        {"one leader", I_LEADER, 1, false, "leader [LEAD]"},
        {"five swords", I_SWORD, 5, false, "5 swords [SWOR]"},
        {"unlimited silver", I_SILVER, -1, false, "unlimited silver [SILV]"},
        {"zero takes the plural", I_SWORD, 0, false, "0 swords [SWOR]"},
        {"negative other than -1", I_SWORD, -3, false, "-3 swords [SWOR]"},
        {"the largest amount", I_SWORD, INT32_MAX, false, "2147483647 swords [SWOR]"},
        {"the lowest amount", I_SWORD, INT32_MIN, false, "-2147483648 swords [SWOR]"},
        {"illusion marked", I_ILLUSION_WOLF, 1, true, "wolf [WOLF] (illusion)"},
        {"illusion unmarked", I_ILLUSION_WOLF, 1, false, "wolf [WOLF]"},
        {"real wolf never marked", I_WOLF, 2, true, "2 wolves [WOLF]"},
        {"plural of illyrthid", I_ILLYRTHID, 2, false, "2 illyrthil [ILLY]"},
        {"row past the table", ITEM_COUNT, 1, true, ""},
        {"negative row", -1, 1, false, ""},
    };
    for (const Case& c : cases) {
        // Rows on either side of the table give an empty text instead of reading outside it;
        // ITEM_COUNT is the first row past the end.
        const AString text = c.marked ? ItemNameMarked(c.type, c.count) : ItemName(c.type, c.count);
        EXPECT_STREQ(text.Text(), c.text) << c.name;
    }
}

TEST(ItemTexts, FiguresAreMenAndMonsters) {
    EXPECT_TRUE(IsFigure(I_LEADER));
    EXPECT_TRUE(IsFigure(I_PEASANT));
    EXPECT_TRUE(IsFigure(I_DRAGON));
    EXPECT_TRUE(IsFigure(I_ILLUSION_BALROG));
    EXPECT_FALSE(IsFigure(I_SWORD));
    EXPECT_FALSE(IsFigure(I_SILVER));
    // Any int may be asked about: rows outside the table are simply no figures.
    EXPECT_FALSE(IsFigure(-1));
    EXPECT_FALSE(IsFigure(ITEM_COUNT));
}

TEST(ItemListReport, LeadingSeparatorOnlyWhenNotFirst) {
    ItemList list;
    // An empty list gives no text at all, not even a lone separator.
    EXPECT_STREQ(list.Report(true, false).Text(), "");
    EXPECT_STREQ(list.Report(false, true).Text(), "");
    list.SetNum(I_ILLUSION_DRAGON, 2);
    list.SetNum(I_SILVER, 10);
    // With true, false the text starts with a separator, ready to be put behind other text, and
    // marks illusions; with false, true it does neither.
    EXPECT_STREQ(list.Report(true, false).Text(), ", 2 dragons [DRAG] (illusion), 10 silver [SILV]");
    EXPECT_STREQ(list.Report(false, true).Text(), "2 dragons [DRAG], 10 silver [SILV]");
}

TEST(ItemListReport, CombatReportListsFightingItemsWithMonsterFigures) {
    struct Case { const char* name; std::vector<Entry> items; const char* text; };
    // Monsters carry their figures in brackets, while men and equipment appear by name only.
    // Silver, the amulet and the carpet are left out together with their separators, so a list of
    // nothing else gives an empty text. Illusions are not marked here, and figures of 0 are still
    // written.
    const Case cases[] = {
        {"dragons, silver left out", {{I_DRAGON, 2}, {I_SILVER, 10}},
         ", 2 dragons [DRAG] (Combat 6,6, Attacks 50, Hits 50, Tactics 4)"},
        {"demon tactics -1", {{I_DEMON, 1}}, ", demon [DEMO] (Combat 4,4, Attacks 10, Hits 10, Tactics -1)"},
        {"illusions unmarked, zeros shown", {{I_ILLUSION_WOLF, 3}},
         ", 3 wolves [WOLF] (Combat -5,-5, Attacks 0, Hits 0, Tactics 0)"},
        {"men and equipment", {{I_VIKING, 10}, {I_SWORD, 10}, {I_AMULET_OF_TRUE_SEEING, 1}, {I_RING_OF_INVISIBILITY, 1}},
         ", 10 vikings [VIKI], 10 swords [SWOR], ring of invisibility [RING]"},
        {"nothing that fights", {{I_SILVER, 5}, {I_MAGIC_CARPET, 1}}, ""},
    };
    for (const Case& c : cases) {
        ItemList list;
        for (const Entry& e : c.items) list.SetNum(e.first, e.second);
        EXPECT_STREQ(list.CombatReport().Text(), c.text) << c.name;
    }
}

TEST(ItemListBlock, RoundTripKeepsOrderAndAmounts) {
    ScratchFile file;
    ItemList list;
    list.SetNum(I_HORSE, 3);
    list.SetNum(I_LEADER, 1);
    list.SetNum(I_SILVER, 250);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(file.path));
        list.WriteFields(out);
        // The file is read back below, so the writer has to be finished with it first.
        ASSERT_TRUE(out.Close());
    }
    // The block is a label and the number of entries, then for each entry the label Item, its row
    // and its amount on lines of their own. Rows are stored as bare numbers, so renumbering the
    // item table would change the meaning of blocks already saved.
    EXPECT_EQ(file.Lines(), (std::vector<std::string>{"Number of Items", "3", "Item", "26", "3", "Item", "0", "1",
                                                      "Item", "17", "250"}));
    FieldReader in;
    ASSERT_TRUE(in.Open(file.path));
    ItemList back;
    EXPECT_TRUE(back.ReadFields(in));
    EXPECT_EQ(Entries(back), Entries(list));
}

TEST(ItemListBlock, ReadingDropsWhatCannotBeHeld) {
    // The last field is what ReadFields returns: true if the block could be read to its end, even
    // if some of its entries were dropped.
    struct Case { const char* name; std::vector<std::string> lines; std::vector<Entry> items; bool whole; };
    // Dropped entries still count towards the announced number, so reading goes on behind them.
    // For the limit, 2147483000 + 1000 would be 2147484000 and is held at 2147483647, where the
    // further 5 changes nothing. A count larger than the file must end with the file, so the count
    // alone can't be relied on for the number of rounds or for room to reserve.
    const Case cases[] = {
        {"amount 0 dropped", {"Number of Items", "3", "Item", "27", "5", "Item", "26", "0", "Item", "0", "1"},
         {{27, 5}, {0, 1}}, true},
        {"negative amount dropped", {"Number of Items", "1", "Item", "27", "-2"}, {}, true},
        {"a later entry of a type adds to the first",
         {"Number of Items", "4", "Item", "27", "5", "Item", "26", "1", "Item", "27", "3", "Item", "26", "0"},
         {{27, 8}, {26, 1}}, true},
        {"merged amounts stop at the 32-bit limit",
         {"Number of Items", "3", "Item", "17", "2147483000", "Item", "17", "1000", "Item", "17", "5"},
         {{17, 2147483647}}, true},
        {"rows outside the table dropped",
         {"Number of Items", "4", "Item", "143", "1", "Item", "-1", "2", "Item", "99999", "3", "Item", "17", "4"},
         {{17, 4}}, true},
        {"count 0 reads nothing more", {"Number of Items", "0", "Item", "27", "5"}, {}, true},
        {"negative count reads nothing more", {"Number of Items", "-3"}, {}, true},
        {"cut off inside an entry", {"Number of Items", "2", "Item", "27", "5", "Item", "26"}, {{27, 5}}, false},
        {"huge count, short file", {"Number of Items", "2147483647", "Item", "27", "5"}, {{27, 5}}, false},
        {"garbage amount stops", {"Number of Items", "2", "Item", "27", "five", "Item", "26", "1"}, {}, false},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        file.SetLines(c.lines);
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path)) << c.name;
        ItemList list;
        EXPECT_EQ(list.ReadFields(in), c.whole) << c.name;
        // Checked after a failed read too: entries completed before the break stay in the list,
        // while one with a missing or unreadable amount does not get in.
        EXPECT_EQ(Entries(list), c.items) << c.name;
    }
}

TEST(ItemListBlock, ReadingAppendsToEntriesAlreadyThere) {
    // The block adds to a list that holds entries, merging into them as into its own.
    ScratchFile file;
    file.SetLines({"Number of Items", "2", "Item", "27", "5", "Item", "0", "1"});
    FieldReader in;
    ASSERT_TRUE(in.Open(file.path));
    ItemList list;
    list.SetNum(I_HORSE, 2);
    list.SetNum(I_SWORD, 1);
    EXPECT_TRUE(list.ReadFields(in));
    // Swords 1 + 5 give 6 and keep their second place, although the block names them first; the
    // leader is new and goes to the tail.
    EXPECT_EQ(Entries(list), (std::vector<Entry>{{I_HORSE, 2}, {I_SWORD, 6}, {I_LEADER, 1}}));
}

}  // namespace
