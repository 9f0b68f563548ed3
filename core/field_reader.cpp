#include "core/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <string>

FieldReader::~FieldReader() { Close(); }

bool FieldReader::Open(const char* path) {
    Close();
    failed = false;
    if (!path) return false;
    // Deviation: the game opens whatever the path names. A FIFO or a socket may never
    // end, nor even open without a writer: opened without waiting, it is refused like a
    // file that cannot be opened.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // Binary, so that line ends read the same on every platform; the CR of a
    // CR LF pair is dropped below.
    file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file != nullptr;
}

void FieldReader::Close() {
    if (file) std::fclose(file);
    file = nullptr;
}

bool FieldReader::SkipWhiteSpace() {
    // No file this program writes has more than a few blank lines in a row; a
    // stream of white space or zero bytes without end (a device, a damaged disk
    // image) counts as the end of the file instead of holding the reader forever.
    for (long skipped = 0; skipped <= MAX_WHITE_SPACE_RUN; ++skipped) {
        const int c = std::getc(file);
        if (c == EOF) return false;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\0') {
            std::ungetc(c, file);
            return true;
        }
    }
    return false;
}

AString* FieldReader::ReadString() {
    if (!file || failed) return nullptr;
    if (!SkipWhiteSpace()) {
        failed = true;
        return nullptr;
    }
    std::string value;
    while (value.size() < static_cast<size_t>(MAX_FIELD_LINE)) {
        const int c = std::getc(file);
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            // A CR ends the value when the LF follows, or when the file ends there.
            const int after = std::getc(file);
            if (after == '\n' || after == EOF) break;
            std::ungetc(after, file);
        }
        value += static_cast<char>(c);
    }
    return new AString(std::string_view(value));
}

int32_t FieldReader::ReadInt() {
    if (!file || failed) return 0;
    if (!SkipWhiteSpace()) {
        failed = true;
        return 0;
    }
    int c = std::getc(file);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::getc(file);
    }
    // A value beyond 32 bits counts as damage, like a missing number. The reader
    // fails after such a value, so the digits left unread do not matter, and a run
    // of digits longer than a line cannot hold it either.
    constexpr int64_t limit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    int32_t digits = 0;
    bool tooLarge = false;
    while (c >= '0' && c <= '9') {
        ++digits;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit || digits > MAX_FIELD_LINE) {
            tooLarge = true;
            break;
        }
        c = std::getc(file);
    }
    if (!tooLarge && c != EOF) std::ungetc(c, file);
    if (digits == 0 || tooLarge || (!negative && magnitude == limit)) {
        failed = true;
        return 0;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
