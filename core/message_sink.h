#pragma once

// The logic shows the user only two kinds of message: the "Load Error" box of the
// file readers and the "Error" box of the game model's rule refusals. Both go
// through the installed sink: the desktop program shows a message box, the
// command line writes to standard error, tests capture the text.
//
// Any thread may show a message: messages reach the sink one at a time, so a sink
// need not guard itself, and a sink may be swapped while other threads show.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    /// Shows one message with its box title ("Error" or "Load Error").
    virtual void Show(const char* title, const char* text) = 0;
};

/// Installs the sink that receives every message and returns the one it replaced
/// (nullptr for the default); nullptr restores the default, which writes
/// "title: text" to standard error. The caller keeps ownership and must keep the
/// sink alive until it has put the previous one back; once this returns, no thread
/// is still showing a message through the sink replaced.
MessageSink* SetMessageSink(MessageSink* sink);

/// Hands one message to the sink in force.
void ShowMessage(const char* title, const char* text);

// Installs a sink for as long as it lives, then puts back the one it replaced.
class ScopedMessageSink {
public:
    explicit ScopedMessageSink(MessageSink& sink) : previous(SetMessageSink(&sink)) {}
    ~ScopedMessageSink() { SetMessageSink(previous); }
    ScopedMessageSink(const ScopedMessageSink&) = delete;
    ScopedMessageSink& operator=(const ScopedMessageSink&) = delete;

private:
    MessageSink* previous;
};
