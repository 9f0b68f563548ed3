/*
 * Checks the geometry of a histogram chart and the files drawn from it. Each test fills a
 * Histogram by hand and has it laid out into bars, axes and texts, which the first two measure
 * against the plot's rectangle and the chart's size. The last one hands finished layouts to the
 * SVG and PNG writers and looks at the bytes that come out.
 */
#include "odds/chart_file.h"
#include "odds/chart_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

const ChartTitles TITLES{"Rounds fought", "rounds", "% of battles", 0x808080};

// The slack of 1e-6 lets a bar that touches the plot's edge pass, although adding position and
// size in doubles may round a little past it.
bool Inside(const ChartRect& r, const ChartRect& plot) {
    const double e = 1e-6;
    return r.x >= plot.x - e && r.y >= plot.y - e && r.x + r.width <= plot.x + plot.width + e &&
           r.y + r.height <= plot.y + plot.height + e;
}

std::vector<std::string> Labels(const ChartLayout& layout) {
    std::vector<std::string> labels;
    for (const ChartText& t : layout.texts) labels.push_back(t.text);
    return labels;
}

}  // namespace

TEST(ChartLayout, BarsStandOnTheAxisInsideThePlotWithTheirShares) {
    Histogram rounds(100);
    for (int i = 0; i < 30; ++i) rounds.Add(3);
    for (int i = 0; i < 70; ++i) rounds.Add(5);
    const ChartLayout layout = LayOutHistogram(rounds, 600, 300, TITLES);

    // Only the values that occur are shown (3 to 5): two bars, the empty 4 leaves a gap.
    ASSERT_EQ(layout.bars.size(), 2u);
    for (const ChartRect& bar : layout.bars) {
        EXPECT_TRUE(Inside(bar, layout.plot));
        // A bar's foot is y + height, so it must meet the plot's lower edge however tall the bar
        // is.
        EXPECT_NEAR(bar.y + bar.height, layout.plot.y + layout.plot.height, 1e-9);
    }
    // The ratio of the heights equals that of the shares only if the y axis starts at 0.
    EXPECT_NEAR(layout.bars[0].height / layout.bars[1].height, 30.0 / 70.0, 1e-9);
    EXPECT_LT(layout.bars[0].x + layout.bars[0].width, layout.bars[1].x);
    // The y axis runs to a round share above the tallest bar (70 %: 80 % in steps of 20).
    const std::vector<std::string> labels = Labels(layout);
    for (const char* label : {"0", "20", "40", "60", "80", "3", "4", "5", "Rounds fought", "rounds", "% of battles"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), label), labels.end()) << label;
    // An axis that ran to 100 in the same steps would pass the loop above too, so the label's
    // absence is checked on its own.
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "100"), labels.end());
    EXPECT_EQ(layout.axes.size(), 2u);
    for (const ChartText& t : layout.texts) {
        EXPECT_GE(t.x, 0);
        EXPECT_LE(t.x, layout.width);
        EXPECT_GE(t.y, 0);
        EXPECT_LE(t.y, layout.height);
    }
}

TEST(ChartLayout, ManyValuesAreGroupedIntoFewBarsAndAnEmptyHistogramHasNone) {
    Histogram men(100000);  // bins of 25 values
    // A step of 7 puts at least three values into each full bin of 25, so the data leaves no gaps
    // that would lower the number of bars.
    for (int64_t v = 0; v <= 100000; v += 7) men.Add(v);
    // The bars allowed depend on the chart's width. The lower bound of half as many keeps the
    // grouping from becoming too coarse.
    for (auto [width, most] : {std::pair{600.0, 60u}, std::pair{100.0, 18u}}) {
        const ChartLayout layout = LayOutHistogram(men, width, 300, TITLES);
        EXPECT_LE(layout.bars.size(), most) << width;
        EXPECT_GE(layout.bars.size(), most / 2) << width;
        double share = 0;
        for (const ChartRect& bar : layout.bars) {
            EXPECT_TRUE(Inside(bar, layout.plot));
            share += bar.height;
        }
        EXPECT_GT(share, 0);
    }
    // With nothing counted there is no total to take shares of, yet both axes must still be drawn.
    const ChartLayout empty = LayOutHistogram(Histogram(10), 300, 200, TITLES);
    EXPECT_TRUE(empty.bars.empty());
    EXPECT_EQ(empty.axes.size(), 2u);
}

TEST(ChartFile, SvgHoldsEveryPieceWithItsTextEscapedAndPngIsAPicture) {
    Histogram rounds(100);
    rounds.Add(2);
    ChartTitles titles = TITLES;
    titles.title = "Guards & <Archers>";
    const ChartLayout layout = LayOutHistogram(rounds, 400, 200, titles);
    const std::string svg = ChartsSvg({layout, layout});
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_NE(svg.find("height=\"400.00\""), std::string::npos);  // two charts, one under the other
    EXPECT_NE(svg.find("Guards &amp; &lt;Archers&gt;"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#808080\""), std::string::npos);

    const std::string dir = testing::TempDir();
    std::string error;
    // The ending is matched whatever its case: .PNG has to work like .png.
    EXPECT_TRUE(WriteChartFile(dir + "odds_chart.PNG", {layout}, error)) << error;
    std::FILE* png = std::fopen((dir + "odds_chart.PNG").c_str(), "rb");
    ASSERT_NE(png, nullptr);
    char magic[8] = {};
    EXPECT_EQ(std::fread(magic, 1, 8, png), 8u);
    std::fclose(png);
    // A PNG file begins with a byte that is no letter, followed by the letters PNG, hence the step
    // past the first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::remove((dir + "odds_chart.PNG").c_str());
    EXPECT_FALSE(WriteChartFile(dir + "odds_chart.gif", {layout}, error));
    EXPECT_EQ(error, "the picture's name must end in .svg or .png");
    EXPECT_FALSE(WriteChartFile("/nonexistent/dir/odds.svg", {layout}, error));
}
