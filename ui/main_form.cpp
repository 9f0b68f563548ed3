#include "ui/main_form.h"

#include "core/field_reader.h"

#include "model/item.h"
#include "model/object.h"
#include "model/skill.h"
#include "rules/item_types.h"
#include "rules/object_types.h"
#include "rules/skill_types.h"
#include "rules/terrain_types.h"
#include "ui/accessible_names.h"
#include "ui/form_growth.h"
#include "ui/main_form_template.h"
#include "ui/running_battle.h"
#include "ui/resource_ids.h"
#include "ui/spin_arrows.h"
#include "ui/sunken_label.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/panel.h>

#include <algorithm>
#include <cctype>
#include <limits>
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
// Returns the controls as made, each sunken label in place of the text it replaced.
std::vector<wxWindow*> FitTextsToFont(std::span<const ControlRow> rows, std::vector<wxWindow*> made)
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
            made[i] = new CSunkenLabel(control->GetParent(), control->GetLabel(), area);
            control->Destroy();
            break;
        default:
            break;
        }
    }
    return made;
}

// A screen reader names each control after the label (or labels, as "Unit" over
// "Description") that stands before it in the template, and knows the label as its label.
void LabelControls(std::span<const ControlRow> rows, const std::vector<wxWindow*>& made)
{
    wxWindow* label = nullptr;
    wxString name;
    for (std::size_t i = 0; i < rows.size() && i < made.size(); ++i) {
        const ControlKind kind = rows[i].kind;
        if (kind == CTL_LABEL || kind == CTL_LABEL_SUNKEN) {
            name = label ? name + " " + wxString::FromUTF8(rows[i].text) : wxString::FromUTF8(rows[i].text);
            label = made[i];
            continue;
        }
        if (label && made[i] && kind != CTL_GROUP)
            LabelControl(*label, *made[i], name);
        label = nullptr;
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

// Alt with a letter presses the form's button that has that letter underlined, even when
// a menu of the bar has the same letter (as "&Attackers" has that of "&Add"): the form's
// own keys come first while it has the focus, as in a dialog; the menus keep their letters
// for the others and once the menu bar is open. GTK would open the menu, or only move the
// focus when two controls share a letter.
void PressButtonsByMnemonic(wxPanel* panel)
{
    panel->Bind(wxEVT_CHAR_HOOK, [panel](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (!event.AltDown() || event.ControlDown() || event.MetaDown() || key > 127 || !std::isalnum(key)) {
            event.Skip();
            return;
        }
        for (wxWindow* child : panel->GetChildren()) {
            auto* button = dynamic_cast<wxButton*>(child);
            if (!button || !button->IsShown() || !button->IsEnabled())
                continue;
            const wxString label = button->GetLabel();
            const int amp = label.Find('&');
            if (amp == wxNOT_FOUND || amp + 1 >= static_cast<int>(label.length()))
                continue;
            if (std::toupper(static_cast<int>(label[amp + 1].GetValue())) != std::toupper(key))
                continue;
            wxCommandEvent click(wxEVT_BUTTON, button->GetId());
            click.SetEventObject(button);
            button->HandleWindowEvent(click);
            return;
        }
        event.Skip();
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
    {ID_UNITS_FROM_REPORT,  &CMainForm::OnUnitsFromReport,           &CMainForm::HasReportUnits},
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
    LabelControls(MainFormTemplate(), FitTextsToFont(MainFormTemplate(), ::CreateControls(panel, MainFormTemplate())));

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

    WidenToFit(panel);
    for (const char* text : monthTexts)
        monthsBox->Append(text);
    RefuseNonDigitKeys(amountBox);
    PressDefaultOnEnter(panel, ControlOf<wxButton>(panel, ID_RUN_BATTLE));
    PressButtonsByMnemonic(panel);

    amountArrows = new CSpinArrows(amountBox, WxId(IDC_AMOUNT_SPIN), DialogSize(panel, 11, 12).x,
                                   AMOUNT_SPIN_LOWEST, AMOUNT_SPIN_HIGHEST);
    // The amount box has no label of its own; it stands between "Add" and "Remove".
    SetAccessibleName(*amountBox, AMOUNT_NAME);
    SetAccessibleName(*amountArrows, AMOUNT_ARROWS_NAME);
    BindControlEvents(panel);
}

namespace {

// An army list line of 70 columns heavy in capitals; the lists are wrapped at 70 columns.
constexpr const char* WIDEST_ARMY_LINE = " * Riders (1001), 10 nomads [NOMA], 8 camels [CAME], 10 swords [SWOR].";

// The width the drop-down list needs to show the longest of the texts with its arrow.
int WidthToShow(wxChoice* box, const std::vector<wxString>& texts)
{
    box->Clear();
    for (const wxString& text : texts)
        box->Append(text);
    const int width = box->GetBestSize().x;
    box->Clear();
    return width;
}

}  // namespace

// Deviation: the template gives the form 500 x 311 dialog units, drawn for a narrower font
// than GTK's, whose drop-down lists also need room for their arrow, so entries were cut
// ("11 mont...") and army lines lost their last letter. Here each column of drop-down
// lists widens until its boxes show their longest entry, the army lists until they show
// 70 columns of their font, and the form grows by as much; every control keeps its order
// and its place beside the others. The upper half and the armies below grow apart, then
// the narrower one catches up.
void CMainForm::WidenToFit(wxPanel* panel)
{
    const int armiesTop = DialogRect(panel, 0, 144, 0, 0).y;  // the army headings' row
    const FormBand upper{0, armiesTop};
    const FormBand lower{armiesTop, std::numeric_limits<int>::max()};
    const int rightBefore = std::max(RightEdge(*panel, upper), RightEdge(*panel, lower));
    auto widen = [panel](FormBand band, const wxWindow* control, int needed) {
        const wxRect r = control->GetRect();
        WidenColumn(*panel, band, r.x + r.width, needed - r.width);
    };

    std::vector<wxString> items, skills, months, buildings, terrains;
    for (int row = 0; row < ITEM_COUNT; ++row)
        items.push_back(ToWx(ItemNameMarked(row, 1).Text()));
    for (int row = 0; row < SKILL_COUNT; ++row)
        skills.push_back(ToWx(SkillName(row).Text()));
    for (const char* text : monthTexts)
        months.push_back(text);
    for (int row = 0; row < OBJECT_COUNT; ++row)
        if (OfferedForBattle(row))
            buildings.push_back(ToWx(ObjectTypes[row].name));
    for (int row = 0; row < TERRAIN_COUNT; ++row)
        terrains.push_back(ToWx(TerrainTypes[row].name));
    // The combat spells are skills: their box is in the column of the skill box.
    widen(upper, itemBox, std::max({WidthToShow(itemBox, items), WidthToShow(skillBox, skills),
                                    WidthToShow(spellBox, skills)}));
    widen(upper, monthsBox, WidthToShow(monthsBox, months));
    widen(upper, buildingBox, std::max(WidthToShow(buildingBox, buildings), WidthToShow(terrainBox, terrains)));

    const wxSize frame = attackerList->GetSize() - attackerList->GetClientSize();
    const int listWidth = attackerList->GetTextExtent(WIDEST_ARMY_LINE).x + frame.x + DialogSize(panel, 4, 0).x;
    widen(lower, attackerList, listWidth);
    widen(lower, defenderList, listWidth);

    // The narrower half widens its right-most column: the armies share it equally.
    const int upperRight = RightEdge(*panel, upper);
    const int lowerRight = RightEdge(*panel, lower);
    if (upperRight > lowerRight) {
        const int extra = upperRight - lowerRight;
        widen(lower, attackerList, attackerList->GetSize().x + extra / 2);
        widen(lower, defenderList, defenderList->GetSize().x + extra - extra / 2);
    } else {
        WidenColumn(*panel, upper, upperRight - 1, lowerRight - upperRight);
    }
    GrowBeyondTemplate(wxSize(std::max(upperRight, lowerRight) - rightBefore, 0));
}

void CMainForm::BindControlEvents(wxPanel* panel)
{
    auto on = [this, panel](const auto& type, int id, void (CMainForm::*handler)()) {
        panel->Bind(type, [this, handler](wxCommandEvent&) { (this->*handler)(); }, WxId(id));
    };
    on(wxEVT_CHOICE, IDC_ITEMS, &CMainForm::OnItemChosen);
    on(wxEVT_CHOICE, IDC_SKILLS, &CMainForm::OnSkillChosen);
    on(wxEVT_CHOICE, IDC_MONTHS, &CMainForm::OnMonthsChosen);
    on(wxEVT_CHOICE, IDC_COMBAT_SPELL, &CMainForm::OnCombatSpellPicked);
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
