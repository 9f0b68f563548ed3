#include "core/field_writer.h"

#include <cerrno>
#include <cstring>
#include <string>

FieldWriter::~FieldWriter() { Close(); }

bool FieldWriter::Open(const char* path) {
    Close();
    failed = false;
    errorNumber = 0;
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
    file = stream;
    owned = false;
    return file != nullptr;
}

void FieldWriter::Fail() {
    if (!failed) errorNumber = errno;
    failed = true;
}

void FieldWriter::Put(const char* bytes, std::size_t size) {
    if (!file || failed) return;
    if (std::fwrite(bytes, 1, size, file) != size) Fail();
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
        Put(rest, static_cast<std::size_t>(lf - rest));
        Put("\r\n", 2);
        rest = lf + 1;
    }
    Put("\r\n", 2);
}

bool FieldWriter::Close() {
    if (!file) return false;
    if (!failed && (std::fflush(file) != 0 || std::ferror(file))) Fail();
    if (owned && std::fclose(file) != 0) Fail();
    file = nullptr;
    return !failed;
}
