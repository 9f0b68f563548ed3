/*
 * Paints a one-pixel frame and centred text from the window's own label and font, reading the
 * system colours at each paint.
 */
#include "ui/sunken_label.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

CSunkenLabel::CSunkenLabel(wxWindow* parent, const wxString& text, const wxRect& area)
    : wxWindow(parent, wxID_ANY, area.GetPosition(), area.GetSize(), wxBORDER_NONE)
{
    SetLabel(text);
    Bind(wxEVT_PAINT, &CSunkenLabel::OnPaint, this);
}

void CSunkenLabel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxRect inner(1, 1, size.x - 2, size.y - 2);
    // Shadow above and to the left, light below and to the right: the frame looks pressed in.
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(0, 0, size.x - 1, 0);
    dc.DrawLine(0, 0, 0, size.y - 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    // wx leaves out a line's end point, so the shadow lines stop short of the top right and bottom
    // left corners; these lines run to the full size to cover both, and the bottom right one.
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    dc.SetFont(GetFont());
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawLabel(GetLabel(), inner, wxALIGN_CENTRE);
}
