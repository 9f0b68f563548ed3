/*
 * Draws laid-out charts into one picture, stacked from top to bottom, either as SVG text or as a
 * PNG painted with cairo. WriteChartFile picks the format from the name's ending. Both renderers
 * walk the charts with a running offset dy, added to each y because a layout counts from its own
 * top left corner. Both paint grid, bars, axes, ticks and texts in that order, so later parts
 * cover earlier ones; a change to one renderer's order or alignment needs the same in the other.
 */
#include "odds/chart_file.h"

#include "odds/cairo_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace {

constexpr const char* FONT = "sans-serif";
constexpr uint32_t TEXT_COLOUR = 0x222222;
constexpr uint32_t AXIS_COLOUR = 0x444444;
constexpr uint32_t GRID_COLOUR = 0xdddddd;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The widest chart decides. Starting at 1 keeps the page at least one unit wide, even for an empty
// list.
double PageWidth(const std::vector<ChartLayout>& charts) {
    double width = 1;
    for (const ChartLayout& c : charts) width = std::max(width, c.width);
    return width;
}

double PageHeight(const std::vector<ChartLayout>& charts) {
    double height = 0;
    for (const ChartLayout& c : charts) height += c.height;
    return std::max(height, 1.0);
}

// --- SVG

std::string Colour(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffff));
    return text;
}

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Works byte by byte on the input, so an '&' it writes itself is not escaped again. The unsigned
// comparison lets bytes from 0x80 up through, which keeps UTF-8 letters whole; a line break is
// dropped, a tab stays.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default:
                // Control characters are not allowed in XML.
                if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

void SvgLine(std::string& svg, const ChartLine& l, double dy, uint32_t colour) {
    svg += "<line x1=\"" + Num(l.x1) + "\" y1=\"" + Num(l.y1 + dy) + "\" x2=\"" + Num(l.x2) + "\" y2=\"" +
           Num(l.y2 + dy) + "\" stroke=\"" + Colour(colour) + "\" stroke-width=\"1\"/>\n";
}

// SVG places text by its baseline, so the vertical alignment becomes a dy in shares of the font
// height: at size 10, Start moves the baseline 8.00 down, Centre 3.60 down and End 2.00 up.
void SvgText(std::string& svg, const ChartText& t, double dy) {
    const char* anchor = t.horizontal == ChartAlign::Start ? "start" : t.horizontal == ChartAlign::Centre ? "middle" : "end";
    // The baseline below the anchor: a font's capitals stand about 0.72 of its height.
    const double shift = t.vertical == ChartAlign::Start ? 0.8 : t.vertical == ChartAlign::Centre ? 0.36 : -0.2;
    const double x = t.x, y = t.y + dy;
    svg += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" dy=\"" + Num(shift * t.size) + "\" font-size=\"" +
           Num(t.size) + "\" text-anchor=\"" + anchor + "\"";
    if (t.bold) svg += " font-weight=\"bold\"";
    // Turns about the anchor itself, page offset included. The dy above applies inside the turned
    // system, so an upright text is aligned in its own directions.
    if (t.upright) svg += " transform=\"rotate(-90 " + Num(x) + " " + Num(y) + ")\"";
    svg += '>';
    svg += Escaped(t.text);
    svg += "</text>\n";
}

// --- PNG

void SetColour(const CairoLibrary& cairo, cairo_t* cr, uint32_t rgb) {
    cairo.set_source_rgb(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0);
}

// Rounding comes before the half: x = 10.3 becomes 10.5, and an upright stroke one wide then fills
// exactly the pixel column from 10 to 11.
void CairoLine(const CairoLibrary& cairo, cairo_t* cr, const ChartLine& l, double dy) {
    // Half-pixel offsets keep one-pixel lines sharp.
    cairo.move_to(cr, std::round(l.x1) + 0.5, std::round(l.y1 + dy) + 0.5);
    cairo.line_to(cr, std::round(l.x2) + 0.5, std::round(l.y2 + dy) + 0.5);
    cairo.stroke(cr);
}

void CairoText(const CairoLibrary& cairo, cairo_t* cr, const ChartText& t, double dy) {
    cairo.select_font_face(cr, FONT, CAIRO_FONT_SLANT_NORMAL, t.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo.set_font_size(cr, t.size);
    cairo_text_extents_t extents;
    cairo.text_extents(cr, t.text.c_str(), &extents);
    cairo_font_extents_t font;
    cairo.font_extents(cr, &font);
    const double w = extents.x_advance;
    const double across = t.horizontal == ChartAlign::Start ? 0 : t.horizontal == ChartAlign::Centre ? -w / 2 : -w;
    // The text's box: from its ascent above the baseline to its descent below.
    const double box = font.ascent + font.descent;
    // With ascent 9 and descent 3 the box is 12 high: the baseline goes 9 below the anchor for
    // Start, 3 below for Centre and 3 above for End.
    const double down = t.vertical == ChartAlign::Start ? font.ascent
                        : t.vertical == ChartAlign::Centre ? font.ascent - box / 2
                                                             : -font.descent;
    // The order matters: the origin moves to the anchor first, then the axes turn, so across and
    // down count along the text. The restore undoes both, or the next text would be placed
    // relative to this one.
    cairo.save(cr);
    cairo.translate(cr, t.x, t.y + dy);
    if (t.upright) cairo.rotate(cr, -M_PI / 2);
    cairo.move_to(cr, across, down);
    cairo.show_text(cr, t.text.c_str());
    cairo.restore(cr);
}

bool WritePng(const std::string& path, const std::vector<ChartLayout>& charts, std::string& error) {
    const CairoLibrary* library = LoadCairo(error);
    if (!library) return false;
    const CairoLibrary& cairo = *library;
    const int width = static_cast<int>(std::ceil(PageWidth(charts)));
    const int height = static_cast<int>(std::ceil(PageHeight(charts)));
    std::unique_ptr<cairo_surface_t, decltype(cairo.surface_destroy)> surface(
        cairo.image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo.surface_destroy);
    // cairo hands back a surface in an error state rather than null, so the status is what tells a
    // failed creation, such as a size it cannot hold.
    if (cairo.surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = cairo.status_to_string(cairo.surface_status(surface.get()));
        return false;
    }
    std::unique_ptr<cairo_t, decltype(cairo.destroy)> context(cairo.create(surface.get()), cairo.destroy);
    cairo_t* cr = context.get();
    cairo.set_source_rgb(cr, 1, 1, 1);
    cairo.paint(cr);
    cairo.set_line_width(cr, 1);
    double dy = 0;
    for (const ChartLayout& c : charts) {
        SetColour(cairo, cr, GRID_COLOUR);
        for (const ChartLine& l : c.grid) CairoLine(cairo, cr, l, dy);
        SetColour(cairo, cr, c.barColour);
        // The bars gather in one path that is filled once after the loop, which works because they
        // share the chart's one colour.
        for (const ChartRect& r : c.bars) cairo.rectangle(cr, r.x, r.y + dy, r.width, r.height);
        cairo.fill(cr);
        SetColour(cairo, cr, AXIS_COLOUR);
        for (const ChartLine& l : c.axes) CairoLine(cairo, cr, l, dy);
        for (const ChartLine& l : c.ticks) CairoLine(cairo, cr, l, dy);
        SetColour(cairo, cr, TEXT_COLOUR);
        for (const ChartText& t : c.texts) CairoText(cairo, cr, t, dy);
        dy += c.height;
    }
    cairo.surface_flush(surface.get());
    const cairo_status_t written = cairo.surface_write_to_png(surface.get(), path.c_str());
    if (written != CAIRO_STATUS_SUCCESS) {
        error = cairo.status_to_string(written);
        return false;
    }
    return true;
}

}  // namespace

std::string ChartsSvg(const std::vector<ChartLayout>& charts) {
    const double width = PageWidth(charts), height = PageHeight(charts);
    // The viewBox equals the page size, so one layout unit is one SVG unit. The white rectangle
    // comes first because SVG paints in document order.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      Num(width) + "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(width) + " " + Num(height) +
                      "\" font-family=\"" + FONT + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    double dy = 0;
    for (const ChartLayout& c : charts) {
        svg += "<g>\n";
        for (const ChartLine& l : c.grid) SvgLine(svg, l, dy, GRID_COLOUR);
        for (const ChartRect& r : c.bars)
            svg += "<rect x=\"" + Num(r.x) + "\" y=\"" + Num(r.y + dy) + "\" width=\"" + Num(r.width) + "\" height=\"" +
                   Num(r.height) + "\" fill=\"" + Colour(c.barColour) + "\"/>\n";
        for (const ChartLine& l : c.axes) SvgLine(svg, l, dy, AXIS_COLOUR);
        for (const ChartLine& l : c.ticks) SvgLine(svg, l, dy, AXIS_COLOUR);
        svg += "<g fill=\"" + Colour(TEXT_COLOUR) + "\">\n";
        for (const ChartText& t : c.texts) SvgText(svg, t, dy);
        svg += "</g>\n</g>\n";
        dy += c.height;
    }
    return svg + "</svg>\n";
}

bool WriteChartFile(const std::string& path, const std::vector<ChartLayout>& charts, std::string& error) {
    const std::string name = Lower(path);
    if (name.ends_with(".png")) return WritePng(path, charts, error);
    if (!name.ends_with(".svg")) {
        error = "the picture's name must end in .svg or .png";
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << ChartsSvg(charts);
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the test below. A failed open is caught there too.
    out.close();
    if (!out) {
        error = "it cannot be written";
        return false;
    }
    return true;
}
