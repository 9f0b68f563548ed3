#include "ui/dialog_layout.h"

#include "ui/app_icon.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Inserts the digits of the clipboard's text (or of the primary selection) into the box.
void PasteDigits(wxTextCtrl* edit, bool primary)
{
    wxString pasted;
    wxTheClipboard->UsePrimarySelection(primary);
    if (wxTheClipboard->Open()) {
        wxTextDataObject data;
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) pasted = data.GetText();
        wxTheClipboard->Close();
    }
    wxTheClipboard->UsePrimarySelection(false);
    wxString digits;
    for (wxUniChar c : pasted)
        if (c >= '0' && c <= '9') digits += c;
    if (!digits.empty()) edit->WriteText(digits);
}

// Digits-only edit box: a rejected key leaves the text exactly as it was (a
// validator on GTK would first delete a selected number).
void AcceptDigitsOnly(wxTextCtrl* edit)
{
    edit->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool printable = key >= WXK_SPACE && key < WXK_DELETE && !event.HasAnyModifiers();
        if (!printable || (key >= '0' && key <= '9')) event.Skip();
    });
    // A paste keeps only the digits of what is pasted, as typing would, in place of the
    // selection; pasting no digit at all changes nothing. The middle button pastes the
    // primary selection where it is clicked.
    edit->Bind(wxEVT_TEXT_PASTE, [edit](wxClipboardTextEvent&) { PasteDigits(edit, false); });
    edit->Bind(wxEVT_MIDDLE_DOWN, [edit](wxMouseEvent& event) {
        long at = 0;
        if (edit->HitTest(event.GetPosition(), &at) != wxTE_HT_UNKNOWN) edit->SetInsertionPoint(at);
        PasteDigits(edit, true);
    });
}

// Entries of a view-only list cannot be selected.
void RefuseSelection(wxListBox* list)
{
    list->Bind(wxEVT_LISTBOX, [list](wxCommandEvent&) { list->SetSelection(wxNOT_FOUND); });
}

wxWindow* CreateControl(wxWindow* parent, const ControlRow& row)
{
    const int id = row.id < 0 ? wxID_ANY : WxId(row.id);
    const wxRect r = DialogRect(parent, row.x, row.y, row.w, row.h);
    const wxString text = wxString::FromUTF8(row.text ? row.text : "");
    switch (row.kind) {
    case CTL_LABEL:
        return new wxStaticText(parent, id, text, r.GetPosition(), r.GetSize(),
                                wxST_NO_AUTORESIZE | row.style);
    case CTL_LABEL_SUNKEN:
        return new wxStaticText(parent, id, text, r.GetPosition(), r.GetSize(),
                                wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL | wxBORDER_SUNKEN | row.style);
    case CTL_GROUP:
        return new wxStaticBox(parent, id, text, r.GetPosition(), r.GetSize(), row.style);
    case CTL_BUTTON:
    case CTL_DEFAULT_BUTTON: {
        auto* button = new wxButton(parent, id, text, r.GetPosition(), r.GetSize(), row.style);
        if (row.kind == CTL_DEFAULT_BUTTON) button->SetDefault();
        return button;
    }
    case CTL_CHECK:
        return new wxCheckBox(parent, id, text, r.GetPosition(), r.GetSize(), row.style);
    case CTL_EDIT:
    case CTL_EDIT_DIGITS: {
        auto* edit = new wxTextCtrl(parent, id, text, r.GetPosition(), r.GetSize(), row.style);
        if (row.kind == CTL_EDIT_DIGITS) AcceptDigitsOnly(edit);
        return edit;
    }
    case CTL_DROPDOWN:
    case CTL_DROPDOWN_SORTED: {
        // The template's height is that of the open list; the closed box keeps its natural height.
        const long sort = row.kind == CTL_DROPDOWN_SORTED ? wxCB_SORT : 0;
        return new wxChoice(parent, id, r.GetPosition(), wxSize(r.width, -1), 0, nullptr, sort | row.style);
    }
    case CTL_LIST_VIEW:
    case CTL_LIST_SINGLE: {
        auto* list = new wxListBox(parent, id, r.GetPosition(), r.GetSize(), 0, nullptr,
                                   wxLB_SINGLE | row.style);
        if (row.kind == CTL_LIST_VIEW) RefuseSelection(list);
        return list;
    }
    case CTL_ICON:
        return new wxStaticBitmap(parent, id, AppIconBitmap(r.GetSize()), r.GetPosition(), r.GetSize(), row.style);
    }
    return nullptr;
}

}  // namespace

wxRect DialogRect(const wxWindow* window, int x, int y, int w, int h)
{
    return wxRect(window->ConvertDialogToPixels(wxPoint(x, y)), window->ConvertDialogToPixels(wxSize(w, h)));
}

wxSize DialogSize(const wxWindow* window, int w, int h)
{
    return window->ConvertDialogToPixels(wxSize(w, h));
}

std::vector<wxWindow*> CreateControls(wxWindow* parent, std::span<const ControlRow> rows)
{
    std::vector<wxWindow*> made;
    made.reserve(rows.size());
    for (const ControlRow& row : rows) made.push_back(CreateControl(parent, row));
    return made;
}
