#include "ui/battle_report.h"

#include "core/text_buffer.h"
#include "setup/main_doc.h"
#include "ui/add_text_lines.h"
#include "ui/dialog_layout.h"
#include "ui/main_frame.h"

#include <wx/button.h>
#include <wx/listbox.h>

#include <algorithm>

namespace {

constexpr int kTemplateWidth = 166;
constexpr int kTemplateHeight = 86;

//  id                kind                text                             x    y    w    h
const ControlRow kResultsView[] = {
    {IDC_REPORT_LIST,  CTL_LIST_VIEW,      nullptr,                          7,   7, 158,  59},
    {ID_CLOSE_RESULTS, CTL_DEFAULT_BUTTON, "&Close",                       115,  70,  50,  14},
    {ID_UPDATE_ARMIES, CTL_BUTTON,         "&Update Armies with Survivors",  7,  70, 104,  14},
};

// Margin around the controls and gap between the list and the buttons, in pixels.
constexpr int kMargin = 7;

// The main window's smallest outer size while the results are shown was 264 x 256
// pixels at a font whose dialog unit is 1.5 x 1.625 pixels; kept in dialog units it
// follows the font in use.
constexpr int kMinOuterWidthDu = 176;
constexpr int kMinOuterHeightDu = 158;

// One section of survivors: a blank line, the heading, each unit that still has
// figures, or "None".
void AddSurvivors(wxListBox& list, const char* heading, const UnitList* survivors)
{
    AddTextLines(list, "\n", nullptr);
    AddTextLines(list, heading, nullptr);
    bool any = false;
    for (Unit* unit = survivors ? survivors->First() : nullptr; unit; unit = UnitList::Next(unit)) {
        if (!unit->HasFigures()) continue;
        TextBuffer description;
        unit->Describe(description);
        AddTextLines(list, description.Text(), unit);
        any = true;
    }
    if (!any) AddTextLines(list, "None", nullptr);
}

}  // namespace

CBattleReport::CBattleReport() : CFormView(VIEW_RESULTS, kTemplateWidth, kTemplateHeight)
{
    BindCommands(this, Commands());
}

std::span<const CommandRow<CBattleReport>> CBattleReport::Commands()
{
    //                                        id                action                          enable rule
    static const CommandRow<CBattleReport> rows[] = {
        {ID_CLOSE_RESULTS, &CBattleReport::OnCloseResults, nullptr},
        {ID_UPDATE_ARMIES, &CBattleReport::OnUpdateArmies, &CBattleReport::HasSurvivors},
    };
    return rows;
}

void CBattleReport::CreateControls(wxPanel* panel)
{
    const std::vector<wxWindow*> made = ::CreateControls(panel, kResultsView);
    list = static_cast<wxListBox*>(made[0]);
    closeButton = static_cast<wxButton*>(made[1]);
    updateButton = static_cast<wxButton*>(made[2]);
    panel->Bind(wxEVT_SIZE, &CBattleReport::LayOutResults, this);
    panel->Bind(wxEVT_CHAR_HOOK, &CBattleReport::OnCharHook, this);
}

void CBattleReport::OnUpdate(wxView*, wxObject*)
{
    RefreshResults();
}

void CBattleReport::RefreshResults()
{
    if (!list) return;
    list->Freeze();
    list->Clear();
    if (CMainDoc* doc = Doc()) {
        if (const TextBuffer* text = doc->BattleText()) AddTextLines(*list, text->Text(), nullptr);
        AddSurvivors(*list, "Surviving Attackers:", doc->AttackerSurvivors());
        AddSurvivors(*list, "Surviving Defenders:", doc->DefenderSurvivors());
    }
    list->Thaw();
    Panel()->Refresh();
    Panel()->Update();
}

// The list fills the width and all the height above the bottom row of buttons: the
// update button at the left, "Close" at the right.
void CBattleReport::LayOutResults(wxSizeEvent& event)
{
    event.Skip();
    if (!list || !closeButton || !updateButton) return;
    if (CMainFrame* frame = MainFrame(); frame && frame->IsIconized()) return;
    const wxSize client = Panel()->GetClientSize();
    const int buttonHeight = updateButton->GetSize().y;
    const int closeWidth = closeButton->GetSize().x;
    const int a = client.y - buttonHeight - 2 * kMargin;
    // A panel not yet sized by the window may be smaller than the layout.
    list->SetSize(kMargin, kMargin, std::max(client.x - 2 * kMargin, 0), std::max(a - kMargin, 0));
    updateButton->Move(kMargin, a + kMargin);
    closeButton->Move(client.x - closeWidth - kMargin, a + kMargin);
    Panel()->RefreshRect(wxRect(kMargin, a, client.x - 2 * kMargin, client.y - kMargin - a));
}

wxSize CBattleReport::MinimumClientSize() const
{
    if (!list) return wxSize(0, 0);
    const wxSize update = updateButton->GetSize();
    const wxSize close = closeButton->GetSize();
    const int width = kMargin + update.x + kMargin + close.x + kMargin;
    // The list keeps at least the height of a button.
    const int height = kMargin + update.y + kMargin + update.y + kMargin;
    return wxSize(width, height);
}

wxSize CBattleReport::MinimumOuterSize() const
{
    return Panel() ? DialogSize(MainFrame(), kMinOuterWidthDu, kMinOuterHeightDu) : wxSize(0, 0);
}

// Enter closes the results, unless a push button has the focus and takes it itself.
void CBattleReport::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (!enter || dynamic_cast<wxButton*>(wxWindow::FindFocus())) {
        event.Skip();
        return;
    }
    OnCloseResults();
}

void CBattleReport::OnCloseResults()
{
    ShowView(VIEW_DESIGN_FORM, 2);
}

void CBattleReport::OnUpdateArmies()
{
    if (CMainDoc* doc = Doc()) {
        doc->UpdateArmiesWithSurvivors();
        doc->NoteSetUpChanged();
    }
    ShowView(VIEW_DESIGN_FORM, 2);
}

bool CBattleReport::HasSurvivors() const
{
    CMainDoc* doc = Doc();
    return doc && doc->HasSurvivors();
}
