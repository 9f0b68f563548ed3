/*
 * Builds the about box from a table of control rows, sized and placed by the dialog layout
 * helpers.
 */
#include "ui/about_dlg.h"

#include "ui/dialog_layout.h"

#include <wx/button.h>

namespace {

// The rows have to fit inside this size: the button ends at 178 + 50 = 228 and the lowest label at
// 35 + 8 = 43.
constexpr int kWidth = 235;
constexpr int kHeight = 55;

//  id            kind                text                                          x    y    w    h
const ControlRow kAboutBox[] = {
    {-1,          CTL_ICON,           nullptr,                                      11,  17,  20,  20},
    {-1,          CTL_LABEL,          "Tessarine Battle Simulator",                 40,   7, 119,   8},
    {-1,          CTL_LABEL,          "Version 1.2",                                40,  21, 119,   8},
    {IDOK_ABOUT,  CTL_DEFAULT_BUTTON, "OK",                                        178,   7,  50,  14},
    {-1,          CTL_LABEL,          "Free software for the players of Tessarine", 40,  35, 188,   8},
};

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "About TBS")
{
    SetClientSize(DialogSize(this, kWidth, kHeight));
    CreateControls(this, kAboutBox);
    // One button serves both roles, so Escape closes the box just as "OK" does.
    SetAffirmativeId(WxId(IDOK_ABOUT));
    SetEscapeId(WxId(IDOK_ABOUT));
    CentreOnParent();
}
