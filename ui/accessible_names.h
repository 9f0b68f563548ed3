#pragma once

#include <wx/string.h>

class wxWindow;

// What a screen reader reads for a control. wxWidgets 3.2 on GTK is built without its
// accessibility classes (wxUSE_ACCESSIBILITY is 0), so the names and label relations go
// straight to the control's GTK accessible object (ATK), which the reader sees.

/// Gives the control its accessible name (and the same wx window name).
void SetAccessibleName(wxWindow& control, const wxString& name);

/// Makes `label` the label of `control` in both directions (labelled-by, label-for) and
/// names the control with `name`, the label's text unless given.
void LabelControl(wxWindow& label, wxWindow& control, const wxString& name = wxString());

/// The accessible name a screen reader would read for the control; empty when none.
wxString AccessibleName(wxWindow& control);

/// Whether the control's accessible object is labelled by the label's.
bool IsLabelledBy(wxWindow& control, wxWindow& label);
