#include "cli/cli.h"

#include "core/message_sink.h"
#include "setup/main_doc.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Keeps the document's "Load Error" text for the command line to report.
class LoadErrorCatcher : public MessageSink {
public:
    LoadErrorCatcher() : previous(SetMessageSink(this)) {}
    ~LoadErrorCatcher() override { SetMessageSink(previous); }
    void Show(const char* title, const char* text) override {
        if (!caught.empty()) caught += '\n';
        caught += std::string(title) + ": " + text;
    }
    std::string caught;

private:
    MessageSink* previous;
};

/// The text with each CR LF of a message box turned into a plain line end.
std::string PlainLines(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) plain += text[i];
    return plain;
}

}  // namespace

ExitCode LoadSetUp(CMainDoc& doc, const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        Complain("cannot read " + path + ": it is a directory");
        return EXIT_UNREADABLE;
    }
    if (std::FILE* probe = std::fopen(path.c_str(), "rb"))
        std::fclose(probe);
    else {
        Complain("cannot read " + path + ": " + std::strerror(errno));
        return EXIT_UNREADABLE;
    }

    if (!doc.MakeContainers()) {
        Complain("cannot make the set-up");
        return EXIT_FAILED;
    }
    LoadErrorCatcher catcher;
    if (!doc.OpenBattleFile(path)) {
        // Only an empty file is refused without a message.
        if (catcher.caught.empty())
            Complain(path + " is empty: not a battle file");
        else
            Complain(PlainLines(catcher.caught));
        return EXIT_NOT_BATTLE_FILE;
    }
    doc.NumberAttackers();
    doc.NumberDefenders();
    return EXIT_DONE;
}
