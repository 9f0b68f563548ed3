// The form's file commands: battle files, unit files and turn reports. The path comes
// from the program's file dialogs (ui/file_dialogs.h); a cancelled dialog does nothing,
// read failures are the document's to report and save failures the form's.

#include "ui/main_form.h"

#include "core/message_sink.h"
#include "ui/file_dialogs.h"

#include <wx/listbox.h>
#include <wx/panel.h>

#include <string>

namespace {

// Deviation: the game says nothing when a save fails, so a full disk looked like a saved
// set-up. The player is told which file and why.
void ShowSaveFailure(const char* what, const std::string& path, const SaveResult& result)
{
    const std::string text = std::string("The ") + what + " could not be saved to\r\n" + path + "\r\n" +
                             result.reason + ".";
    ShowMessage("Error", text.c_str());
}

}  // namespace

void CMainForm::OnOpenBattleFile()
{
    if (!Doc())
        return;
    const std::string path = ChoosePath(Panel(), kOpenBattleDialog);
    if (path.empty())
        return;
    OpenBattleFile(path);
}

bool CMainForm::OpenBattleFile(const std::string& path)
{
    CMainDoc* doc = Doc();
    if (!doc)
        return false;
    // The army lists point into the armies the file replaces; they are refilled below.
    attackerList->Clear();
    defenderList->Clear();
    const bool read = doc->OpenBattleFile(path);
    // The form shows whatever the document holds now, also after a failed read.
    RefreshFromDocument();
    return read;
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
    if (doc->SaveBattleFile(path))
        return;
    // The set-up is not saved anywhere: closing the program offers to save it again.
    doc->SetModified(true);
    ShowSaveFailure("battle file", path, doc->LastSave());
}

void CMainForm::OnLoadUnit()
{
    if (!Doc())
        return;
    const std::string path = ChoosePath(Panel(), kLoadUnitDialog);
    if (path.empty())
        return;
    LoadUnitFile(path);
}

bool CMainForm::LoadUnitFile(const std::string& path)
{
    CMainDoc* doc = Doc();
    if (!doc)
        return false;
    const bool read = doc->LoadUnitFile(path);
    designUnit = doc->DesignUnit();
    WriteFields();
    ShowParts(PART_DESIGN_UNIT);
    return read;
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
    if (!doc->SaveUnitFile(path))
        ShowSaveFailure("unit file", path, doc->LastSave());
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
