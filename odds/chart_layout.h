#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "odds/histogram.h"

// The layout of one histogram chart: bars, axes, ticks and texts in the chart's own
// coordinates (x to the right, y downwards, 0,0 the top left corner, the units those
// of the size asked for: pixels for a window, points for a file). It knows no drawing
// library: a renderer only draws what it is given (odds/chart_file.h for SVG and PNG
// files; the desktop window draws the same layout with its own graphics context).

struct ChartRect {
    double x = 0, y = 0, width = 0, height = 0;
};

struct ChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Where a text stands relative to its point.
enum class ChartAlign { Start, Centre, End };

struct ChartText {
    double x = 0, y = 0;  // the anchor point
    std::string text;
    double size = 10;     // font height
    // Horizontal: Start puts the text's left end at x; Centre, its middle; End, its right
    // end. Vertical: Start puts its top at y, Centre its middle, End its bottom.
    ChartAlign horizontal = ChartAlign::Start;
    ChartAlign vertical = ChartAlign::Start;
    bool upright = false;  // turned a quarter anticlockwise (reads upwards), the anchor
                           // taken in the turned text's own directions
    bool bold = false;
};

// What a chart shows and says.
struct ChartTitles {
    std::string title;   // above the chart
    std::string xLabel;  // under the x axis
    std::string yLabel;  // beside the y axis, upright
    uint32_t barColour = 0x4e79a7;  // 0xRRGGBB
};

struct ChartLayout {
    double width = 0, height = 0;
    ChartRect plot;                // the area inside the axes
    std::vector<ChartRect> bars;   // one per group of values, left to right
    std::vector<ChartLine> axes;   // the x axis, then the y axis
    std::vector<ChartLine> ticks;  // tick marks on both axes
    std::vector<ChartLine> grid;   // light lines across the plot at the y ticks
    std::vector<ChartText> texts;  // title, tick labels, axis labels
    uint32_t barColour = 0x4e79a7;
};

/// Lays out the histogram as bars of the share of battles (y, in per cent) for each
/// value or group of values (x), over the values that occur, in a chart of the given
/// size. At most one bar per 4 units of width and never more than 60 bars: neighbouring
/// bins are grouped when there are more. An empty histogram gives axes and titles only.
ChartLayout LayOutHistogram(const Histogram& histogram, double width, double height, const ChartTitles& titles);
