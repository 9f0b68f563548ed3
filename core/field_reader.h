#pragma once

#include "core/astring.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// Longest value a line gives back; a longer line comes back as several values.
constexpr int32_t MAX_FIELD_LINE = 1022;

// Bytes read from the file at a time.
constexpr std::size_t FIELD_READ_CHUNK = 64 * 1024;

// Longest run of white space skipped before a value; a longer one reads as the end
// of the file, so an endless stream (such as a device of zero bytes) cannot hold
// the reader.
constexpr long MAX_WHITE_SPACE_RUN = 1L << 20;

// Reads one of the game's plain-text files, one value per line. White space,
// whole blank lines included, is skipped before every value; a CR before the LF
// is not part of the value.
//
// Files come from outside, so the reader fails as a whole: once a value is
// missing (end of file) or a number is not there, Failed() turns true and every
// later read returns nullptr or 0 at once without touching the file. A count read
// from a damaged file therefore costs its caller nothing but a bounded, cheap loop,
// and a caller can stop early by testing Failed().
class FieldReader {
public:
    FieldReader() = default;
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;
    ~FieldReader();  // closes the file if still open

    /// True when the existing file was opened for reading; never creates one. A FIFO or
    /// a socket is refused (it may never end, nor open without a writer).
    bool Open(const char* path);
    bool Open(const std::string& path) { return Open(path.c_str()); }

    /// The next value (at most MAX_FIELD_LINE characters) as a new heap string
    /// owned by the caller, or nullptr at the end of the file or after a failure.
    AString* ReadString();
    /// Reads past the next value as ReadString does, without keeping it (a record's label);
    /// false at the end of the file or after a failure.
    bool SkipString();
    /// The next value as a number; 0 when the file has ended, the value is not a
    /// number or does not fit in 32 bits, or an earlier read failed.
    int32_t ReadInt();

    /// True once a read found no value (end of file, or no number where one was due).
    bool Failed() const { return failed; }
    /// True while the file is open and no read has failed.
    bool Good() const { return descriptor >= 0 && !failed; }

    /// Closes the file.
    void Close();

private:
    /// Consumes spaces, tabs, line ends and zero bytes; false at the end of the file.
    bool SkipWhiteSpace();
    /// The next value into `value`; false (and failed) at the end of the file.
    bool ReadValue();

    /// The next byte of the file, or EOF at its end (or on a read error).
    int Get() { return position < end ? static_cast<unsigned char>(buffer[position++]) : Refill(); }
    /// Steps back over the byte the last Get returned (never EOF).
    void Unget() { --position; }
    /// Reads the next chunk of the file; its first byte, or EOF.
    int Refill();

    // The file is read in chunks into a buffer of our own rather than byte by byte through
    // the C library, whose every getc takes the stream's lock.
    int descriptor = -1;
    std::unique_ptr<char[]> buffer;
    std::size_t position = 0;  // next byte of the buffer to read
    std::size_t end = 0;       // bytes in the buffer
    std::string value;         // the value being read, kept for its capacity
    bool failed = false;
};
