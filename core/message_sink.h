#pragma once

// The logic shows the user only two kinds of message: the "Load Error" box of the
// file readers and the "Error" box of the game model's rule refusals. Both go
// through the installed sink: the desktop program shows a message box, the
// command line writes to standard error, tests capture the text.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    /// Shows one message with its box title ("Error" or "Load Error").
    virtual void Show(const char* title, const char* text) = 0;
};

/// Installs the sink that receives every message; nullptr restores the default,
/// which writes "title: text" to standard error. The caller keeps ownership.
void SetMessageSink(MessageSink* sink);

/// The sink in force (never nullptr).
MessageSink& CurrentMessageSink();

/// Hands one message to the sink in force.
void ShowMessage(const char* title, const char* text);
