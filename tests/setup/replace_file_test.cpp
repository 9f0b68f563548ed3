// Saves that cannot lose the old file: failures at every step, links, permission bits,
// scratch files of killed saves, and several programs saving one file at once.

#include "tests/setup/setup_support.h"

#include "core/field_writer.h"
#include "setup/replace_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A writer of `lines` lines, each naming `tag`, ending in "end".
std::function<void(FieldWriter&)> Lines(const std::string& tag, int lines) {
    // The tag is captured by value, because the returned function outlives the call that made it.
    return [tag, lines](FieldWriter& out) {
        for (int i = 0; i < lines; ++i) out.WriteText(tag.c_str());
        out.WriteText("end");
    };
}

/// The bytes Lines(tag, lines) gives.
std::string LinesBytes(const std::string& tag, int lines) {
    // The field writer ends each text with CR LF, so Lines("new", 3) gives 3 * 5 + 5 = 20 bytes.
    // The closing "end" line makes a file cut short differ from a whole one.
    std::string bytes;
    for (int i = 0; i < lines; ++i) bytes += tag + "\r\n";
    return bytes + "end\r\n";
}

// Gives 0 when the file cannot be examined. The mask drops the file type and keeps the permission,
// set-id and sticky bits; a link is followed to its file.
mode_t ModeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

/// Runs `child` in a forked process that ends with its return value as exit code.
pid_t Fork(const std::function<int()>& child) {
    const pid_t pid = ::fork();
    // _exit skips destructors of static objects and exit handlers, so the child neither repeats
    // buffered test output nor cleans up what belongs to the parent.
    if (pid == 0) ::_exit(child());
    return pid;
}

// Waits for the child and reaps it. A death by signal is folded into the number as shells do:
// SIGKILL, 9, gives 137.
int ExitCodeOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ReplaceFileTest, EveryFailedStepKeepsTheOldFileAndSaysWhy) {
    struct Case {
        SaveStep step;
        int error;
        bool replaced;  // only a failed folder sync comes after the rename
    };
    const Case cases[] = {
        {SaveStep::Create, EACCES, false}, {SaveStep::Write, ENOSPC, false}, {SaveStep::Flush, EIO, false},
        {SaveStep::Sync, EIO, false},      {SaveStep::Rename, EXDEV, false}, {SaveStep::SyncFolder, EIO, true},
    };
    ScratchDir dir;
    const std::string path = dir.File("duel.btl");
    for (const Case& c : cases) {
        const std::string name = "step " + std::to_string(static_cast<int>(c.step));
        // Written anew for each case, since a failed folder sync leaves the new bytes behind.
        WriteBytes(path, "old");
        SaveResult result;
        {
            // The fault lasts for this inner block only, so the checks and the next case's
            // preparation run without it.
            SaveFaultForTesting fault(c.step, c.error);
            result = WriteReplacing(path, Lines("new", 3));
        }
        EXPECT_FALSE(result.Saved()) << name;
        EXPECT_EQ(result.failedStep, c.step) << name;
        EXPECT_EQ(result.error, c.error) << name;
        EXPECT_EQ(result.reason, std::error_code(c.error, std::generic_category()).message()) << name;
        // A failed folder sync counts as not saved although the new bytes are already in place.
        EXPECT_EQ(ReadBytes(path), c.replaced ? LinesBytes("new", 3) : "old") << name;
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"duel.btl"}) << name;
    }
    // With the seam gone, saves work again.
    EXPECT_TRUE(WriteReplacing(path, Lines("new", 3)).Saved());
    EXPECT_EQ(ReadBytes(path), LinesBytes("new", 3));
}

TEST(ReplaceFileTest, ARealWriteFailureIsReportedToo) {
    // A file size limit makes the system refuse the writes themselves.
    ScratchDir dir;
    const std::string path = dir.File("big.btl");
    WriteBytes(path, "old");
    // The limits go into a child because a lowered hard limit cannot in general be raised again
    // and would hamper the tests that follow.
    const pid_t pid = Fork([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
        // child. The save needs 1000 * 102 + 5 = 102005 bytes, far beyond 4096.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const SaveResult result = WriteReplacing(path, Lines(std::string(100, 'x'), 1000));
        // Buffering decides whether the error shows up while writing or while flushing, so both
        // steps count. Any other outcome returns 0 and fails the check on EFBIG.
        return result.failedStep == SaveStep::Write || result.failedStep == SaveStep::Flush ? result.error : 0;
    });
    EXPECT_EQ(ExitCodeOf(pid), EFBIG);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"big.btl"});
}

TEST(ReplaceFileTest, ASymbolicLinkStaysAndItsFileIsSaved) {
    ScratchDir dir;
    fs::create_directory(dir.path / "real");
    WriteBytes(dir.File("real/duel.btl"), "old");
    fs::create_symlink("real/duel.btl", dir.path / "link.btl");          // relative
    fs::create_symlink(dir.path / "link.btl", dir.path / "chain.btl");   // a link to the link
    fs::create_symlink("real/new.btl", dir.path / "dangling.btl");      // names no file yet

    // The order matters below: link.btl and chain.btl both end at real/duel.btl, so the chain's
    // bytes, saved second, are the ones left there.
    for (const char* name : {"link.btl", "chain.btl", "dangling.btl"}) {
        ASSERT_TRUE(WriteReplacing(dir.File(name), Lines(name, 2)).Saved()) << name;
        EXPECT_TRUE(fs::is_symlink(dir.path / name)) << name;
        EXPECT_EQ(ReadBytes(dir.File(name)), LinesBytes(name, 2)) << name;
    }
    EXPECT_EQ(ReadBytes(dir.File("real/duel.btl")), LinesBytes("chain.btl", 2));
    EXPECT_EQ(ReadBytes(dir.File("real/new.btl")), LinesBytes("dangling.btl", 2));

    // A link that names itself has no file at its end; the save must report that and leave the
    // link alone.
    fs::create_symlink("loop.btl", dir.path / "loop.btl");
    const SaveResult loop = WriteReplacing(dir.File("loop.btl"), Lines("x", 1));
    EXPECT_EQ(loop.error, ELOOP);
    EXPECT_TRUE(fs::is_symlink(dir.path / "loop.btl"));
}

TEST(ReplaceFileTest, PermissionBitsOfTheOldFileSurvive) {
    ScratchDir dir;
    // Mode 0444 shows that an old file without write permission is still replaced and stays
    // read-only.
    for (mode_t mode : {0600, 0640, 0644, 0444, 0755}) {
        const std::string path = dir.File("kept.btl");
        WriteBytes(path, "old");
        ::chmod(path.c_str(), mode);
        ASSERT_TRUE(WriteReplacing(path, Lines("new", 1)).Saved()) << std::oct << mode;
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        // Removed because WriteBytes could not in general open a file left with mode 0444 for the
        // next round.
        fs::remove(path);
    }
    // A new file gets what the user's file mask allows, as any program's new file does.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // The mask can be read only by setting it, hence the pair of calls above. With a mask of 022
    // the new file gets 0644.
    ASSERT_TRUE(WriteReplacing(dir.File("fresh.btl"), Lines("new", 1)).Saved());
    EXPECT_EQ(ModeOf(dir.File("fresh.btl")), 0666 & ~mask);
}

TEST(ReplaceFileTest, ATargetThatIsNoRegularFileIsRefused) {
    ScratchDir dir;
    fs::create_directory(dir.path / "folder.btl");
    ASSERT_EQ(::mkfifo(dir.File("pipe.btl").c_str(), 0644), 0);
    for (const char* name : {"folder.btl", "pipe.btl"}) {
        // Opening a FIFO for writing can block until a reader comes, so the kind of target has to
        // be found out without such an open.
        const SaveResult result = WriteReplacing(dir.File(name), Lines("x", 1));
        EXPECT_EQ(result.failedStep, SaveStep::Target) << name;
        EXPECT_FALSE(result.reason.empty()) << name;
    }
    EXPECT_TRUE(fs::is_directory(dir.path / "folder.btl"));
    EXPECT_TRUE(fs::is_fifo(dir.path / "pipe.btl"));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"folder.btl", "pipe.btl"}));
}

TEST(ReplaceFileTest, StaleScratchFilesGoButOthersStay) {
    ScratchDir dir;
    const std::string path = dir.File("duel.btl");
    // A scratch file is named by a dot, the target's name, the marker and a suffix. The three
    // files here vary one thing each: free, locked, or belonging to another target.
    const std::string stale = dir.File((std::string(".duel.btl") + SCRATCH_MARKER + "a1B2c3").c_str());
    const std::string held = dir.File((std::string(".duel.btl") + SCRATCH_MARKER + "zzzzzz").c_str());
    const std::string otherFile = dir.File((std::string(".other.btl") + SCRATCH_MARKER + "a1B2c3").c_str());
    WriteBytes(stale, "half a save");
    WriteBytes(held, "a save running now");
    WriteBytes(otherFile, "another file's");
    WriteBytes(dir.File("duel.btl.tmp"), "the user's own file");
    // A running save holds a lock on its scratch file.
    const int lock = ::open(held.c_str(), O_RDONLY);
    // flock ties the lock to this open file, so a save that opens the scratch file itself is
    // refused the lock even within the same process. It has to be held until the checks are done.
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);

    ASSERT_TRUE(WriteReplacing(path, Lines("new", 1)).Saved());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_EQ(ReadBytes(dir.File("duel.btl.tmp")), "the user's own file");
    ::close(lock);
}

TEST(ReplaceFileTest, AKilledSaveLeavesTheOldFileAndNothingToTripOn) {
    ScratchDir dir;
    const std::string path = dir.File("duel.btl");
    const std::string old = LinesBytes("old", 50);
    WriteBytes(path, old);
    // A save stopped in the middle of its writing, killed there.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = Fork([&] {
        WriteReplacing(path, [&](FieldWriter& out) {
            out.WriteText("half");
            // Pushes the half-written text out of the writer before the parent is told, so the
            // kill lands on a save with a started scratch file.
            out.Flush();
            // The byte tells the parent that the writer has got this far; pause then holds the
            // save there until the kill.
            if (::write(ready[1], "x", 1) == 1) ::pause();
        });
        return 0;
    });
    char byte;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::kill(pid, SIGKILL);
    EXPECT_EQ(ExitCodeOf(pid), 128 + SIGKILL);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(dir.Names().size(), 2u);  // the file and the dead save's scratch file

    // The system dropped the dead save's lock along with its process, so the next save may clear
    // its scratch file away.
    ASSERT_TRUE(WriteReplacing(path, Lines("new", 1)).Saved());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"duel.btl"});

    // Saves killed at random moments: the file is always one complete version.
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = Fork([&] {
            // Never returns; only the kill below ends this child.
            for (;;) WriteReplacing(path, Lines("killed", 2000), Durability::Flushed);
            return 0;
        });
        // Waits 1 to 7 milliseconds, so the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + round % 7));
        ::kill(saver, SIGKILL);
        // The child must be gone before the file is read, or it could still be replacing it.
        ExitCodeOf(saver);
        const std::string now = ReadBytes(path);
        // The "new" bytes remain until some child completes its first save.
        EXPECT_TRUE(now == LinesBytes("new", 1) || now == LinesBytes("killed", 2000)) << round;
    }
    ASSERT_TRUE(WriteReplacing(path, Lines("new", 1)).Saved());
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"duel.btl"});
}

TEST(ReplaceFileTest, TwoProgramsSavingAtOnceLeaveACompleteFile) {
    ScratchDir dir;
    const std::string path = dir.File("tbs.dat");
    // The two versions differ in length as well as in text, 45005 and 32005 bytes, so a mixture or
    // a shortened file matches neither.
    const std::string a = LinesBytes("first program", 3000);
    const std::string b = LinesBytes("second program", 2000);
    WriteBytes(path, a);
    constexpr int rounds = 200;
    std::vector<pid_t> savers;
    for (const char* tag : {"first program", "second program"}) {
        // The line counts must agree with those of a and b above.
        const int lines = tag[0] == 'f' ? 3000 : 2000;
        savers.push_back(Fork([&, tag, lines] {
            int failures = 0;
            // The failures become the exit code. At most 200 can occur, which fits the 255 an exit
            // code can carry.
            for (int i = 0; i < rounds; ++i) failures += WriteReplacing(path, Lines(tag, lines), Durability::Flushed).Saved() ? 0 : 1;
            return failures;
        }));
    }
    // Meanwhile, every read finds one whole file.
    int incomplete = 0;
    // The renames go on while these reads run: an already opened file stays the whole old version,
    // and a later open finds the whole new one.
    for (int i = 0; i < 400; ++i) {
        const std::string now = ReadBytes(path);
        if (now != a && now != b) ++incomplete;
    }
    for (pid_t pid : savers) EXPECT_EQ(ExitCodeOf(pid), 0);
    EXPECT_EQ(incomplete, 0);
    const std::string last = ReadBytes(path);
    EXPECT_TRUE(last == a || last == b);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"tbs.dat"});
}

}  // namespace
