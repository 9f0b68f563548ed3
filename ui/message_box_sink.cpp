#include "ui/message_box_sink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "ui/wx_text.h"

wxWindow* MessageOwner()
{
    if (wxWindow* focus = wxWindow::FindFocus()) return wxGetTopLevelParent(focus);
    if (wxWindow* active = wxGetActiveWindow()) return active;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void CMessageBoxSink::Show(const char* title, const char* text)
{
    // The messages end lines with "\r\n"; the box breaks lines at "\n".
    wxString message = ToWx(text);
    message.Replace("\r\n", "\n");
    wxMessageBox(message, ToWx(title), wxOK | wxICON_ERROR, MessageOwner());
}
