/*
 * Composes the messages for battle files that fail to load, with CR LF between their lines, and
 * shows them under one shared title.
 */
#include "setup/load_error.h"

#include "core/astring.h"
#include "core/message_sink.h"
#include "setup/main_doc.h"

void ShowHeaderError(const char* heading, const std::string& path, const AString& firstLine) {
    std::string text = std::string(heading) + "\r\n" + path;
    if (firstLine == FOREIGN_BATTLE_HEADER) text += "\r\nThis appears to be an TesMap battle file.";
    ShowMessage("Load Error", text.c_str());
}

void ShowDamageError(const char* heading, const std::string& path, const char* part) {
    // The part completes the sentence, so it must be a noun phrase such as "the design unit". The
    // leading std::string makes each + join strings, not pointers.
    const std::string text = std::string(heading) + "\r\n" + path + "\r\nThe file ends early or holds something " +
                             "other than a number where a number belongs, in " + part + ".";
    ShowMessage("Load Error", text.c_str());
}

void ShowMemoryError(const char* heading, const std::string& path) {
    const std::string text = std::string(heading) + "\r\n" + path;
    ShowMessage("Load Error", text.c_str());
}
