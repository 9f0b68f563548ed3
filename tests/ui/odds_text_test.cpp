// The odds window's numbers: thousands grouped, shares and times as the player reads them.

#include "ui/odds_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// CountText, DurationText, PercentText and MeanText are pinned to exact strings, so a change of
// separator, blank or rounding shows here.
TEST(OddsText, NumbersReadAsWritten)
{
    struct Count { int64_t value; const char* text; };
    // The smallest int64_t has no positive counterpart, so simply negating the value before
    // grouping its digits would overflow.
    const Count counts[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {10000, "10,000"}, {1234567, "1,234,567"},
        {-1000, "-1,000"}, {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Count& c : counts) EXPECT_EQ(CountText(c.value), c.text) << c.value;

    struct Time { double seconds; const char* text; };
    // 185 is 3 * 60 + 5, with the seconds padded to two digits.
    const Time times[] = {
        {0.04, "0.04 s"}, {2.5, "2.5 s"}, {12.4, "12 s"}, {185, "3 min 05 s"}, {-1, "0.00 s"},
    };
    for (const Time& t : times) EXPECT_EQ(DurationText(t.seconds), t.text) << t.seconds;

    EXPECT_EQ(PercentText(0.8893), "88.9 %");
    EXPECT_EQ(MeanText(16.0), "16");
    EXPECT_EQ(MeanText(0.84), "0.8");
}

}  // namespace
