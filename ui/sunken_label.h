#pragma once

#include <wx/window.h>

// A centred label in a sunken frame, such as the army headings. GTK draws no frame
// around a static text, so this one paints its own.
class CSunkenLabel : public wxWindow {
public:
    CSunkenLabel(wxWindow* parent, const wxString& text, const wxRect& area);

    /// A label never takes the keyboard focus.
    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);
};
