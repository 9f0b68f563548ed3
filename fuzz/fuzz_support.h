#pragma once

// What every fuzz target shares: a scratch folder of its own for the files the readers
// open, and a message sink that swallows the "Load Error" boxes of damaged input.

#include "core/message_sink.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace fuzz {

/// A folder of this process's own, made once, kept for the whole run (in memory where
/// the system offers it).
inline const std::string& ScratchFolder() {
    // Removed with everything in it when the run ends.
    struct Folder {
        std::string path;
        ~Folder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder made{[] {
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                      : std::filesystem::temp_directory_path(error);
        const auto path = base / ("tbs-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path, error);
        return path.string() + "/";
    }()};
    return made.path;
}

/// Writes the bytes to the file, replacing it; false when that failed.
inline bool WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

/// The file's bytes; empty when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::string bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
        std::fclose(file);
    }
    return bytes;
}

// Messages of damaged files are expected by the thousand; none is shown.
class SilentSink : public MessageSink {
public:
    void Show(const char*, const char*) override {}
};

/// Installs the silent sink once.
inline void Silence() {
    static SilentSink sink;
    static const bool installed = (SetMessageSink(&sink), true);
    (void)installed;
}

}  // namespace fuzz
