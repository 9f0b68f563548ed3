#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

/// The program's picture (icon 128) drawn at the given size.
wxBitmap AppIconBitmap(wxSize size);

/// The program's icon for the main window's title bar.
wxIcon AppIcon();
