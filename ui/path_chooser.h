#pragma once

#include <functional>
#include <string>

class wxWindow;

// One of the program's file dialogs. Filters are "text|pattern" pairs joined by
// "|", the first preselected; the read-only option is never offered.
struct FileDialogSpec {
    bool save;                 // save dialog (asks before overwriting), else open (file must exist)
    const char* title;
    const char* filters;
    const char* defaultExt;    // added to a chosen name that has no extension
};

// The chooser: the path the user chose, or empty when cancelled. Tests replace it,
// as the platform's file dialogs cannot be answered from inside the program.
using PathChooser = std::function<std::string(wxWindow* owner, const FileDialogSpec& request)>;

/// The chosen path (with the default extension when the name had none), or empty.
std::string ChoosePath(wxWindow* owner, const FileDialogSpec& request);

/// Replaces the chooser; an empty function restores the platform's file dialog.
void SetPathChooser(PathChooser chooser);

/// The platform's file dialog itself: the chosen path, or empty when cancelled.
std::string ChoosePathWithDialog(wxWindow* owner, const FileDialogSpec& request);

/// The filter list in the form the platform's dialog matches ("*.*" becomes "*").
std::string PlatformFilters(const char* filters);

/// The path with the default extension added when its file name has no extension.
std::string WithDefaultExtension(const std::string& path, const char* defaultExt);
