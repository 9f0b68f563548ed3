#include "setup/replace_file.h"

#include "core/field_writer.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

/// True when the file's bytes have reached the disk.
bool SyncToDisk(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write,
                    Durability durability) {
    // A full disk or a crash halfway must never leave half a file in place of the good
    // one: the old file is replaced in one rename, after the new one is complete.
    const std::string scratch = path + SCRATCH_SUFFIX;
    FieldWriter out;
    if (!out.Open(scratch)) return false;
    write(out);
    // Each failure leaves errno as the failing call set it, for the caller's message;
    // removing the scratch file must not change it.
    std::error_code error;
    if (!out.Close() || (durability == Durability::OnDisk && !SyncToDisk(scratch))) {
        const int failure = errno;
        std::filesystem::remove(scratch, error);
        errno = failure;
        return false;
    }
    std::filesystem::rename(scratch, path, error);
    if (error) {
        const int failure = error.value();
        std::filesystem::remove(scratch, error);
        errno = failure;
        return false;
    }
    return true;
}
