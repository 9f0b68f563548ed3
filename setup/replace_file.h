#pragma once

#include <functional>
#include <string>

class FieldWriter;

// Suffix of the scratch file a save goes to before it replaces the old file.
constexpr const char* SCRATCH_SUFFIX = ".tmp";

// Whether a save must be on the disk itself before it replaces the old file. The user's
// set-ups are (a power cut right after the rename must not leave an empty file in their
// place); "battle.txt", rewritten after every battle, is not worth a disk flush each time.
enum class Durability { Flushed, OnDisk };

/// True when `write` filled a complete new file at `path`. The values go to the scratch
/// file `path` + ".tmp" beside it, which is renamed over `path` only once every byte
/// reached it; on any failure the old file stays as it was, the scratch file is removed
/// and errno tells why.
bool WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write,
                    Durability durability = Durability::OnDisk);
