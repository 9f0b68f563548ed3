#include "ui/tbs_document.h"

#include "setup/main_doc.h"
#include "ui/app.h"
#include "ui/file_dialogs.h"
#include "ui/path_chooser.h"
#include "ui/view_contract.h"

#include "core/message_sink.h"

#include <wx/msgdlg.h>

#include <cerrno>
#include <cstring>

CTbsDocument::CTbsDocument(const std::string& programDir) : logic(std::make_unique<CMainDoc>(programDir)) {}

// The set-up ends with the document, after the views are gone: a design form that
// is closed stores its settings first, and "tbs.dat" is written with them.
// Deviation: a "tbs.dat" that cannot be written is reported, not passed over in
// silence, as the set-up would be lost without a word.
CTbsDocument::~CTbsDocument()
{
    const std::string path = logic->SetUpPath();
    if (logic->ShutDown()) return;
    const int error = errno;
    const std::string text = "The battle set-up could not be saved to:\r\n" + path + "\r\n" + std::strerror(error);
    ShowMessage("Error", text.c_str());
}

void CTbsDocument::UpdateViews(int hint)
{
    CViewHint value(hint);
    UpdateAllViews(nullptr, &value);
}

bool CTbsDocument::IsModified() const
{
    return logic->IsModified();
}

void CTbsDocument::Modify(bool modified)
{
    logic->SetModified(modified);
}

// The set-up is changed only by a battle file that failed to load; offer to save it
// under a new name before the program ends.
bool CTbsDocument::OnSaveModified()
{
    if (!IsModified()) return true;
    const int answer = wxMessageBox("Save the changes to the battle set-up?", "Tessarine Battle Simulator",
                                    wxYES_NO | wxCANCEL | wxICON_QUESTION, wxGetActiveWindow());
    if (answer == wxCANCEL) return false;
    if (answer == wxNO) {
        Modify(false);
        return true;
    }
    return Save();
}

bool CTbsDocument::Save()
{
    return SaveAs();
}

bool CTbsDocument::SaveAs()
{
    for (wxView* view : GetViewsVector())
        if (auto* form = dynamic_cast<CFormView*>(view)) form->StoreSettings();
    const std::string path = ChoosePath(wxGetActiveWindow(), kSaveBattleDialog);
    if (path.empty()) return false;
    return logic->SaveBattleFile(path);
}

CTbsDocTemplate::CTbsDocTemplate(wxDocManager* manager)
    : wxDocTemplate(manager, "Battle set-up", "*.btl", "", "btl", "CMainDoc", "CMainForm", nullptr, nullptr,
                    wxTEMPLATE_INVISIBLE)
{
}

wxDocument* CTbsDocTemplate::DoCreateDocument()
{
    return new CTbsDocument(wxGetApp().DataDir());
}

wxView* CTbsDocTemplate::DoCreateView()
{
    return NewDesignForm();
}
