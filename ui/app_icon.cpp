#include "ui/app_icon.h"

#include "ui/app_icon_png.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

namespace {

/// The program's icon at its full size, read once from the picture kept in the program.
const wxImage& FullSizeIcon()
{
    static const wxImage image = [] {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
        wxMemoryInputStream in(kAppIconPng, sizeof kAppIconPng);
        return wxImage(in, wxBITMAP_TYPE_PNG);
    }();
    return image;
}

}  // namespace

// Two crossed swords over a shield: the picture of desktop/tbattlesim.svg, which the
// desktop's menu shows too.
wxBitmap AppIconBitmap(wxSize size)
{
    const int w = std::max(size.x, 8);
    const int h = std::max(size.y, 8);
    const wxImage& full = FullSizeIcon();
    if (!full.IsOk()) return wxBitmap(w, h, 24);
    return wxBitmap(full.Scale(w, h, wxIMAGE_QUALITY_HIGH));
}

wxIcon AppIcon()
{
    wxIcon icon;
    icon.CopyFromBitmap(AppIconBitmap(wxSize(32, 32)));
    return icon;
}
