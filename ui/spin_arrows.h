#pragma once

#include <wx/control.h>

class wxTextCtrl;

// A small up/down arrow pair attached to a number box: GTK's own spin button is a wide
// "-/+" pair that does not fit beside the amount box. It keeps a position inside its
// range and writes it into the box as a decimal number; the arrow keys in the box work
// the arrows. As with the platform default range, the lowest position may be the larger
// number, so that the up arrow counts down.
class CSpinArrows : public wxControl {
public:
    /// Arrows `width` pixels wide at the box's right edge (the box narrows to make room),
    /// with the range from lowest to highest position.
    CSpinArrows(wxTextCtrl* box, int id, int width, int lowest, int highest);

    /// Moves one step towards the highest position (the up arrow), or towards the lowest
    /// (the down arrow), starting from the number in the box; stops at the range's ends.
    void Step(bool up);
    /// The position last written or read, within the range.
    int Position() const { return position; }

    /// The arrows are worked by the mouse and by the box's arrow keys, never focused.
    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnBoxKey(wxKeyEvent& event);

    wxTextCtrl* box;
    int lowest;
    int highest;
    int position;
    int pressed = 0;  // 1: up arrow held, -1: down arrow held, 0: none
};
