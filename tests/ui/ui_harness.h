#pragma once

// Helpers for driving the real windows of the desktop program. The test program
// starts the application once (ui_test_main.cpp); a ShellTest opens a fresh main
// window for each test, in a program directory of its own, and closes it after.

#include "ui/path_chooser.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

class CMainDoc;
class CMainFrame;
class CFormView;
class wxWindow;

namespace ui_test {

/// Runs queued requests (ShowView), pending events, paint and idle work.
void Pump();

/// The main window; fails the test when there is none.
CMainFrame& Frame();
/// The document's set-up of the main window.
CMainDoc& Doc();
/// The view now shown in the main window.
CFormView& ShownView();

/// Whether the main window's menu item is enabled, after the window updated its menus.
bool MenuEnabled(int resourceId);
/// Chooses the menu item as the user does (it must be enabled), then pumps.
void ChooseMenu(int resourceId);
/// Clicks the shown view's push button with that resource number, then pumps.
void PressButton(int resourceId);
/// The control of the shown view with that resource number (fails when there is none).
wxWindow& Control(int resourceId);

/// The entries of a list box, in order.
std::vector<std::string> Entries(int resourceId);

/// A path inside the test's own program directory.
std::string ProgramFile(const char* name);
/// The path of a file of the repository, such as "examples/mage-duel.btl".
std::string SourceFile(const char* relative);

/// Saves a picture of the window (the main window when nullptr) as artifacts/<name>.png
/// in the build tree; the returned path is empty when no picture could be taken.
std::string SaveScreenshot(const char* name, wxWindow* window = nullptr);

// One modal dialog as the test saw it when it was about to be shown.
struct SeenDialog {
    std::string caption;
    std::string message;          // message boxes: the message text
    long icon = 0;                // message boxes: wxICON_ERROR, wxICON_WARNING, ...
    std::vector<std::string> texts;  // other dialogs: the texts of their labels and buttons
    bool buttonsEnabled = true;   // other dialogs: every push button enabled
};

// Answers every modal dialog while it lives (the last one made answers first) and
// records it. Dialogs that no catcher answers fail the test and are cancelled.
class DialogCatcher : public wxModalDialogHook {
public:
    explicit DialogCatcher(int answer = wxID_OK);
    /// The answer given to the following dialogs.
    void AnswerWith(int answer) { this->answer = answer; }
    std::vector<SeenDialog> seen;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    int answer;
};

// Answers the file dialogs with the given paths in turn (an empty path cancels) and
// records the dialogs asked for; restores the platform's dialog when it ends.
class PathAnswers {
public:
    explicit PathAnswers(std::vector<std::string> paths);
    ~PathAnswers();
    std::vector<FileDialogSpec> asked;

private:
    std::vector<std::string> paths;
};

// A fresh main window for each test, in an empty program directory of its own.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Closes the main window (as "Exit" on the design form) and opens a new one in the
    /// same program directory, which start-up reads "tbs.dat" from.
    void Restart();
    /// Closes the main window without asking, if one is open.
    void CloseWindow();

    std::string programDir;  // ends in '/'
};

}  // namespace ui_test
