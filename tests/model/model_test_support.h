#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/message_sink.h"

// Captures the messages the model shows while a test runs.
class CapturedMessages : public MessageSink {
public:
    CapturedMessages() { SetMessageSink(this); }
    ~CapturedMessages() override { SetMessageSink(nullptr); }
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
};

// A scratch file named after the running test, removed afterwards.
class ScratchFile {
public:
    explicit ScratchFile(const char* tag = "") {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        path = testing::TempDir() + "tbs_model_" + info->test_suite_name() + "_" + info->name() + tag + ".txt";
        std::remove(path.c_str());
    }
    ~ScratchFile() { std::remove(path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void SetBytes(const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    /// Writes the lines, each ended by CR LF.
    void SetLines(const std::vector<std::string>& lines) const {
        std::string bytes;
        for (const std::string& line : lines) bytes += line + "\r\n";
        SetBytes(bytes);
    }
    /// The file's lines without their CR LF.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Bytes());
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    std::string path;
};
