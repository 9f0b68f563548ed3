#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "core/message_sink.h"
#include "tests/support/captured_messages.h"
#include "core/random.h"
#include "setup/main_doc.h"

// A fresh directory named after the running test and this process, removed with its files
// afterwards: builds side by side on one machine run the same tests at the same time.
class ScratchDir {
public:
    ScratchDir() {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tbs_setup_") + info->test_suite_name() + "_" + info->name() + "_" +
                           std::to_string(::getpid());
        for (char& c : name)
            if (c == '/') c = '_';
        path = std::filesystem::path(testing::TempDir()) / name;
        std::error_code error;
        std::filesystem::remove_all(path, error);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    /// The path of a file in the directory.
    std::string File(const char* name) const { return (path / name).string(); }
    /// The directory with a path separator at the end, as a program directory is given.
    std::string Dir() const { return path.string() + "/"; }
    /// The names of the files in the directory, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path path;
};

/// The file's bytes; empty when it cannot be read.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// The text with every LF written as CR LF, as the field writer puts it into a file.
inline std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

/// The bytes of the battle file the document writes now: its whole set-up, for comparing.
inline std::string SetUpBytes(CMainDoc& doc, const ScratchDir& dir) {
    const std::string path = dir.File("snapshot.btl");
    EXPECT_TRUE(doc.WriteBattleFile(path));
    std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

/// Restarts the program-wide generator, as if the program had just started.
inline void RestartRandom() { ProgramRandom() = RandomState{}; }

/// A document with its containers made and "battle.txt" going into the directory.
inline void MakeDocument(CMainDoc& doc, const ScratchDir& dir) {
    doc.SetProgramDir(dir.Dir());
    ASSERT_TRUE(doc.MakeContainers());
}
