#include "core/message_sink.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

class StderrSink final : public MessageSink {
public:
    void Show(const char* title, const char* text) override {
        std::fprintf(stderr, "%s: %s\n", title, text);
    }
};

StderrSink defaultSink;
std::atomic<MessageSink*> installed{nullptr};
// Held while a sink shows a message, so that messages from several threads never
// interleave inside one sink, and while sinks are swapped, so that once a sink is
// replaced no thread is still inside it. Recursive: a message box runs an event
// loop, and a sink may swap sinks itself.
std::recursive_mutex showing;

}  // namespace

MessageSink* SetMessageSink(MessageSink* sink) {
    const std::lock_guard<std::recursive_mutex> lock(showing);
    return installed.exchange(sink);
}

void ShowMessage(const char* title, const char* text) {
    const std::lock_guard<std::recursive_mutex> lock(showing);
    MessageSink* sink = installed.load();
    (sink ? *sink : defaultSink).Show(title, text);
}
