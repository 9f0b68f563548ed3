// The spoils are kept as an item list keeps its entries: the same order, amounts and text
// after any additions, also beyond the room kept in place.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/spoil_list.h"
#include "core/text_out.h"
#include "model/item.h"
#include "rules/item_rows.h"
#include "rules/item_types.h"

namespace {

std::vector<std::pair<int, int>> EntriesOf(const SpoilList& spoils) {
    std::vector<std::pair<int, int>> entries;
    for (const SpoilList::Entry& e : spoils) entries.emplace_back(e.type, e.num);
    return entries;
}

std::vector<std::pair<int, int>> EntriesOf(const ItemList& list) {
    std::vector<std::pair<int, int>> entries;
    for (const Item* i = list.First(); i; i = ItemList::Next(i)) entries.emplace_back(i->type, i->num);
    return entries;
}

TEST(SpoilList, KeepsTheOrderAmountsAndTextOfAnItemList) {
    struct Step {
        const char* name;
        int type;
        int n;
        bool add;  // AddNum, else SetNum
    };
    const Step steps[] = {
        {"silver", I_SILVER, 40, true},         {"swords", I_SWORD, 3, true},
        {"nothing of a new type", I_HORSE, 0, true}, {"more silver", I_SILVER, 7, true},
        {"iron", I_IRON, 2, false},             {"swords down to 0 leave", I_SWORD, -3, true},
        {"swords back at the tail", I_SWORD, 1, true}, {"below 0", I_WOOD, -5, true},
        {"stops at the largest amount", I_SILVER, 2147483600, true}, {"set to 0", I_SILVER, 0, false},
    };
    SpoilList spoils;
    ItemList list;
    for (const Step& s : steps) {
        if (s.add) {
            spoils.AddNum(s.type, s.n);
            list.AddNum(s.type, s.n);
        } else {
            spoils.SetNum(s.type, s.n);
            list.SetNum(s.type, s.n);
        }
        EXPECT_EQ(EntriesOf(spoils), EntriesOf(list)) << s.name;
        EXPECT_EQ(spoils.GetNum(I_SWORD), list.GetNum(I_SWORD)) << s.name;
        EXPECT_EQ(spoils.Empty(), list.Head() == nullptr) << s.name;
        TextOut fromSpoils;
        TextOut fromList;
        spoils.AppendReport(fromSpoils);
        list.AppendReport(fromList, false, true);
        EXPECT_EQ(std::string(fromSpoils.View()), std::string(fromList.View())) << s.name;
    }
}

// Types beyond the item table (which only a program's own lists could hold) may make
// more entries than fit in place: they move to the heap in the same order.
TEST(SpoilList, MoreTypesThanTheItemTableKeepTheirOrder) {
    SpoilList spoils;
    ItemList list;
    for (int type = 0; type < 2 * ITEM_COUNT + 3; ++type) {
        spoils.AddNum(type, type + 1);
        list.AddNum(type, type + 1);
    }
    spoils.AddNum(5, -6);
    list.AddNum(5, -6);
    spoils.AddNum(5, 1);
    list.AddNum(5, 1);
    EXPECT_EQ(EntriesOf(spoils), EntriesOf(list));
}

}  // namespace
