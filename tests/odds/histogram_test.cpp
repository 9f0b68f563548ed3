/*
 * Checks the arithmetic behind an odds run's figures: counts in bins and the percentiles read from
 * them, the interval around a share, and the split of a run into shards. The tests use small
 * inputs whose results can be worked out by hand, and they share no state.
 */
#include "odds/histogram.h"
#include "odds/odds_run.h"

#include <gtest/gtest.h>

TEST(Histogram, PercentilesAreNearestRanksExactForNarrowBinsAndBinEdgesForWide) {
    Histogram rounds(100);
    for (int v : {1, 1, 2, 3, 3, 3, 4, 7, 9, 100}) rounds.Add(v);
    struct Case {
        int percent;
        int64_t value;
    };
    // The rank is the percentage of the total, rounded up. Of 10 values, 20 % is rank 2, which is
    // a 1, while 21 % is 2.1 and so rank 3, the 2.
    for (Case c : {Case{10, 1}, Case{20, 1}, Case{21, 2}, Case{50, 3}, Case{60, 3}, Case{70, 4}, Case{90, 9},
                   Case{100, 100}})
        EXPECT_EQ(rounds.Percentile(c.percent), c.value) << c.percent;
    EXPECT_EQ(rounds.BinWidth(), 1);
    EXPECT_EQ(Histogram(7).Percentile(50), 0);  // empty

    // A million men: 4,096 bins of 245 values; out-of-range values count at the ends.
    Histogram men(1000000);
    // The range 0 to 1,000,000 has 1,000,001 values; over 4,096 bins that is 244.1 each, rounded
    // up to 245.
    EXPECT_EQ(men.BinWidth(), 245);
    EXPECT_LE(men.Bins(), Histogram::MAX_BINS);
    EXPECT_EQ(men.BinUpper(men.Bins() - 1), 1000000);
    for (int64_t v : {-5, 0, 244, 245, 500000, 1000000, 2000000}) men.Add(v);
    // -5 counts as 0 and joins 0 and 244 in the first bin; 2,000,000 joins 1,000,000 in the last.
    EXPECT_EQ(men.BinCount(0), 3);
    EXPECT_EQ(men.BinCount(1), 1);
    EXPECT_EQ(men.BinCount(men.Bins() - 1), 2);
    // A percentile is given as the lower edge of its bin. Of 7 values, 50 % is rank 4, the 245; 60
    // % is rank 5, the 500,000, given as 2040 * 245 = 499,800.
    EXPECT_EQ(men.Percentile(50), 245);
    EXPECT_EQ(men.Percentile(60), 500000 / 245 * 245);

    // Only histograms of one range add up; bins are set only where one starts.
    Histogram other(1000000);
    EXPECT_TRUE(other.SetBin(245, 4));
    EXPECT_FALSE(other.SetBin(246, 1));
    EXPECT_FALSE(other.SetBin(-245, 1));
    // A multiple of 245, but 1,003,520 lies past the range.
    EXPECT_FALSE(other.SetBin(245 * 4096, 1));
    EXPECT_TRUE(men.Merge(other));
    EXPECT_EQ(men.BinCount(1), 5);
    EXPECT_EQ(men.Total(), 11);
    EXPECT_FALSE(men.Merge(rounds));
}

TEST(WilsonInterval, KnownIntervals) {
    struct Case {
        int64_t hits, trials;
        double low, high;
    };
    // Worked by hand from the score formula with z = 1.96.
    for (Case c : {Case{50, 100, 0.4038, 0.5962}, Case{0, 10, 0.0, 0.2775}, Case{10, 10, 0.7225, 1.0},
                   Case{900, 1000, 0.8800, 0.9170}}) {
        // For 0 hits of 10 the upper end is z² / (n + z²) = 3.84 / 13.84 = 0.2775, and 10 of 10
        // mirrors it.
        const Interval i = WilsonInterval(c.hits, c.trials);
        EXPECT_NEAR(i.low, c.low, 5e-4) << c.hits << "/" << c.trials;
        EXPECT_NEAR(i.high, c.high, 5e-4) << c.hits << "/" << c.trials;
        EXPECT_DOUBLE_EQ(i.share, static_cast<double>(c.hits) / c.trials);
    }
    // No trials must give an empty interval at 0, not a division by zero.
    const Interval none = WilsonInterval(0, 0);
    EXPECT_EQ(none.low, 0);
    EXPECT_EQ(none.high, 0);
}

TEST(ShardRange, ConsecutiveNearlyEqualPartsCoverEveryBattleOnce) {
    for (int64_t battles : {0, 1, 7, 10000, 99999999}) {
        for (int count : {1, 3, 8}) {
            int64_t next = 1;
            for (int k = 1; k <= count; ++k) {
                int64_t first = 0, last = 0;
                ShardRange(battles, k, count, first, last);
                EXPECT_EQ(first, next) << battles << " " << k << "/" << count;
                // With fewer battles than shards some shards are empty: last is then first - 1,
                // and the next shard begins at the same battle.
                EXPECT_LE(last - first + 1, battles / count + 1);
                EXPECT_GE(last - first + 1, battles / count);
                next = last + 1;
            }
            EXPECT_EQ(next, battles + 1);
        }
    }
}
