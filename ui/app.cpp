#include "ui/app.h"

#include "setup/main_doc.h"
#include "ui/main_frame.h"
#include "ui/program_dir.h"
#include "ui/tbs_document.h"

#include <wx/docview.h>
#include <wx/menu.h>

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

void CTbattlesimApp::SetCommandLine(const std::string& commandLine)
{
    programPath = ProgramPathFromCommandLine(commandLine);
    programDir = DirectoryOf(programPath);
}

// Only the first token of the command line is used; no file is opened from it.
bool CTbattlesimApp::OnInit()
{
    SetCommandLine(CommandLineOf(argc > 0 ? static_cast<const char*>(argv[0].utf8_str()) : ""));
    SetMessageSink(&messageBoxes);
    docManager = std::make_unique<wxDocManager>();
    docManager->SetMaxDocsOpen(1);
    return OpenMainWindow();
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
