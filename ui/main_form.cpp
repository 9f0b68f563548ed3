#include "ui/main_form.h"

#include "core/field_reader.h"

#include "ui/main_form_template.h"
#include "ui/resource_ids.h"
#include "ui/spin_arrows.h"
#include "ui/sunken_label.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/panel.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace {

// The months box offers one to eleven months and a year; entry i means i + 1 months.
const char* const monthTexts[] = {
    "1 month", "2 months", "3 months", "4 months", "5 months", "6 months",
    "7 months", "8 months", "9 months", "10 months", "11 months", "1 year",
};

// The check boxes of "Show Skills" and "Show Items", by the filter bit they stand for.
const int skillCheckIds[SKILL_FILTER_BOXES] = {
    IDC_SHOW_COMBAT, IDC_SHOW_MAGIC, IDC_SHOW_COMBAT_MAGIC, IDC_SHOW_NORMAL, IDC_SHOW_CAN_STUDY,
};
const int itemCheckIds[ITEM_FILTER_BOXES] = {
    IDC_SHOW_MEN, IDC_SHOW_MONSTERS, IDC_SHOW_WEAPONS, IDC_SHOW_ARMOUR,
    IDC_SHOW_MOUNTS, IDC_SHOW_BATTLE_ITEMS, IDC_SHOW_OTHER_ITEMS,
};

// The template was drawn for a narrower font than GTK's: a label or check box whose text
// does not fit grows to show it all. A label keeps its right end (it stands before its
// control), a check box its left end (its text is on its right). Too small a check box
// would also make GTK complain at every layout.
void FitTextsToFont(std::span<const ControlRow> rows, const std::vector<wxWindow*>& made)
{
    for (std::size_t i = 0; i < rows.size() && i < made.size(); ++i) {
        wxWindow* control = made[i];
        if (!control)
            continue;
        const wxRect area = control->GetRect();
        const wxSize best = control->GetBestSize();
        const int width = std::max(area.width, best.x);
        const int height = std::max(area.height, best.y);
        const int top = area.y - (height - area.height) / 2;
        switch (rows[i].kind) {
        case CTL_LABEL:
            control->SetSize(area.GetRight() + 1 - width, top, width, height);
            break;
        case CTL_CHECK:
            control->SetSize(area.x, top, width, height);
            break;
        case CTL_LABEL_SUNKEN:
            // GTK draws no frame around a static text; this label paints its own.
            new CSunkenLabel(control->GetParent(), control->GetLabel(), area);
            control->Destroy();
            break;
        default:
            break;
        }
    }
}

// A key that is not a digit leaves the amount box exactly as it was. It is refused when it
// goes down: GTK deletes a selected text before the typed character reaches a character
// filter. Keys with Ctrl or Alt (copy, paste, select all) and keys that type nothing pass.
void RefuseNonDigitKeys(wxTextCtrl* box)
{
    box->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) {
        const wxChar typed = event.GetUnicodeKey();
        const bool command = event.ControlDown() || event.AltDown() || event.MetaDown();
        if (!command && typed != WXK_NONE && typed >= WXK_SPACE && typed != WXK_DELETE && !(typed >= '0' && typed <= '9'))
            return;
        event.Skip();
    });
}

// Enter anywhere in the form presses "Run Battle!", unless a push button has the focus,
// which Enter then presses itself. GTK leaves this to dialogs; the form is none.
void PressDefaultOnEnter(wxPanel* panel, wxButton* defaultButton)
{
    panel->Bind(wxEVT_CHAR_HOOK, [defaultButton](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        const bool enter = (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers();
        if (!enter || !defaultButton || dynamic_cast<wxButton*>(wxWindow::FindFocus())) {
            event.Skip();
            return;
        }
        wxCommandEvent click(wxEVT_BUTTON, defaultButton->GetId());
        click.SetEventObject(defaultButton);
        defaultButton->HandleWindowEvent(click);
    });
}

}  // namespace

// The form's commands; the menu items follow these enable rules, its push buttons never do.
//  id                      action                                   menu item enabled when
const CommandRow<CMainForm> CMainForm::commands[] = {
    {IDC_ADD_ITEM,          &CMainForm::OnAddItem,                   nullptr},
    {IDC_REMOVE_ITEM,       &CMainForm::OnRemoveItem,                nullptr},
    {IDC_STUDY,             &CMainForm::OnStudy,                     nullptr},
    {IDC_FORGET,            &CMainForm::OnForget,                    nullptr},
    {ID_CLEAR_UNIT,         &CMainForm::OnClearUnit,                 nullptr},
    {ID_ADD_ATTACKER,       &CMainForm::OnAddUnit<SIDE_ATTACKERS>,   &CMainForm::CanAddDesignUnit},
    {ID_ADD_DEFENDER,       &CMainForm::OnAddUnit<SIDE_DEFENDERS>,   &CMainForm::CanAddDesignUnit},
    {ID_ATTACKER_COPY,      &CMainForm::OnCopyToDesign<SIDE_ATTACKERS>, &CMainForm::HasSelectedUnit<SIDE_ATTACKERS>},
    {ID_DEFENDER_COPY,      &CMainForm::OnCopyToDesign<SIDE_DEFENDERS>, &CMainForm::HasSelectedUnit<SIDE_DEFENDERS>},
    {ID_ATTACKER_MOVE,      &CMainForm::OnMoveToDesign<SIDE_ATTACKERS>, &CMainForm::HasSelectedUnit<SIDE_ATTACKERS>},
    {ID_DEFENDER_MOVE,      &CMainForm::OnMoveToDesign<SIDE_DEFENDERS>, &CMainForm::HasSelectedUnit<SIDE_DEFENDERS>},
    {ID_ATTACKER_DELETE,    &CMainForm::OnDelete<SIDE_ATTACKERS>,    &CMainForm::HasSelectedOwner<SIDE_ATTACKERS>},
    {ID_DEFENDER_DELETE,    &CMainForm::OnDelete<SIDE_DEFENDERS>,    &CMainForm::HasSelectedOwner<SIDE_DEFENDERS>},
    {ID_ATTACKER_CLEAR,     &CMainForm::OnClear<SIDE_ATTACKERS>,     &CMainForm::HasLooseUnits<SIDE_ATTACKERS>},
    {ID_DEFENDER_CLEAR,     &CMainForm::OnClear<SIDE_DEFENDERS>,     &CMainForm::HasLooseUnits<SIDE_DEFENDERS>},
    {ID_ATTACKER_BUILDING,  &CMainForm::OnBuilding<SIDE_ATTACKERS>,  nullptr},
    {ID_DEFENDER_BUILDING,  &CMainForm::OnBuilding<SIDE_DEFENDERS>,  nullptr},
    {ID_RUN_BATTLE,         &CMainForm::OnRunBattle,                 &CMainForm::CanRunBattle},
    {ID_ESTIMATE_ODDS,      &CMainForm::OnEstimateOdds,              &CMainForm::CanRunBattle},
    {ID_FILE_OPEN_BATTLE,   &CMainForm::OnOpenBattleFile,            nullptr},
    {ID_FILE_SAVE_BATTLE,   &CMainForm::OnSaveBattleFile,            nullptr},
    {ID_LOAD_UNIT,          &CMainForm::OnLoadUnit,                  nullptr},
    {ID_SAVE_UNIT,          &CMainForm::OnSaveUnit,                  nullptr},
    {ID_LOAD_REPORT,        &CMainForm::OnLoadReport,                nullptr},
    {ID_APP_EXIT,           &CMainForm::OnExit,                      nullptr},
};

CMainForm::CMainForm() : CFormView(VIEW_DESIGN_FORM, MAIN_FORM_WIDTH, MAIN_FORM_HEIGHT)
{
    BindCommands(this, commands);
}

CFormView* NewDesignForm()
{
    return new CMainForm;
}

void CMainForm::CreateControls(wxPanel* panel)
{
    FitTextsToFont(MainFormTemplate(), ::CreateControls(panel, MainFormTemplate()));

    itemBox = ControlOf<wxChoice>(panel, IDC_ITEMS);
    skillBox = ControlOf<wxChoice>(panel, IDC_SKILLS);
    monthsBox = ControlOf<wxChoice>(panel, IDC_MONTHS);
    spellBox = ControlOf<wxChoice>(panel, IDC_COMBAT_SPELL);
    terrainBox = ControlOf<wxChoice>(panel, IDC_TERRAIN);
    buildingBox = ControlOf<wxChoice>(panel, IDC_BUILDING);
    amountBox = ControlOf<wxTextCtrl>(panel, IDC_AMOUNT);
    nameBox = ControlOf<wxTextCtrl>(panel, IDC_UNIT_NAME);
    buildingNameBox = ControlOf<wxTextCtrl>(panel, IDC_BUILDING_NAME);
    // A name is one line of the battle and unit files: what is typed is what is saved.
    nameBox->SetMaxLength(MAX_FIELD_LINE);
    buildingNameBox->SetMaxLength(MAX_FIELD_LINE);
    behindBox = ControlOf<wxCheckBox>(panel, IDC_BEHIND);
    runesBox = ControlOf<wxCheckBox>(panel, IDC_RUNES);
    descriptionList = ControlOf<wxListBox>(panel, IDC_DESCRIPTION);
    attackerList = ControlOf<wxListBox>(panel, IDC_ATTACKER_LIST);
    defenderList = ControlOf<wxListBox>(panel, IDC_DEFENDER_LIST);
    for (int i = 0; i < SKILL_FILTER_BOXES; ++i)
        skillChecks[i] = ControlOf<wxCheckBox>(panel, skillCheckIds[i]);
    for (int i = 0; i < ITEM_FILTER_BOXES; ++i)
        itemChecks[i] = ControlOf<wxCheckBox>(panel, itemCheckIds[i]);

    // A closed drop-down list keeps the toolkit's own height, centred on its template row
    // of 12 units (the template's height is that of the open list).
    const int rowHeight = DialogSize(panel, 0, 12).y;
    for (wxChoice* box : {itemBox, skillBox, monthsBox, spellBox, terrainBox, buildingBox}) {
        const wxRect row = box->GetRect();
        const int height = box->GetBestSize().y;
        box->SetSize(row.x, row.y + (rowHeight - height) / 2, row.width, height);
    }

    for (const char* text : monthTexts)
        monthsBox->Append(text);
    RefuseNonDigitKeys(amountBox);
    PressDefaultOnEnter(panel, ControlOf<wxButton>(panel, ID_RUN_BATTLE));

    amountArrows = new CSpinArrows(amountBox, WxId(IDC_AMOUNT_SPIN), DialogSize(panel, 11, 12).x,
                                   AMOUNT_SPIN_LOWEST, AMOUNT_SPIN_HIGHEST);
    BindControlEvents(panel);
}

void CMainForm::BindControlEvents(wxPanel* panel)
{
    auto on = [this, panel](const auto& type, int id, void (CMainForm::*handler)()) {
        panel->Bind(type, [this, handler](wxCommandEvent&) { (this->*handler)(); }, WxId(id));
    };
    on(wxEVT_CHOICE, IDC_ITEMS, &CMainForm::OnItemChosen);
    on(wxEVT_CHOICE, IDC_SKILLS, &CMainForm::OnSkillChosen);
    on(wxEVT_CHOICE, IDC_MONTHS, &CMainForm::OnMonthsChosen);
    on(wxEVT_CHOICE, IDC_COMBAT_SPELL, &CMainForm::OnCombatSpellChosen);
    on(wxEVT_CHOICE, IDC_TERRAIN, &CMainForm::OnTerrainChosen);
    on(wxEVT_CHOICE, IDC_BUILDING, &CMainForm::OnBuildingChosen);
    on(wxEVT_TEXT, IDC_AMOUNT, &CMainForm::OnAmountChanged);
    on(wxEVT_TEXT, IDC_UNIT_NAME, &CMainForm::OnUnitNameChanged);
    on(wxEVT_TEXT, IDC_BUILDING_NAME, &CMainForm::ReadFieldsQuietly);
    on(wxEVT_CHECKBOX, IDC_BEHIND, &CMainForm::OnBehindClicked);
    on(wxEVT_CHECKBOX, IDC_RUNES, &CMainForm::ReadFieldsQuietly);
    for (int id : skillCheckIds)
        on(wxEVT_CHECKBOX, id, &CMainForm::OnSkillFilterClicked);
    for (int id : itemCheckIds)
        on(wxEVT_CHECKBOX, id, &CMainForm::OnItemFilterClicked);
}
