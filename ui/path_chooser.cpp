/*
 * Asks the user for a file path, through an installed replacement chooser if there is one and the
 * platform's dialog otherwise. ChoosePath is the entry; the dialog loop and the two text helpers
 * do the work behind it. The installed chooser is one value shared by the whole program, with no
 * locking.
 */
#include "ui/path_chooser.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace {

PathChooser& InstalledChooser()
{
    // Made on first use and empty until SetPathChooser assigns to it through the returned
    // reference.
    static PathChooser chooser;
    return chooser;
}

}  // namespace

std::string ChoosePath(wxWindow* owner, const FileDialogSpec& request)
{
    const PathChooser& chooser = InstalledChooser();
    const std::string path = chooser ? chooser(owner, request) : ChoosePathWithDialog(owner, request);
    // A replacement chooser gets the extension here; a path from the dialog already has it, and a
    // second pass leaves it alone.
    return request.save && !path.empty() ? WithDefaultExtension(path, request.defaultExt) : path;
}

void SetPathChooser(PathChooser chooser)
{
    InstalledChooser() = std::move(chooser);
}

// GTK matches "*.*" only against names holding a dot; "All Files" must match every name.
std::string PlatformFilters(const char* filters)
{
    std::string out;
    std::string field;
    // Flips at each '|', so only pattern fields are changed: "*.*|*.*" becomes "*.*|*".
    bool pattern = false;
    for (const char* p = filters;; ++p) {
        if (*p == '|' || *p == '\0') {
            out += pattern && field == "*.*" ? "*" : field;
            if (*p == '\0') break;
            out += '|';
            field.clear();
            pattern = !pattern;
        } else {
            field += *p;
        }
    }
    return out;
}

std::string WithDefaultExtension(const std::string& path, const char* defaultExt)
{
    if (!defaultExt || !*defaultExt) return path;
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // A dot in a folder name does not count: with "txt", "a.b/army" becomes "a.b/army.txt", while
    // "army.v2" stays.
    if (path.find('.', nameStart) != std::string::npos) return path;
    return path + "." + defaultExt;
}

// The save dialog asks before overwriting itself, after the default extension is
// added: GTK's own question would be about the name without it.
std::string ChoosePathWithDialog(wxWindow* owner, const FileDialogSpec& request)
{
    const long style = request.save ? wxFD_SAVE : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
    wxFileDialog dialog(owner, wxString::FromUTF8(request.title), "", "", wxString::FromUTF8(PlatformFilters(request.filters)),
                        style);
    dialog.SetFilterIndex(0);
    for (;;) {
        if (dialog.ShowModal() != wxID_OK) return {};
        const std::string chosen = dialog.GetPath().utf8_string();
        if (!request.save) return chosen;
        const std::string path = WithDefaultExtension(chosen, request.defaultExt);
        if (!wxFileName::FileExists(wxString::FromUTF8(path))) return path;
        const wxString question = wxString::FromUTF8(path) + " already exists.\nDo you want to replace it?";
        if (wxMessageBox(question, wxString::FromUTF8(request.title), wxYES_NO | wxICON_WARNING, owner) == wxYES)
            return path;
        // After a No the dialog opens again on the refused name, extension included.
        dialog.SetPath(wxString::FromUTF8(path));
    }
}
