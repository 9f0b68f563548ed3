/*
 * Takes a strip off the right of a text box and turns mouse presses there, and arrow keys in the
 * box, into steps of its number. Both inputs meet in Step, which reads the text again before
 * moving, so typed numbers count without a change handler. The mouse handlers also set `pressed`,
 * from which OnPaint draws one half pushed in.
 */
#include "ui/spin_arrows.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The number the box shows, when it holds one (blanks around it allowed).
bool BoxNumber(const wxTextCtrl& box, int& number)
{
    std::string text = box.GetValue().ToStdString();
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // The whole trimmed text must be used up: " 12 " gives 12, while "12x" stops early and fails.
    // A number too large for int fails through the error code.
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc() && stop == end;
}

}  // namespace

CSpinArrows::CSpinArrows(wxTextCtrl* box, int id, int width, int lowest, int highest)
    : wxControl(box->GetParent(), id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS),
      box(box), lowest(lowest), highest(highest), position(lowest)
{
    // The wxAutoBufferedPaintDC in OnPaint requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Placed at the box's right edge; the box gives up that much of its width.
    const wxRect area = box->GetRect();
    box->SetSize(area.x, area.y, area.width - width, area.height);
    SetSize(area.x + area.width - width, area.y, width, area.height);
    int start;
    if (BoxNumber(*box, start))
        position = std::clamp(start, std::min(lowest, highest), std::max(lowest, highest));

    Bind(wxEVT_PAINT, &CSpinArrows::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSpinArrows::OnMouseDown, this);
    // A quick second press arrives as a double click; without this line it would make no step.
    Bind(wxEVT_LEFT_DCLICK, &CSpinArrows::OnMouseDown, this);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { pressed = 0; Refresh(); });
    // The mouse is not captured, so a release outside may not arrive here; leaving lets the arrow
    // up instead.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { pressed = 0; Refresh(); });
    box->Bind(wxEVT_KEY_DOWN, &CSpinArrows::OnBoxKey, this);
}

wxSize CSpinArrows::DoGetBestSize() const
{
    return GetSize();
}

void CSpinArrows::Step(bool up)
{
    // A number typed beyond the range counts as the range's nearest end.
    int current;
    // Text that is no number leaves the position as it was, and the step starts from there. The
    // bounds are sorted because std::clamp needs the smaller one first: with lowest 100 and
    // highest 0, up takes 40 to 39.
    if (BoxNumber(*box, current))
        position = std::clamp(current, std::min(lowest, highest), std::max(lowest, highest));
    const int towards = up ? highest : lowest;
    if (position != towards)
        position += towards > position ? 1 : -1;
    // Setting the text sends the box's change event, as typing would.
    box->SetValue(wxString::Format("%d", position));
}

void CSpinArrows::OnMouseDown(wxMouseEvent& event)
{
    const bool up = event.GetY() < GetClientSize().y / 2;
    pressed = up ? 1 : -1;
    Refresh();
    Step(up);
}

void CSpinArrows::OnBoxKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_UP:
    case WXK_NUMPAD_UP:
        Step(true);
        break;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        Step(false);
        break;
    default:
        // Skipping passes other keys on to the box, so typing still works.
        event.Skip();
    }
}

void CSpinArrows::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    wxRendererNative& renderer = wxRendererNative::Get();
    const int half = size.y / 2;
    const wxRect halves[2] = {wxRect(0, 0, size.x, half), wxRect(0, half, size.x, size.y - half)};
    for (int i = 0; i < 2; ++i) {
        const bool isPressed = (i == 0 && pressed == 1) || (i == 1 && pressed == -1);
        renderer.DrawPushButton(this, dc, halves[i], isPressed ? int(wxCONTROL_PRESSED) : 0);
        // A small solid triangle, pointing up in the upper half and down in the lower.
        const wxRect& r = halves[i];
        // Rounding to an even width keeps the tip centred. A half 16 wide and 11 high gives
        // min(12, 18) = 12, so w is 10 and h is 5.
        const int w = std::max(3, std::min(r.width - 4, (r.height - 2) * 2) / 2 * 2 - 2);
        const int h = w / 2;
        const int cx = r.x + r.width / 2;
        const int top = r.y + (r.height - h) / 2;
        wxPoint tri[3];
        if (i == 0) {
            tri[0] = wxPoint(cx - w / 2, top + h);
            tri[1] = wxPoint(cx + w / 2, top + h);
            tri[2] = wxPoint(cx, top);
        } else {
            tri[0] = wxPoint(cx - w / 2, top);
            tri[1] = wxPoint(cx + w / 2, top);
            tri[2] = wxPoint(cx, top + h);
        }
        const wxColour ink = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
        dc.SetPen(wxPen(ink));
        dc.SetBrush(wxBrush(ink));
        dc.DrawPolygon(3, tri);
    }
}
