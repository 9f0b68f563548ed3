/*
 * Checks how ShowMessage finds its receiver: the sink installed last gets the message, and leaving
 * its scope puts back the one before it. Scopes must therefore end in the reverse of the order in
 * which they began. A second test sends messages from several threads to one unguarded sink.
 */
#include "core/message_sink.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/captured_messages.h"

namespace {

// Counts what it is shown; not guarded itself, so a race shows under ThreadSanitizer.
class CountingSink : public MessageSink {
public:
    void Show(const char* title, const char*) override {
        if (std::string(title) == "Error") ++errors;
    }
    int errors = 0;
};

}  // namespace

TEST(MessageSink, CatcherPutsBackTheSinkItReplaced) {
    CapturedMessages outer;
    {
        CapturedMessages inner;
        ShowMessage("Error", "to the inner catcher");
        EXPECT_EQ(inner.All(), "to the inner catcher");
    }
    ShowMessage("Load Error", "to the outer catcher again");
    EXPECT_EQ(outer.All(), "to the outer catcher again");
    {
        CountingSink counting;
        ScopedMessageSink scoped(counting);
        ShowMessage("Error", "counted");
        EXPECT_EQ(counting.errors, 1);
    }
    ShowMessage("Error", "outer");
    EXPECT_EQ(outer.texts.size(), 2u);
}

TEST(MessageSink, MessagesFromManyThreadsReachTheSinkOneAtATime) {
    CountingSink counting;
    ScopedMessageSink scoped(counting);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 1000; ++i) ShowMessage("Error", "from a thread");
        });
    // Joining comes before the count is read, and also before the sink goes out of scope while
    // threads could still use it. 8 threads with 1000 messages each make 8000.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(counting.errors, 8000);
}
