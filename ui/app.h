#pragma once

#include "ui/command_table.h"
#include "ui/message_box_sink.h"

#include <wx/app.h>

#include <memory>
#include <string>

class CMainFrame;
class CTbsDocTemplate;
class wxDocManager;

// The application object: the program directory, the document manager with its one
// template, the main window, and the last stop of every menu command.
class CTbattlesimApp : public wxApp {
public:
    CTbattlesimApp();
    ~CTbattlesimApp() override;

    bool OnInit() override;
    int OnExit() override;

    /// The program file's path, the first token of the command line.
    const std::string& ProgramPath() const { return programPath; }
    /// The program directory, ending in a separator; empty when the path has none.
    const std::string& ProgramDir() const { return programDir; }
    /// Takes the program path (and directory) from a command line.
    void SetCommandLine(const std::string& commandLine);

    /// Makes the document, the main window and the design form, reads "tbs.dat" and
    /// shows the window; false when any of it fails (then nothing is left open).
    bool OpenMainWindow();
    /// The main window; nullptr when none is open.
    CMainFrame* MainFrame() const;

private:
    static std::span<const CommandRow<CTbattlesimApp>> Commands();
    void OnExitCommand();
    void OnUnclaimedUpdate(wxUpdateUIEvent& event);

    std::string programPath;
    std::string programDir;
    std::unique_ptr<wxDocManager> docManager;
    CTbsDocTemplate* docTemplate = nullptr;  // owned by the document manager
    CMessageBoxSink messageBoxes;
};

wxDECLARE_APP(CTbattlesimApp);
