#pragma once

#include "odds/chart_layout.h"

#include <wx/panel.h>

#include <functional>

// A chart of the odds window: the odds library lays the chart out for the panel's
// size in pixels (the same layout step that makes the plot files), and the panel
// draws the bars, axes, ticks and texts with a wxGraphicsContext. The layout is made
// again at every paint, so a resized window is redrawn at once at its new size.
class COddsChartPanel : public wxPanel {
public:
    using LayOut = std::function<ChartLayout(double width, double height)>;

    explicit COddsChartPanel(wxWindow* parent);

    /// Shows the chart that `layOut` makes; an empty function shows a blank panel.
    void SetChart(LayOut layOut);
    /// True when a chart is set.
    bool HasChart() const { return static_cast<bool>(layOut); }
    /// The layout drawn by the last paint (width 0 before any).
    const ChartLayout& DrawnLayout() const { return drawn; }

private:
    void OnPaint(wxPaintEvent& event);

    LayOut layOut;
    ChartLayout drawn;
};
