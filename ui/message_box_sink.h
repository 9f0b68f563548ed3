#pragma once

#include "core/message_sink.h"

// The logic's "Error" and "Load Error" messages as modal message boxes: the title
// as caption, the error icon, one OK button, owned by the window with the focus.
class CMessageBoxSink final : public MessageSink {
public:
    void Show(const char* title, const char* text) override;
};

class wxWindow;

/// The window that owns a message box now: the top-level window of the focused
/// window, else the active window, else the main window; nullptr when that one is hidden.
wxWindow* MessageOwner();
