// The soldiers with a special that an army notes for its castings: every one of them in
// the order noted, each once, or none at all once there are more than the list holds (the
// castings then walk the slots).

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/special_soldiers.h"

namespace {

std::vector<uint32_t> Noted(const SpecialSoldiers& specials) { return {specials.begin(), specials.end()}; }

}  // namespace

TEST(SpecialSoldiers, NotesEveryOneUpToWhatItHoldsAndNoneBeyond) {
    constexpr int MOST = SpecialSoldiers::MOST;
    struct Case {
        const char* name;
        std::vector<std::pair<uint32_t, int>> groups;  // first roster index, count
        bool complete;
    };
    const Case cases[] = {
        {"none", {}, true},
        {"a few groups", {{3, 2}, {10, 1}, {40, 3}}, true},
        {"exactly as many as it holds", {{0, MOST - 1}, {1000, 1}}, true},
        {"one too many in the last group", {{0, MOST - 1}, {1000, 2}}, false},
        {"one group too large", {{5, MOST + 1}}, false},
        {"too many, then a few more", {{0, MOST}, {2000, 1}, {3000, 4}}, false},
    };
    for (const Case& c : cases) {
        SpecialSoldiers specials;
        std::vector<uint32_t> expected;
        for (auto [first, count] : c.groups) {
            specials.Note(first, count);
            for (int k = 0; k < count; ++k) expected.push_back(first + static_cast<uint32_t>(k));
        }
        // Once incomplete, the list is not read: only that it says so counts.
        EXPECT_EQ(specials.Complete(), c.complete) << c.name;
        if (c.complete) {
            EXPECT_EQ(Noted(specials), expected) << c.name;
        }
    }
}

TEST(SpecialSoldiers, NoteOnceAddsOnlyASoldierNotNotedYet) {
    SpecialSoldiers specials;
    specials.Note(7, 3);
    specials.NoteOnce(8);
    specials.NoteOnce(20);
    specials.NoteOnce(20);
    EXPECT_TRUE(specials.Complete());
    EXPECT_EQ(Noted(specials), (std::vector<uint32_t>{7, 8, 9, 20}));
}
