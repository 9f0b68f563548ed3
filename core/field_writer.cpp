/*
 * Gathers values as CR LF lines in memory and hands them to a C stream in large writes. The write
 * methods go through Put, which drains the buffer once it reaches the chunk size; Flush and Close
 * drain the rest. The first failure sticks: later values are dropped and Close returns false,
 * until a new target is set.
 */
#include "core/field_writer.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

FieldWriter::~FieldWriter() { Close(); }

bool FieldWriter::Open(const char* path) {
    Close();
    failed = false;
    errorNumber = 0;
    pending.clear();
    owned = true;
    if (!path) return false;
    // Binary, so that every platform writes the same CR LF line ends byte for byte.
    file = std::fopen(path, "wb");
    return file != nullptr;
}

bool FieldWriter::Attach(std::FILE* stream) {
    Close();
    failed = false;
    errorNumber = 0;
    pending.clear();
    file = stream;
    owned = false;
    return file != nullptr;
}

bool FieldWriter::Adopt(int descriptor) {
    Close();
    failed = false;
    errorNumber = 0;
    pending.clear();
    owned = true;
    if (descriptor < 0) return false;
    file = ::fdopen(descriptor, "wb");
    if (!file) {
        // Saved before close, which may change errno.
        errorNumber = errno;
        ::close(descriptor);
    }
    return file != nullptr;
}

int FieldWriter::Descriptor() const { return file ? ::fileno(file) : -1; }

void FieldWriter::Fail() {
    // Keeps the first error only; an errno of 0 becomes EIO, so a failed writer never reports 0.
    if (!failed) errorNumber = errno != 0 ? errno : EIO;
    failed = true;
}

void FieldWriter::Put(const char* bytes, std::size_t size) {
    if (!file || failed) return;
    pending.append(bytes, size);
    if (pending.size() >= FIELD_WRITE_CHUNK) Drain();
}

void FieldWriter::Drain() {
    if (!pending.empty() && std::fwrite(pending.data(), 1, pending.size(), file) != pending.size()) Fail();
    // Emptied after a failed write too, so no bytes are handed over twice.
    pending.clear();
}

void FieldWriter::WriteInt(int32_t number) {
    const std::string digits = std::to_string(number);
    Put(digits.data(), digits.size());
    Put("\r\n", 2);
}

void FieldWriter::WriteText(const char* text) {
    // A multi-line value (a description, a battle's text) keeps the file's line
    // ends: each line feed inside it goes out as CR LF as well.
    for (const char* rest = text; rest && *rest;) {
        const char* lf = std::strchr(rest, '\n');
        if (!lf) {
            Put(rest, std::strlen(rest));
            break;
        }
        // For "a", LF, "b" this puts "a" and CR LF; the next pass puts "b", and the last Put ends
        // the line.
        Put(rest, static_cast<std::size_t>(lf - rest));
        Put("\r\n", 2);
        rest = lf + 1;
    }
    Put("\r\n", 2);
}

bool FieldWriter::Flush() {
    if (!file) return false;
    if (!failed) Drain();
    if (!failed && (std::fflush(file) != 0 || std::ferror(file))) Fail();
    return !failed;
}

bool FieldWriter::Close() {
    if (!file) return false;
    Flush();
    // Runs even after a failed write, so an owned stream is still released.
    if (owned && std::fclose(file) != 0) Fail();
    file = nullptr;
    pending.clear();
    return !failed;
}
