/*
 * Widens a column of child controls in place and measures how far right a band reaches; both pick
 * controls by their top edge alone.
 */
#include "ui/form_growth.h"

#include <algorithm>

namespace {

bool InBand(const wxRect& r, FormBand band)
{
    return r.y >= band.top && r.y < band.bottom;
}

}  // namespace

void WidenColumn(wxWindow& form, FormBand band, int line, int extra)
{
    if (extra <= 0)
        return;
    for (wxWindow* child : form.GetChildren()) {
        const wxRect r = child->GetRect();
        if (!InBand(r, band))
            continue;
        if (r.x >= line)
            child->SetSize(r.x + extra, r.y, r.width, r.height);
        else if (r.x + r.width >= line)
            child->SetSize(r.x, r.y, r.width + extra, r.height);
    }
}

int RightEdge(const wxWindow& form, FormBand band)
{
    // Stays 0 when the band holds no control.
    int edge = 0;
    for (const wxWindow* child : form.GetChildren()) {
        const wxRect r = child->GetRect();
        if (InBand(r, band))
            edge = std::max(edge, r.x + r.width);
    }
    return edge;
}
