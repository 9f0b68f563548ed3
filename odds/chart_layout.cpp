#include "odds/chart_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int64_t MOST_BARS = 60;
constexpr double LEAST_BAR_WIDTH = 4;
// Texts are measured without a font: a digit or letter is taken as this share of
// the font height wide, a little more than most fonts need.
constexpr double CHARACTER_WIDTH = 0.62;

/// A step of 1, 2 or 5 times a power of ten that cuts `range` into at most `most` parts.
double NiceStep(double range, int most, double least) {
    const double raw = std::max(range / most, least);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * magnitude >= raw * (1 - 1e-9)) return m * magnitude;
    return 10 * magnitude;
}

std::string Number(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

/// Decimals needed to write multiples of the step exactly enough.
int DecimalsOf(double step) { return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9)); }

double TextWidth(const std::string& text, double size) { return static_cast<double>(text.size()) * size * CHARACTER_WIDTH; }

}  // namespace

ChartLayout LayOutHistogram(const Histogram& histogram, double width, double height, const ChartTitles& titles) {
    ChartLayout layout;
    layout.width = width;
    layout.height = height;
    layout.barColour = titles.barColour;
    const double titleSize = std::clamp(height * 0.065, 9.0, 16.0);
    const double labelSize = std::clamp(titleSize * 0.8, 8.0, 13.0);

    // The values that occur: bins from the first to the last that counted anything.
    int64_t firstBin = 0, lastBin = histogram.Bins() - 1;
    while (firstBin < lastBin && histogram.BinCount(firstBin) == 0) ++firstBin;
    while (lastBin > firstBin && histogram.BinCount(lastBin) == 0) --lastBin;
    const int64_t lowValue = histogram.BinLower(firstBin);
    const int64_t highValue = histogram.BinUpper(lastBin);  // the x axis runs to highValue + 1

    // The bars: neighbouring bins grouped so that the bars stay wide enough to see.
    const double roughPlotWidth = std::max(width * 0.75, 1.0);
    const int64_t mostBars = std::clamp<int64_t>(static_cast<int64_t>(roughPlotWidth / LEAST_BAR_WIDTH), 1, MOST_BARS);
    const int64_t binsShown = lastBin - firstBin + 1;
    const int64_t group = (binsShown + mostBars - 1) / mostBars;
    struct Bar {
        int64_t low, high, count;
    };
    std::vector<Bar> bars;
    for (int64_t bin = firstBin; bin <= lastBin; bin += group) {
        Bar bar{histogram.BinLower(bin), histogram.BinUpper(std::min(lastBin, bin + group - 1)), 0};
        for (int64_t b = bin; b <= std::min(lastBin, bin + group - 1); ++b) bar.count += histogram.BinCount(b);
        bars.push_back(bar);
    }
    const double total = static_cast<double>(std::max<int64_t>(histogram.Total(), 1));
    double highestShare = 0;
    for (const Bar& bar : bars) highestShare = std::max(highestShare, 100.0 * static_cast<double>(bar.count) / total);

    // The y axis: per cent of battles, up to a round value above the highest bar.
    const double yStep = NiceStep(std::max(highestShare, 1.0), 5, 0.01);
    const double yTop = std::max(yStep, std::ceil(highestShare / yStep - 1e-9) * yStep);
    const int yDecimals = DecimalsOf(yStep);
    double widestYLabel = 0;
    for (double v = 0; v <= yTop + yStep / 2; v += yStep)
        widestYLabel = std::max(widestYLabel, TextWidth(Number(v, yDecimals), labelSize));

    const double tick = labelSize * 0.4;
    const double left = labelSize * 1.6 + widestYLabel + tick + 4;
    const double right = std::max(8.0, width * 0.03);
    const double top = titleSize * 1.8;
    const double bottom = labelSize * 3.2 + tick;
    layout.plot = {left, top, std::max(width - left - right, 1.0), std::max(height - top - bottom, 1.0)};
    const ChartRect& plot = layout.plot;
    const double xSpan = static_cast<double>(highValue + 1 - lowValue);
    auto xOf = [&](double value) { return plot.x + (value - static_cast<double>(lowValue)) / xSpan * plot.width; };
    auto yOf = [&](double share) { return plot.y + plot.height - share / yTop * plot.height; };

    if (histogram.Total() > 0) {
        for (const Bar& bar : bars) {
            if (bar.count == 0) continue;
            const double x1 = xOf(static_cast<double>(bar.low));
            const double x2 = xOf(static_cast<double>(bar.high + 1));
            const double gap = x2 - x1 > 3 ? 1 : 0;
            const double y = yOf(100.0 * static_cast<double>(bar.count) / total);
            layout.bars.push_back({x1 + gap / 2, y, x2 - x1 - gap, plot.y + plot.height - y});
        }
    }

    const double axisY = plot.y + plot.height;
    layout.axes.push_back({plot.x, axisY, plot.x + plot.width, axisY});
    layout.axes.push_back({plot.x, plot.y, plot.x, axisY});

    for (double v = 0; v <= yTop + yStep / 2; v += yStep) {
        const double y = yOf(v);
        layout.ticks.push_back({plot.x - tick, y, plot.x, y});
        if (v > 0) layout.grid.push_back({plot.x, y, plot.x + plot.width, y});
        layout.texts.push_back({plot.x - tick - 2, y, Number(v, yDecimals), labelSize, ChartAlign::End,
                                ChartAlign::Centre, false, false});
    }

    // The x axis: each tick stands under the middle of its value's column; labels
    // never closer than their own width.
    const double widestXLabel = TextWidth(std::to_string(highValue), labelSize) + labelSize;
    const int mostXTicks = std::max(1, static_cast<int>(plot.width / widestXLabel));
    const double xStep = NiceStep(xSpan, std::min(mostXTicks, 10), 1);
    const int64_t step = std::max<int64_t>(1, static_cast<int64_t>(std::llround(xStep)));
    const int64_t firstTick = (lowValue + step - 1) / step * step;
    for (int64_t v = firstTick; v <= highValue; v += step) {
        const double x = xOf(static_cast<double>(v) + 0.5);
        layout.ticks.push_back({x, axisY, x, axisY + tick});
        layout.texts.push_back({x, axisY + tick + 2, std::to_string(v), labelSize, ChartAlign::Centre,
                                ChartAlign::Start, false, false});
    }

    layout.texts.push_back({width / 2, titleSize * 0.4, titles.title, titleSize, ChartAlign::Centre,
                            ChartAlign::Start, false, true});
    layout.texts.push_back({plot.x + plot.width / 2, height - labelSize * 0.3, titles.xLabel, labelSize,
                            ChartAlign::Centre, ChartAlign::End, false, false});
    layout.texts.push_back({labelSize * 0.3, plot.y + plot.height / 2, titles.yLabel, labelSize, ChartAlign::Centre,
                            ChartAlign::Start, true, false});
    return layout;
}
