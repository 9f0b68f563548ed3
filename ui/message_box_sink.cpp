#include "ui/message_box_sink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "ui/wx_text.h"

// At start-up ("tbs.dat" is read before the main window is shown) there is no
// window to own the box; it then stands on its own.
wxWindow* MessageOwner()
{
    wxWindow* owner = nullptr;
    if (wxWindow* focus = wxWindow::FindFocus())
        owner = wxGetTopLevelParent(focus);
    else if (wxWindow* active = wxGetActiveWindow())
        owner = active;
    else if (wxTheApp)
        owner = wxTheApp->GetTopWindow();
    return owner && owner->IsShown() ? owner : nullptr;
}

void CMessageBoxSink::Show(const char* title, const char* text)
{
    // The messages end lines with "\r\n"; the box breaks lines at "\n".
    wxString message = ToWx(text);
    message.Replace("\r\n", "\n");
    wxMessageBox(message, ToWx(title), wxOK | wxICON_ERROR, MessageOwner());
}
