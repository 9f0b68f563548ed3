/*
 * Draws one chart with a wxGraphicsContext from a layout that a stored function makes for the
 * panel's current size. SetChart only stores the function and asks for a repaint; OnPaint then
 * calls it, keeps the layout for DrawnLayout, and strokes or fills its parts from back to front.
 */
#include "ui/odds_chart_panel.h"

#include "ui/wx_text.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <cmath>
#include <numbers>
#include <memory>

namespace {

wxColour ColourOf(uint32_t rgb)
{
    // Each cast keeps the low eight bits, so 0x336699 gives red 0x33, green 0x66 and blue 0x99.
    return wxColour(static_cast<unsigned char>(rgb >> 16), static_cast<unsigned char>(rgb >> 8),
                    static_cast<unsigned char>(rgb));
}

void StrokeLines(wxGraphicsContext& gc, const std::vector<ChartLine>& lines)
{
    for (const ChartLine& line : lines) gc.StrokeLine(line.x1, line.y1, line.x2, line.y2);
}

/// Where a text of `extent` starts along one direction when anchored at `at`.
double Start(double at, double extent, ChartAlign align)
{
    // A text 40 wide anchored at 100 starts at 100, 80 or 60 for Start, Centre and End.
    switch (align) {
        case ChartAlign::Start: return at;
        case ChartAlign::Centre: return at - extent / 2;
        case ChartAlign::End: return at - extent;
    }
    return at;
}

void DrawText(wxGraphicsContext& gc, const ChartText& text)
{
    // The layout gives the font's height in pixels.
    wxFont font(wxFontInfo(wxSize(0, std::max(1, static_cast<int>(std::lround(text.size))))).Bold(text.bold));
    // Must come before the measuring below, which uses the context's current font.
    gc.SetFont(font, *wxBLACK);
    const wxString shown = ToWx(text.text);
    double width = 0, height = 0;
    gc.GetTextExtent(shown, &width, &height);
    if (!text.upright) {
        gc.DrawText(shown, Start(text.x, width, text.horizontal), Start(text.y, height, text.vertical));
        return;
    }
    // Turned a quarter anticlockwise about the anchor: the text's own "across" runs up
    // the screen and its "down" to the right.
    gc.PushState();
    // The anchor becomes the origin, which is why the turned text is aligned about 0 and not about
    // its own coordinates.
    gc.Translate(text.x, text.y);
    gc.Rotate(-std::numbers::pi / 2);
    gc.DrawText(shown, Start(0, width, text.horizontal), Start(0, height, text.vertical));
    gc.PopState();
}

}  // namespace

COddsChartPanel::COddsChartPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxBORDER_THEME)
{
    // wxAutoBufferedPaintDC needs this style, and it leaves the whole background to OnPaint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(260, 150)));
    Bind(wxEVT_PAINT, &COddsChartPanel::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
}

void COddsChartPanel::SetChart(LayOut chart)
{
    layOut = std::move(chart);
    Refresh();
}

void COddsChartPanel::OnPaint(wxPaintEvent&)
{
    // Created before the early returns, because a paint handler must make its paint DC even when
    // there is nothing to draw.
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxSize size = GetClientSize();
    if (!layOut || size.x <= 0 || size.y <= 0) return;
    drawn = layOut(size.x, size.y);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (!gc) return;

    gc->SetPen(wxPen(wxColour(225, 225, 225), 1));
    StrokeLines(*gc, drawn.grid);
    // Without a pen the bars are plain filled areas with no outline.
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(ColourOf(drawn.barColour)));
    for (const ChartRect& bar : drawn.bars) gc->DrawRectangle(bar.x, bar.y, bar.width, bar.height);
    gc->SetPen(wxPen(*wxBLACK, 1));
    StrokeLines(*gc, drawn.axes);
    StrokeLines(*gc, drawn.ticks);
    for (const ChartText& text : drawn.texts) DrawText(*gc, text);
}
