#include "setup/replace_file.h"

#include "core/field_writer.h"

#include <filesystem>
#include <system_error>

bool WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write) {
    // A full disk or a crash halfway must never leave half a file in place of the good
    // one: the old file is replaced in one rename, after the new one is complete.
    const std::string scratch = path + SCRATCH_SUFFIX;
    FieldWriter out;
    if (!out.Open(scratch)) return false;
    write(out);
    std::error_code error;
    if (!out.Close()) {
        std::filesystem::remove(scratch, error);
        return false;
    }
    std::filesystem::rename(scratch, path, error);
    if (error) {
        std::filesystem::remove(scratch, error);
        return false;
    }
    return true;
}
