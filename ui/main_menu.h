#pragma once

class wxMenuBar;

/// Menu 128, the main window's menu bar.
wxMenuBar* CreateMainMenu();
