#include "ui/app_icon.h"

#include <wx/dcmemory.h>

#include <algorithm>

// Two crossed swords over a shield: drawn, so the program needs no image files.
wxBitmap AppIconBitmap(wxSize size)
{
    const int w = std::max(size.x, 8);
    const int h = std::max(size.y, 8);
    wxBitmap bitmap(w, h, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(wxColour(255, 255, 255)));
    dc.Clear();
    const wxPoint shield[] = {{w / 5, h / 6}, {w * 4 / 5, h / 6}, {w * 4 / 5, h / 2}, {w / 2, h * 9 / 10},
                              {w / 5, h / 2}};
    dc.SetPen(wxPen(wxColour(40, 40, 90), std::max(1, w / 16)));
    dc.SetBrush(wxBrush(wxColour(70, 90, 170)));
    dc.DrawPolygon(5, shield);
    dc.SetPen(wxPen(wxColour(230, 230, 230), std::max(1, w / 10)));
    dc.DrawLine(w / 8, h / 8, w * 7 / 8, h * 7 / 8);
    dc.DrawLine(w * 7 / 8, h / 8, w / 8, h * 7 / 8);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxIcon AppIcon()
{
    wxIcon icon;
    icon.CopyFromBitmap(AppIconBitmap(wxSize(32, 32)));
    return icon;
}
