/*
 * Works the design form's controls from test code. A helper finds the control by its resource id,
 * checks its kind, changes its value, makes sure the form hears of it and then calls Pump(). Where
 * wxWidgets sends no event for a change made by code, the helper builds the event and hands it to
 * the control; a text box sends its own. The larger steps, such as AddItem(), are put together
 * from these small ones.
 */
#include "main_form_driver.h"

#include "ui/main_form.h"
#include "ui/main_form_template.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace ui_test {

namespace {

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Returns a reference, so a control of the wrong kind leaves nothing to return: the failure is
// reported and the program aborted, not just the current test.
template <class T>
T& ControlAs(int resourceId)
{
    auto* control = dynamic_cast<T*>(&Control(resourceId));
    if (!control) {
        ADD_FAILURE() << "control " << resourceId << " is not of the expected kind";
        std::abort();
    }
    return *control;
}

}  // namespace

CMainForm& Form()
{
    auto* form = dynamic_cast<CMainForm*>(&ShownView());
    if (!form) {
        ADD_FAILURE() << "the design form is not shown";
        std::abort();
    }
    return *form;
}

std::vector<std::string> ChoiceEntries(int resourceId)
{
    auto& box = ControlAs<wxChoice>(resourceId);
    std::vector<std::string> entries;
    for (unsigned i = 0; i < box.GetCount(); ++i)
        entries.push_back(Utf8(box.GetString(i)));
    return entries;
}

std::string Chosen(int resourceId)
{
    auto& box = ControlAs<wxChoice>(resourceId);
    return box.GetSelection() == wxNOT_FOUND ? std::string() : Utf8(box.GetStringSelection());
}

void Choose(int resourceId, const std::string& text)
{
    auto& box = ControlAs<wxChoice>(resourceId);
    // The second argument makes the search case-sensitive, and the whole entry must match, so
    // "viking" alone does not find "viking [VIKI]".
    const int index = box.FindString(wxString::FromUTF8(text), true);
    ASSERT_NE(index, wxNOT_FOUND) << "\"" << text << "\" is not offered in box " << resourceId;
    box.SetSelection(index);
    // SetSelection() sends no event, so without this one the form would not learn of the choice.
    wxCommandEvent chosen(wxEVT_CHOICE, box.GetId());
    chosen.SetEventObject(&box);
    chosen.SetInt(index);
    chosen.SetString(box.GetString(index));
    box.HandleWindowEvent(chosen);
    Pump();
}

bool Checked(int resourceId)
{
    return ControlAs<wxCheckBox>(resourceId).GetValue();
}

void Click(int resourceId)
{
    auto& box = ControlAs<wxCheckBox>(resourceId);
    // The tick is flipped before the event goes out, so a handler that reads the box sees the new
    // state.
    box.SetValue(!box.GetValue());
    wxCommandEvent clicked(wxEVT_CHECKBOX, box.GetId());
    clicked.SetEventObject(&box);
    clicked.SetInt(box.GetValue());
    box.HandleWindowEvent(clicked);
    Pump();
}

std::string Text(int resourceId)
{
    return Utf8(ControlAs<wxTextCtrl>(resourceId).GetValue());
}

void Type(int resourceId, const std::string& text)
{
    // SetValue() sends the text event itself; one built by hand would make the form handle the
    // change twice.
    ControlAs<wxTextCtrl>(resourceId).SetValue(wxString::FromUTF8(text));
    Pump();
}

void SelectEntry(int resourceId, int entry)
{
    auto& list = ControlAs<wxListBox>(resourceId);
    // An entry of -1 equals wxNOT_FOUND and removes the selection; the form is told of that as
    // well.
    list.SetSelection(entry);
    wxCommandEvent selected(wxEVT_LISTBOX, list.GetId());
    selected.SetEventObject(&list);
    selected.SetInt(entry);
    list.HandleWindowEvent(selected);
    Pump();
}

int EntryStartingWith(int resourceId, const std::string& start)
{
    const std::vector<std::string> entries = Entries(resourceId);
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a test for a prefix.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].rfind(start, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

void AddItem(const std::string& item, int amount)
{
    Choose(IDC_ITEMS, item);
    Type(IDC_AMOUNT, std::to_string(amount));
    PressButton(IDC_ADD_ITEM);
}

void StudySkill(const std::string& skill, const std::string& months)
{
    Choose(IDC_SKILLS, skill);
    Choose(IDC_MONTHS, months);
    PressButton(IDC_STUDY);
}

std::string Description()
{
    std::string text;
    for (const std::string& line : Entries(IDC_DESCRIPTION))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace ui_test
