#pragma once

#include <functional>
#include <string>

class FieldWriter;

// Suffix of the scratch file a save goes to before it replaces the old file.
constexpr const char* SCRATCH_SUFFIX = ".tmp";

/// True when `write` filled a complete new file at `path`. The values go to the scratch
/// file `path` + ".tmp" beside it, which is renamed over `path` only once every byte
/// reached it; on any failure the old file stays as it was and the scratch file is removed.
bool WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write);
