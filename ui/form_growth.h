#pragma once

#include <wx/window.h>

// Widening a form laid out from a template, one column at a time, so that every control
// keeps its order and its place relative to the others.

// A horizontal band of the form: the controls whose top lies in [top, bottom) pixels.
struct FormBand {
    int top;
    int bottom;
};

/// Inserts `extra` pixels at the vertical line `line` within the band: a control of the
/// band that starts at or right of the line moves right, one that starts left of it and
/// reaches it grows. Nothing happens for `extra` of 0 or less.
void WidenColumn(wxWindow& form, FormBand band, int line, int extra);

/// The right edge (one past the last pixel) of the band's right-most control.
int RightEdge(const wxWindow& form, FormBand band);
