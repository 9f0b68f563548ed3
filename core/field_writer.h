#pragma once

#include "core/astring.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// Bytes a writer gathers before it hands them to the C library in one write.
constexpr std::size_t FIELD_WRITE_CHUNK = 64 * 1024;

// Writes one of the game's plain-text files: one value per line, every line
// ended by CR LF. A save can go to a scratch path first: Close() tells whether
// every byte reached the file, and only then should it be renamed over the old one.
// The lines are gathered in chunks of FIELD_WRITE_CHUNK bytes (a battle's results are
// thousands of short lines, and every call into the C library takes the stream's lock).
class FieldWriter {
public:
    FieldWriter() = default;
    FieldWriter(const FieldWriter&) = delete;
    FieldWriter& operator=(const FieldWriter&) = delete;
    ~FieldWriter();  // closes the file if still open

    /// True when the file was created (or an existing one emptied) for writing.
    bool Open(const char* path);
    bool Open(const std::string& path) { return Open(path.c_str()); }
    /// Writes to a stream the caller opened (standard output) and keeps: Close flushes it
    /// and leaves it open. False for nullptr.
    bool Attach(std::FILE* stream);
    /// True when the open file descriptor was taken over for writing; the writer
    /// closes it. A negative descriptor is refused.
    bool Adopt(int descriptor);

    /// Writes the decimal text of the number on a line of its own.
    void WriteInt(int32_t number);
    /// Writes the text on a line of its own, each line feed inside it as CR LF too;
    /// nullptr writes an empty line.
    void WriteText(const char* text);
    /// Writes the string's text on a line of its own.
    void WriteString(const AString& s) { WriteText(s.Text()); }

    /// Pushes the buffered bytes to the file; true when it is open and every write
    /// so far, this one included, succeeded.
    bool Flush();
    /// Flushes and closes the file; true when it was open and every write, the
    /// flush and the close succeeded.
    bool Close();
    /// True while the file is open and no write has failed.
    bool Good() const { return file != nullptr && !failed; }
    /// The system's error number of the first failed write, flush or close; 0 when none.
    int ErrorNumber() const { return errorNumber; }
    /// The open file's descriptor (for syncing it to the disk), or -1.
    int Descriptor() const;

private:
    void Put(const char* bytes, std::size_t size);
    /// Hands the gathered bytes to the stream.
    void Drain();

    /// Marks the writer failed, keeping the first error number.
    void Fail();

    std::FILE* file = nullptr;
    bool owned = true;  // false for an attached stream, which Close leaves open
    bool failed = false;
    int errorNumber = 0;
    std::string pending;  // bytes not yet handed to the stream
};
