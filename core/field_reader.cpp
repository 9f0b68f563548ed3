#include "core/field_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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
    // The bytes are taken as they are, so that line ends read the same on every
    // platform; the CR of a CR LF pair is dropped below.
    if (!buffer) buffer = std::make_unique_for_overwrite<char[]>(FIELD_READ_CHUNK);
    descriptor = fd;
    position = end = 0;
    return true;
}

void FieldReader::Close() {
    if (descriptor >= 0) ::close(descriptor);
    descriptor = -1;
    position = end = 0;
}

int FieldReader::Refill() {
    if (descriptor < 0) return EOF;
    ssize_t got;
    do
        got = ::read(descriptor, buffer.get(), FIELD_READ_CHUNK);
    while (got < 0 && errno == EINTR);
    // A read error ends the file, as it does for the C library's getc.
    if (got <= 0) return EOF;
    end = static_cast<std::size_t>(got);
    position = 1;
    return static_cast<unsigned char>(buffer[0]);
}

bool FieldReader::SkipWhiteSpace() {
    // No file this program writes has more than a few blank lines in a row; a
    // stream of white space or zero bytes without end (a device, a damaged disk
    // image) counts as the end of the file instead of holding the reader forever.
    for (long skipped = 0; skipped <= MAX_WHITE_SPACE_RUN; ++skipped) {
        const int c = Get();
        if (c == EOF) return false;
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\0') {
            Unget();
            return true;
        }
    }
    return false;
}

bool FieldReader::ReadValue() {
    if (descriptor < 0 || failed) return false;
    if (!SkipWhiteSpace()) {
        failed = true;
        return false;
    }
    // Mostly the whole line is in the buffer: taken in one piece, with the CR of its CR LF
    // dropped, as the loop below would take it.
    const char* start = buffer.get() + position;
    const std::size_t reach = std::min(end - position, static_cast<std::size_t>(MAX_FIELD_LINE));
    if (const void* lf = std::memchr(start, '\n', reach)) {
        std::size_t length = static_cast<std::size_t>(static_cast<const char*>(lf) - start);
        position += length + 1;
        if (length > 0 && start[length - 1] == '\r') --length;
        value.assign(start, length);
        return true;
    }
    // A line cut by the end of the buffer or of the file, or a long one, byte by byte.
    value.clear();
    while (value.size() < static_cast<size_t>(MAX_FIELD_LINE)) {
        const int c = Get();
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            // A CR ends the value when the LF follows, or when the file ends there.
            const int after = Get();
            if (after == '\n' || after == EOF) break;
            Unget();
        }
        value += static_cast<char>(c);
    }
    return true;
}

AString* FieldReader::ReadString() { return ReadValue() ? new AString(std::string_view(value)) : nullptr; }

bool FieldReader::SkipString() { return ReadValue(); }

int32_t FieldReader::ReadInt() {
    if (descriptor < 0 || failed) return 0;
    if (!SkipWhiteSpace()) {
        failed = true;
        return 0;
    }
    int c = Get();
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = Get();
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
        c = Get();
    }
    if (!tooLarge && c != EOF) Unget();
    if (digits == 0 || tooLarge || (!negative && magnitude == limit)) {
        failed = true;
        return 0;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}
