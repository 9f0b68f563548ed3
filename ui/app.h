#pragma once

#include "ui/command_table.h"
#include "ui/message_box_sink.h"

#include <wx/app.h>

#include <memory>
#include <string>

class CMainFrame;
class CTbsDocTemplate;
class wxDocManager;

// The application object: the program directory and the folder of the set-up files,
// the document manager with its one template, the main window, the file named on the
// command line, and the last stop of every menu command.
class CTbattlesimApp : public wxApp {
public:
    CTbattlesimApp();
    ~CTbattlesimApp() override;

    bool OnInit() override;
    int OnExit() override;

    /// The program file's path: the running executable.
    const std::string& ProgramPath() const { return programPath; }
    /// The program directory, ending in a separator; empty when the path has none.
    const std::string& ProgramDir() const { return programDir; }
    /// Where "tbs.dat" and "battle.txt" live: the program directory, or the per-user
    /// data folder when the program directory cannot be written (ui/program_dir.h).
    const std::string& DataDir() const { return dataDir; }
    /// Takes the program path, its directory and the data folder from the program's
    /// path. OnInit uses the running executable unless a path was set before.
    void SetProgramPath(const std::string& path);

    /// Opens a file named on the command line as the File menu does: a unit file
    /// (".unt") as "Load Unit", any other as "Open Battle File", with the same
    /// "Load Error" when it is damaged. A file that cannot be read is reported with
    /// the system's reason. True when it was read.
    bool OpenNamedFile(const std::string& path);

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
    std::string dataDir;
    std::unique_ptr<wxDocManager> docManager;
    CTbsDocTemplate* docTemplate = nullptr;  // owned by the document manager
    CMessageBoxSink messageBoxes;
};

wxDECLARE_APP(CTbattlesimApp);
