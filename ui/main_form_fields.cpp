// The form's fields: how they are read from the controls and shown in them, stored in
// the document, and refilled from it at every refresh.

#include "ui/main_form.h"

#include "ui/main_form_template.h"
#include "ui/wx_text.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include <charconv>
#include <string>

namespace {

// A whole decimal number with optional blanks around it, within 32 bits.
bool ParseAmount(const std::string& text, int32_t& number)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return false;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+' && end - begin > 1)
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc() && stop == end;
}

std::string FromWx(const wxString& text)
{
    return text.utf8_string();
}

void SetText(wxTextCtrl* box, const wxString& text)
{
    // Only a real change is written, so the caret stays where the user left it.
    if (box->GetValue() != text)
        box->ChangeValue(text);
}

}  // namespace

bool CMainForm::ReadFields()
{
    // The amount comes first; when it is not a number nothing at all is read.
    int32_t amount = 0;
    if (!ParseAmount(FromWx(amountBox->GetValue()), amount)) {
        const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Tessarine Battle Simulator");
        wxMessageBox("Please enter an integer.", caption, wxOK | wxICON_WARNING, Panel());
        amountBox->SetFocus();
        amountBox->SelectAll();
        return false;
    }
    fields.itemAmount = amount;
    unitName = FromWx(nameBox->GetValue());
    behind = behindBox->GetValue();
    fields.studyMonths = monthsBox->GetSelection();
    for (int i = 0; i < SKILL_FILTER_BOXES; ++i)
        fields.skillBoxes[i] = skillChecks[i]->GetValue();
    for (int i = 0; i < ITEM_FILTER_BOXES; ++i)
        fields.itemBoxes[i] = itemChecks[i]->GetValue();
    fields.buildingRunes = runesBox->GetValue();
    fields.buildingName = FromWx(buildingNameBox->GetValue());
    return true;
}

void CMainForm::ReadFieldsQuietly()
{
    ReadFields();
}

void CMainForm::WriteFields()
{
    // Writing a control sends none of its change events, as the handlers expect.
    SetText(amountBox, wxString::Format("%d", fields.itemAmount));
    SetText(nameBox, ToWx(unitName.c_str()));
    behindBox->SetValue(behind);
    monthsBox->SetSelection(fields.studyMonths >= 0 && fields.studyMonths < static_cast<int>(monthsBox->GetCount())
                                ? fields.studyMonths
                                : wxNOT_FOUND);
    for (int i = 0; i < SKILL_FILTER_BOXES; ++i)
        skillChecks[i]->SetValue(fields.skillBoxes[i]);
    for (int i = 0; i < ITEM_FILTER_BOXES; ++i)
        itemChecks[i]->SetValue(fields.itemBoxes[i]);
    runesBox->SetValue(fields.buildingRunes);
    SetText(buildingNameBox, ToWx(fields.buildingName.c_str()));
}

void CMainForm::StoreSettings()
{
    CMainDoc* doc = Doc();
    if (!doc || !Panel())
        return;
    ReadFields();
    doc->PutSettings(fields);
}

void CMainForm::OnUpdate(wxView*, wxObject*)
{
    RefreshFromDocument();
}

void CMainForm::TakeContainers(CMainDoc& doc)
{
    designUnit = doc.DesignUnit();
    attackerUnits = doc.AttackerUnits();
    defenderUnits = doc.DefenderUnits();
    attackerObjects = doc.AttackerObjects();
    defenderObjects = doc.DefenderObjects();
}

void CMainForm::RefreshFromDocument()
{
    CMainDoc* doc = Doc();
    if (!doc || !Panel())
        return;
    // The armies may have been replaced under the lists (survivors, a file): their entries go first.
    attackerList->Clear();
    defenderList->Clear();
    TakeContainers(*doc);

    doc->GetSettings(fields);
    WriteFields();
    ShowParts(PART_ALL);
    FitMainWindow();
}

void CMainForm::ShowParts(unsigned parts)
{
    if (parts & PART_SKILLS)
        FillSkillBox();
    if (parts & PART_SPELLS)
        FillCombatSpellBox();
    if (parts & PART_DESCRIPTION)
        ShowDescription();
    if (parts & PART_NAME)
        ShowNameAndBehind();
    if (parts & PART_ITEMS)
        FillItemBox();
    if (parts & PART_BUILDINGS)
        FillBuildingBox();
    if (parts & PART_TERRAIN)
        FillTerrainBox();
    for (ArmySide side : {SIDE_ATTACKERS, SIDE_DEFENDERS}) {
        if (parts & ArmyPart(side)) {
            Renumber(side);
            FillArmyList(side);
        }
    }
    Panel()->Refresh();
}

void CMainForm::SetUpChanged(unsigned parts)
{
    if (CMainDoc* doc = Doc())
        doc->NoteSetUpChanged();
    ShowParts(parts);
}
