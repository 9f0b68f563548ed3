/*
 * Drives the program's real main window from inside the test process. The lookups for the window,
 * its document, the shown view and a control return references, so they record a failure and abort
 * when there is nothing to refer to. Menu choices and button presses build on those lookups, send
 * their wx events directly and then pump. Modal dialogs are answered by a hook and file dialogs by
 * a replaced path chooser, while the fixture opens and closes the window around each test.
 */
#include "ui_harness.h"

#include "setup/main_doc.h"
#include "ui/app.h"
#include "ui/dialog_layout.h"
#include "ui/main_frame.h"
#include "ui/tbs_document.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>

namespace ui_test {

namespace {

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Walks the child windows depth first, so controls nested in panels are found too. buttonsEnabled
// only ever goes from true to false: one disabled button at any depth decides it.
void CollectTexts(wxWindow* window, SeenDialog& seen)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* label = dynamic_cast<wxStaticText*>(child)) seen.texts.push_back(Utf8(label->GetLabel()));
        if (auto* button = dynamic_cast<wxButton*>(child)) {
            seen.texts.push_back(Utf8(button->GetLabel()));
            if (!button->IsEnabled()) seen.buttonsEnabled = false;
        }
        CollectTexts(child, seen);
    }
}

}  // namespace

void Pump()
{
    // Work of one kind can queue another, such as an idle handler that posts an event, so one
    // round is not enough.
    for (int round = 0; round < 3; ++round) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
    }
}

CMainFrame& Frame()
{
    CMainFrame* frame = TheMainFrame();
    if (!frame) {
        ADD_FAILURE() << "no main window";
        std::abort();
    }
    return *frame;
}

CMainDoc& Doc()
{
    CTbsDocument* document = Frame().Document();
    if (!document) {
        ADD_FAILURE() << "the main window has no document";
        std::abort();
    }
    return document->Logic();
}

CFormView& ShownView()
{
    CFormView* view = Frame().ShownView();
    if (!view) {
        ADD_FAILURE() << "the main window shows no view";
        std::abort();
    }
    return *view;
}

bool MenuEnabled(int resourceId)
{
    Frame().UpdateWindowUI();
    wxMenuItem* item = Frame().GetMenuBar()->FindItem(WxId(resourceId));
    // EXPECT, because the ASSERT forms return void and do not compile here; a missing item goes on
    // to the null check and counts as disabled.
    EXPECT_NE(item, nullptr) << "no menu item " << resourceId;
    return item && item->IsEnabled();
}

void ChooseMenu(int resourceId)
{
    ASSERT_TRUE(MenuEnabled(resourceId)) << "menu item " << resourceId << " is disabled";
    wxMenu* menu = nullptr;
    // FindItem also hands back the menu that directly holds the item, which may be a submenu; the
    // event is sent from there.
    Frame().GetMenuBar()->FindItem(WxId(resourceId), &menu);
    ASSERT_NE(menu, nullptr);
    menu->SendEvent(WxId(resourceId));
    Pump();
}

wxWindow& Control(int resourceId)
{
    wxWindow* control = ControlOf(ShownView().Panel(), resourceId);
    if (!control) {
        ADD_FAILURE() << "the shown view has no control " << resourceId;
        std::abort();
    }
    return *control;
}

void PressButton(int resourceId)
{
    auto* button = dynamic_cast<wxButton*>(&Control(resourceId));
    ASSERT_NE(button, nullptr) << resourceId << " is not a push button";
    // The click below is sent straight to the handlers and would reach those of a disabled button
    // too, so this check has to come first.
    ASSERT_TRUE(button->IsEnabled()) << "push button " << resourceId << " is disabled";
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
    Pump();
}

std::vector<std::string> Entries(int resourceId)
{
    std::vector<std::string> entries;
    auto* list = dynamic_cast<wxListBox*>(&Control(resourceId));
    // A control of another kind gives an empty list without a failure, while a missing one aborts
    // in Control.
    if (!list) return entries;
    for (unsigned i = 0; i < list->GetCount(); ++i) entries.push_back(Utf8(list->GetString(i)));
    return entries;
}

std::string ProgramFile(const char* name)
{
    return wxGetApp().ProgramDir() + name;
}

std::string SourceFile(const char* relative)
{
    return std::string(TBS_SOURCE_DIR) + "/" + relative;
}

std::string SaveScreenshot(const char* name, wxWindow* window)
{
    if (!window) window = &Frame();
    window->Raise();
    window->Refresh();
    // The X server resizes and repaints in its own time.
    for (int round = 0; round < 10; ++round) {
        Pump();
        wxMilliSleep(20);
    }
    window->Update();
    std::filesystem::create_directories(TBS_ARTIFACT_DIR);
    const std::string path = std::string(TBS_ARTIFACT_DIR) + "/" + name + ".png";
    const wxRect r = window->GetScreenRect();
    // The picture is cut out of the root window, which is why the window was raised first. A
    // window of 800 by 600 at (10, 20) gives "-crop 800x600+10+20".
    const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                std::to_string(r.height) + "+" + std::to_string(r.x) + "+" + std::to_string(r.y) +
                                " +repage '" + path + "' 2>/dev/null";
    return std::system(command.c_str()) == 0 ? path : std::string();
}

DialogCatcher::DialogCatcher(int answer) : answer(answer)
{
    Register();
}

// wx calls this before it shows a modal dialog. Any result but wxID_NONE keeps the dialog from
// being shown and becomes the result of ShowModal.
int DialogCatcher::Enter(wxDialog* dialog)
{
    SeenDialog dialogSeen;
    dialogSeen.caption = Utf8(dialog->GetTitle());
    if (auto* box = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        dialogSeen.caption = Utf8(box->GetCaption());
        dialogSeen.message = Utf8(box->GetMessage());
        dialogSeen.icon = box->GetEffectiveIcon();
    } else {
        // As the idle time would before the user sees it.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        CollectTexts(dialog, dialogSeen);
    }
    seen.push_back(dialogSeen);
    return answer;
}

PathAnswers::PathAnswers(std::vector<std::string> paths) : paths(std::move(paths))
{
    // Paths are used up from the front: with {"a.btl", ""} the first request gets "a.btl", the
    // second is cancelled and a third fails the test. The function captures this, so the
    // destructor has to take it out again.
    SetPathChooser([this](wxWindow*, const FileDialogSpec& request) {
        asked.push_back(request);
        if (this->paths.empty()) {
            ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
            return std::string();
        }
        std::string path = this->paths.front();
        this->paths.erase(this->paths.begin());
        return path;
    });
}

PathAnswers::~PathAnswers()
{
    SetPathChooser(nullptr);
}

void ShellTest::SetUp()
{
    // The application's own start-up has already opened a window before the first test.
    CloseWindow();
    std::string pattern = (std::filesystem::temp_directory_path() / "tbs-ui-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the directory's real name.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    programDir = pattern + "/";
    wxGetApp().SetProgramPath(programDir + "tbattlesim");
    ASSERT_TRUE(wxGetApp().OpenMainWindow());
    Pump();
}

void ShellTest::TearDown()
{
    CloseWindow();
    // TearDown also runs after a failed SetUp; programDir is still empty if no directory was made.
    if (!programDir.empty()) std::filesystem::remove_all(programDir);
}

void ShellTest::Restart()
{
    CloseWindow();
    ASSERT_TRUE(wxGetApp().OpenMainWindow());
    Pump();
}

void ShellTest::CloseWindow()
{
    if (CMainFrame* frame = TheMainFrame()) {
        frame->ExitWithoutAsking();
        // wx deletes destroyed top-level windows in idle time, which this provides before another
        // window is opened.
        Pump();
    }
}

}  // namespace ui_test
