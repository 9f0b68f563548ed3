#pragma once

#include "ui/resource_ids.h"

#include <wx/gdicmn.h>
#include <wx/window.h>

#include <span>
#include <vector>

// Dialog templates as tables. Positions and sizes are in dialog units of the
// window's own font (a quarter of the average character width across, an eighth
// of the character height down), so the layout follows the system font.

enum ControlKind {
    CTL_LABEL,           // static text, left aligned
    CTL_LABEL_SUNKEN,    // static text, centred, sunken frame
    CTL_GROUP,           // group box
    CTL_BUTTON,          // push button
    CTL_DEFAULT_BUTTON,  // push button pressed by Enter
    CTL_CHECK,           // check box, toggles on click
    CTL_EDIT,            // single-line edit box, scrolls horizontally
    CTL_EDIT_DIGITS,     // the same, accepting digits only
    CTL_DROPDOWN,        // drop-down list (wxChoice); h is the height with the list open
    CTL_DROPDOWN_SORTED, // the same, entries sorted by their text
    CTL_LIST_VIEW,       // list box whose entries cannot be selected, vertical scroll bar
    CTL_LIST_SINGLE,     // list box with single selection, vertical scroll bar
    CTL_ICON,            // the program's icon
};

struct ControlRow {
    int id;            // resource number, -1 for none (mapped with WxId)
    ControlKind kind;
    const char* text;  // shown text, as it stands in the template
    int x, y, w, h;    // dialog units
    long style = 0;    // extra wx style bits
};

/// The rectangle in pixels of a dialog-unit rectangle, in the font of `window`.
wxRect DialogRect(const wxWindow* window, int x, int y, int w, int h);

/// A dialog-unit size in pixels, in the font of `window`.
wxSize DialogSize(const wxWindow* window, int w, int h);

/// The controls made on `parent`, one per row in row order (which is the tab order).
std::vector<wxWindow*> CreateControls(wxWindow* parent, std::span<const ControlRow> rows);

/// The same for a table given as a C array.
template <std::size_t N>
std::vector<wxWindow*> CreateControls(wxWindow* parent, const ControlRow (&rows)[N])
{
    return CreateControls(parent, std::span<const ControlRow>(rows, N));
}

/// The control of `parent` with the resource number `id`, or nullptr.
template <class T = wxWindow>
T* ControlOf(const wxWindow* parent, int id)
{
    return dynamic_cast<T*>(parent->FindWindow(WxId(id)));
}
