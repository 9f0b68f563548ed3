#include "core/message_sink.h"

#include <cstdio>

namespace {

class StderrSink final : public MessageSink {
public:
    void Show(const char* title, const char* text) override {
        std::fprintf(stderr, "%s: %s\n", title, text);
    }
};

StderrSink defaultSink;
MessageSink* installed = nullptr;

}  // namespace

void SetMessageSink(MessageSink* sink) { installed = sink; }

MessageSink& CurrentMessageSink() { return installed ? *installed : defaultSink; }

void ShowMessage(const char* title, const char* text) { CurrentMessageSink().Show(title, text); }
