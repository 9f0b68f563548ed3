#include "setup/replace_file.h"

#include "core/field_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Longest chain of symbolic links followed, as the system itself allows.
constexpr int MAX_LINK_HOPS = 40;
// Tries at a scratch name before giving up; each of 56 billion names is taken rarely.
constexpr int MAX_NAME_TRIES = 100;
constexpr int RANDOM_CHARS = 6;

// The test seam: the failing step in the high half, the error number in the low half.
std::atomic<uint64_t> injectedFault{0};

/// The error number the test seam gives this step, or 0.
int InjectedError(SaveStep step) {
    const uint64_t fault = injectedFault.load(std::memory_order_relaxed);
    if (fault == 0 || static_cast<SaveStep>(fault >> 32) != step) return 0;
    return static_cast<int>(fault & 0xffffffffu);
}

SaveResult Failure(SaveStep step, int error, std::string reason = {}) {
    SaveResult result;
    result.failedStep = step;
    result.error = error;
    result.reason = reason.empty() ? std::error_code(error, std::generic_category()).message() : std::move(reason);
    errno = error;
    return result;
}

/// The error of the step: the test seam's, else the call's own (0 when it succeeded).
template <typename Call>
int StepError(SaveStep step, Call call) {
    if (const int injected = InjectedError(step)) return injected;
    return call() ? 0 : (errno != 0 ? errno : EIO);
}

/// The file a save of `path` replaces: the end of its chain of symbolic links (which
/// need not exist yet). False, with the failure, when the chain does not end.
bool FollowLinks(const std::string& path, fs::path& target, SaveResult& failure) {
    target = path;
    for (int hop = 0; hop < MAX_LINK_HOPS; ++hop) {
        struct stat st;
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) {
            failure = Failure(SaveStep::Target, error.value());
            return false;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    failure = Failure(SaveStep::Target, ELOOP);
    return false;
}

/// Six characters for a scratch name, from a generator of this thread's own (never
/// the program-wide one, whose sequence the battles own).
std::string RandomChars() {
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 generator([] {
        std::seed_seq seed{static_cast<uint64_t>(::getpid()),
                           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
                           static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&alphabet))};
        return std::mt19937_64(seed);
    }());
    std::string chars;
    for (int i = 0; i < RANDOM_CHARS; ++i) chars += alphabet[generator() % (sizeof alphabet - 1)];
    return chars;
}

/// Removes the scratch files that saves of `name` killed midway left in the folder. A
/// save holds a lock on its scratch file until it has renamed it, so a file whose lock
/// can be taken belongs to no running save.
void RemoveStaleScratchFiles(const fs::path& folder, const std::string& name) {
    const std::string prefix = "." + name + SCRATCH_MARKER;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found(entry->d_name);
        if (found.size() != prefix.size() + RANDOM_CHARS || !found.starts_with(prefix)) continue;
        const fs::path stale = folder / entry->d_name;
        const int fd = ::open(stale.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat held, now;
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(stale.c_str(), &now) == 0 && now.st_ino == held.st_ino && now.st_dev == held.st_dev)
            ::unlink(stale.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

/// A new scratch file of a unique name in the folder, created and locked; -1 with the
/// error number in `error` when none could be made.
int CreateScratch(const fs::path& folder, const std::string& name, fs::path& scratch, int& error) {
    for (int attempt = 0; attempt < MAX_NAME_TRIES; ++attempt) {
        scratch = folder / ("." + name + SCRATCH_MARKER + RandomChars());
        if ((error = InjectedError(SaveStep::Create)) != 0) return -1;
        // O_EXCL: a name someone else holds is never opened, let alone emptied.
        const int fd = ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            error = errno;
            if (error == EEXIST) continue;
            return -1;
        }
        // A cleaner may have taken the new file for stale in the moment before the lock.
        struct stat st;
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    error = EEXIST;
    return -1;
}

/// True when the sync is done or the file system has none to offer.
bool Synced(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP; }

bool FolderSynced(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = Synced(fd);
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

}  // namespace

SaveFaultForTesting::SaveFaultForTesting(SaveStep step, int error) {
    injectedFault.store((static_cast<uint64_t>(step) << 32) | static_cast<uint32_t>(error));
}

SaveFaultForTesting::~SaveFaultForTesting() { injectedFault.store(0); }

SaveResult WriteReplacing(const std::string& path, const std::function<void(FieldWriter&)>& write,
                          Durability durability) {
    // 1. The file to replace, through any symbolic links; the links themselves stay.
    fs::path target;
    SaveResult failure;
    if (!FollowLinks(path, target, failure)) return failure;
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failure(SaveStep::Target, EISDIR);
    if (exists && !S_ISREG(old.st_mode)) return Failure(SaveStep::Target, EINVAL, "not a regular file");
    const fs::path folder = target.parent_path();
    const std::string name = target.filename().string();

    // 2. What killed saves left behind.
    RemoveStaleScratchFiles(folder, name);

    // 3. A scratch file of our own.
    fs::path scratch;
    int error = 0;
    const int fd = CreateScratch(folder, name, scratch, error);
    if (fd < 0) return Failure(SaveStep::Create, error);
    auto abandon = [&](SaveStep step, int stepError) {
        ::unlink(scratch.c_str());
        ::close(fd);
        return Failure(step, stepError);
    };

    // 4. The old file's permission bits, and its owner where we may give it.
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return abandon(SaveStep::Create, errno);
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the owner's group, or nothing, can be kept by a user who is not root.
        }
    }

    // 5. Every value, flushed, synced and put in the old file's place in one rename. The
    // writer works on a second descriptor, so that the lock stays until after the rename.
    FieldWriter out;
    if (!out.Adopt(::dup(fd))) return abandon(SaveStep::Create, out.ErrorNumber());
    write(out);
    if ((error = StepError(SaveStep::Write, [&] { return out.Good() || (errno = out.ErrorNumber(), false); })))
        return abandon(SaveStep::Write, error);
    if ((error = StepError(SaveStep::Flush, [&] { return out.Close() || (errno = out.ErrorNumber(), false); })))
        return abandon(SaveStep::Flush, error);
    if (durability == Durability::OnDisk && (error = StepError(SaveStep::Sync, [&] { return Synced(fd); })))
        return abandon(SaveStep::Sync, error);
    if ((error = StepError(SaveStep::Rename, [&] { return ::rename(scratch.c_str(), target.c_str()) == 0; })))
        return abandon(SaveStep::Rename, error);
    ::close(fd);

    // The new file is in place; unless the folder reaches the disk, a power cut may
    // still bring the old one back, which the user is told.
    if (durability == Durability::OnDisk &&
        (error = StepError(SaveStep::SyncFolder, [&] { return FolderSynced(folder); })))
        return Failure(SaveStep::SyncFolder, error);
    return {};
}
