#pragma once

#include <functional>
#include <string>

class FieldWriter;

// Whether a save must be on the disk itself before it replaces the old file. The user's
// set-ups are (a power cut right after the rename must not leave an empty file in their
// place); "battle.txt", rewritten after every battle, is not worth a disk flush each time.
enum class Durability { Flushed, OnDisk };

// The steps of a save, in order; a failed save names the one that failed.
enum class SaveStep { None, Target, Create, Write, Flush, Sync, Rename, SyncFolder };

// What became of a save. When it failed, the old file is as it was and no scratch file
// of this save is left.
struct SaveResult {
    SaveStep failedStep = SaveStep::None;
    int error = 0;       // the system's error number of the failed step
    std::string reason;  // the system's text for it, or why the target was refused

    /// True when the new file is complete and in place.
    bool Saved() const { return failedStep == SaveStep::None; }
};

// Deviation: the game empties the old file and writes into it, so a full disk, a crash or
// two programs saving at once could leave half a file or none; a save here never touches
// the old file until the new one is complete.
/// Writes a complete new file at `path` through `write`, replacing the old one only
/// once every byte reached the new one:
///  1. a symbolic link is followed to the file it names, which is the one replaced;
///  2. scratch files that earlier saves of that file left behind when they were killed
///     are removed (only those of this program's own naming, and only when no running
///     save holds them);
///  3. the values go to a scratch file of a unique name in the target's folder, so that
///     two programs saving the same file at once never write into each other's;
///  4. the scratch file takes the old file's permission bits (and owner, where allowed);
///  5. it is flushed (and, for OnDisk, synced to the disk) and renamed over the target
///     in one step; for OnDisk the folder is synced too, so that the rename survives a
///     power cut.
/// A target that exists and is not a regular file (a directory, a device) is refused.
/// After a failure errno is the failed step's error too, for callers that tell the user.
SaveResult WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write,
                          Durability durability = Durability::OnDisk);

/// The marker in the names of this program's scratch files: "." + file name + marker +
/// six random characters, beside the file being saved.
constexpr const char* SCRATCH_MARKER = ".tbs-save-";

// Test seam: while one of these lives, every save in the process fails at `step` with
// the system error `error`, exactly as if the system had refused that step. The program
// itself never makes one.
class SaveFaultForTesting {
public:
    SaveFaultForTesting(SaveStep step, int error);
    ~SaveFaultForTesting();
    SaveFaultForTesting(const SaveFaultForTesting&) = delete;
    SaveFaultForTesting& operator=(const SaveFaultForTesting&) = delete;
};
