// The test program's own main: the application starts once, without a main loop;
// tests pump its events themselves.

#include "ui/app.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <cstdlib>
#include <filesystem>
#include <string>

wxIMPLEMENT_APP_NO_MAIN(CTbattlesimApp);

namespace {

// Debian's wx asserts open a modal box, which would hang a run without a user.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assert in " << func.utf8_str() << ": " << cond.utf8_str() << " "
                                          << msg.utf8_str();
}

// The last stop for a modal dialog no test expected: it fails the test and is cancelled,
// so no box ever waits for a user.
class RefuseUnexpectedDialogs : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_str() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxSetAssertHandler(FailOnAssert);

    // The first window starts in an empty directory, never beside the test program.
    std::string dir = (std::filesystem::temp_directory_path() / "tbs-ui-main-XXXXXX").string();
    if (!mkdtemp(dir.data())) return 2;
    std::string argv0 = dir + "/tbattlesim";
    char* wxArgv[] = {argv0.data(), nullptr};
    int wxArgc = 1;

    auto* app = new CTbattlesimApp;
    app->SetProgramPath(argv0);
    wxApp::SetInstance(app);
    if (!wxEntryStart(wxArgc, wxArgv)) return 2;
    RefuseUnexpectedDialogs refuse;
    refuse.Register();
    if (!wxTheApp->CallOnInit()) return 2;

    const int result = RUN_ALL_TESTS();

    if (wxWindow* top = wxTheApp->GetTopWindow()) top->Destroy();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    wxEntryCleanup();
    std::filesystem::remove_all(dir);
    return result;
}
