// The form's file commands: battle files, unit files and turn reports. The path comes
// from the program's file dialogs (ui/file_dialogs.h); a cancelled dialog does nothing,
// and read failures are the document's to report.

#include "ui/main_form.h"

#include "ui/file_dialogs.h"

#include <wx/listbox.h>
#include <wx/panel.h>

void CMainForm::OnOpenBattleFile()
{
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    const std::string path = ChoosePath(Panel(), kOpenBattleDialog);
    if (path.empty())
        return;
    // The army lists point into the armies the file replaces; they are refilled below.
    attackerList->Clear();
    defenderList->Clear();
    doc->OpenBattleFile(path);
    // The form shows whatever the document holds now, also after a failed read.
    RefreshFromDocument();
}

void CMainForm::OnSaveBattleFile()
{
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    const std::string path = ChoosePath(Panel(), kSaveBattleDialog);
    if (path.empty())
        return;
    StoreSettings();
    doc->SaveBattleFile(path);
}

void CMainForm::OnLoadUnit()
{
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    const std::string path = ChoosePath(Panel(), kLoadUnitDialog);
    if (path.empty())
        return;
    doc->LoadUnitFile(path);
    designUnit = doc->DesignUnit();
    WriteFields();
    ShowParts(PART_DESIGN_UNIT);
}

void CMainForm::OnSaveUnit()
{
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    const std::string path = ChoosePath(Panel(), kSaveUnitDialog);
    if (path.empty())
        return;
    ReadFields();
    doc->SaveUnitFile(path);
}

void CMainForm::OnLoadReport()
{
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    const std::string path = ChoosePath(Panel(), kLoadReportDialog);
    if (path.empty())
        return;
    doc->ImportReport(path);
}
