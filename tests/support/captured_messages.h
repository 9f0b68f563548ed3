#pragma once

#include <string>
#include <vector>

#include "core/message_sink.h"

// Captures the messages ("Error", "Load Error") the logic shows while a test runs,
// and puts back the sink it replaced when it goes.
class CapturedMessages : public MessageSink {
public:
    CapturedMessages() : previous(SetMessageSink(this)) {}
    ~CapturedMessages() override { SetMessageSink(previous); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    void Show(const char* title, const char* text) override {
        titles.push_back(title);
        texts.push_back(text);
    }
    /// The texts shown so far, joined by " | "; empty when none was shown.
    std::string All() const {
        std::string all;
        for (const std::string& t : texts) all += (all.empty() ? "" : " | ") + t;
        return all;
    }
    void Reset() {
        titles.clear();
        texts.clear();
    }

    std::vector<std::string> titles;
    std::vector<std::string> texts;

private:
    MessageSink* previous;
};
