#include "ui/app.h"

#include "core/message_sink.h"
#include "setup/main_doc.h"
#include "ui/main_form.h"
#include "ui/main_frame.h"
#include "ui/program_dir.h"
#include "ui/resource_ids.h"
#include "ui/tbs_document.h"

#include <wx/docview.h>
#include <wx/menu.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Set (to anything) in the environment, the program chooses "Exit" as soon as its
// window is shown: the tests start the installed program this way and see it end.
constexpr const char* kExitAfterStart = "TBATTLESIM_EXIT_AFTER_START";

/// Empty when the file can be opened for reading, else the system's reason.
std::string WhyUnreadable(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return std::strerror(EISDIR);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (!probe) return std::strerror(errno);
    std::fclose(probe);
    return {};
}

/// True when the path names a unit file by its extension (in any case).
bool IsUnitFileName(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".unt";
}

}  // namespace

CTbattlesimApp::CTbattlesimApp()
{
    SetAppName("Tessarine Battle Simulator");
    SetAppDisplayName("Tessarine Battle Simulator");
    // The end of every command's route. wx calls the handlers bound last first, so the
    // catch-all is bound before the application's own rows, which thus come first.
    Bind(wxEVT_UPDATE_UI, &CTbattlesimApp::OnUnclaimedUpdate, this);
    BindCommands(this, Commands());
}

CTbattlesimApp::~CTbattlesimApp() = default;

void CTbattlesimApp::SetProgramPath(const std::string& path)
{
    programPath = path;
    programDir = DirectoryOf(programPath);
    dataDir = DataDirFor(programDir);
}

// Deviation: the program's folder is that of the running executable, not the folder in
// the first word of the command line, which is a bare name when the program is started
// from the PATH or a desktop menu; and the set-up files go to the per-user data folder
// when the program's folder cannot be written (ui/program_dir.h), where they would
// otherwise be lost at every exit. The command line's next word, when there is one,
// names a file to open (the desktop entry's "%f"), which the game's program ignored.
bool CTbattlesimApp::OnInit()
{
    const std::string argv0 = argc > 0 ? std::string(argv[0].utf8_str()) : std::string();
    if (programPath.empty()) SetProgramPath(ExecutablePath(argv0.c_str()));
    SetMessageSink(&messageBoxes);
    docManager = std::make_unique<wxDocManager>();
    docManager->SetMaxDocsOpen(1);
    if (!OpenMainWindow()) return false;
    if (argc > 1) OpenNamedFile(std::string(argv[1].utf8_str()));
    if (std::getenv(kExitAfterStart)) {
        CallAfter([] {
            CMainFrame* frame = TheMainFrame();
            if (!frame) return;
            wxCommandEvent exit(wxEVT_MENU, WxId(ID_APP_EXIT));
            exit.SetEventObject(frame);
            frame->ProcessWindowEvent(exit);
        });
    }
    return true;
}

bool CTbattlesimApp::OpenNamedFile(const std::string& path)
{
    CMainFrame* frame = TheMainFrame();
    auto* form = frame ? dynamic_cast<CMainForm*>(frame->DesignForm()) : nullptr;
    if (!form || !form->Doc()) return false;
    // The File menu's dialogs offer only files that exist; a name typed on the command
    // line may not, and is not to be passed over without a word.
    const std::string reason = WhyUnreadable(path);
    if (!reason.empty()) {
        const std::string text = "Cannot Open File:\r\n" + path + "\r\n" + reason;
        ShowMessage("Load Error", text.c_str());
        return false;
    }
    return IsUnitFileName(path) ? form->LoadUnitFile(path) : form->OpenBattleFile(path);
}

int CTbattlesimApp::OnExit()
{
    docManager.reset();
    SetMessageSink(nullptr);
    return wxApp::OnExit();
}

bool CTbattlesimApp::OpenMainWindow()
{
    if (!docTemplate) docTemplate = new CTbsDocTemplate(docManager.get());
    auto* frame = new CMainFrame(docManager.get());
    SetTopWindow(frame);
    // The template makes the document and the design form, which the window shows.
    wxDocument* made = docTemplate->CreateDocument(wxEmptyString, wxDOC_NEW | wxDOC_SILENT);
    auto* document = dynamic_cast<CTbsDocument*>(made);
    if (!document || !document->Logic().StartUp()) {
        docManager->CloseDocuments(true);
        frame->Destroy();
        return false;
    }
    document->UpdateViews(0);
    frame->Show();
    frame->Update();
    return true;
}

CMainFrame* CTbattlesimApp::MainFrame() const
{
    return TheMainFrame();
}

std::span<const CommandRow<CTbattlesimApp>> CTbattlesimApp::Commands()
{
    //                                         id           action                          enable rule
    static const CommandRow<CTbattlesimApp> rows[] = {
        {ID_APP_EXIT, &CTbattlesimApp::OnExitCommand, nullptr},
    };
    return rows;
}

// "Exit" while the results view is shown: as the close button.
void CTbattlesimApp::OnExitCommand()
{
    if (CMainFrame* frame = TheMainFrame()) frame->Close();
}

// No one on the route claimed the command: its item in the main window's menu is
// disabled. Other windows (the about box, message boxes) are left alone.
void CTbattlesimApp::OnUnclaimedUpdate(wxUpdateUIEvent& event)
{
    auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject());
    CMainFrame* frame = TheMainFrame();
    wxMenu* top = menu;
    while (top && top->GetParent()) top = top->GetParent();
    if (!top || !frame || top->GetMenuBar() != frame->GetMenuBar()) {
        event.Skip();
        return;
    }
    event.Enable(false);
}
