#pragma once

#include <string>

// Where the program is, and where it keeps "tbs.dat" and "battle.txt".
//
// The program's folder is that of the running executable itself: the first word of
// the command line is only a bare name when the program is started from the PATH
// (or a desktop menu). The set-up files stay in that folder, as they always have,
// while it can be written and the program is not an installed copy; otherwise they go
// to the per-user data folder, so that an installed program keeps the set-up.

/// Name of the program's own folder under the per-user data folder (and of its
/// desktop entry, icon and man page).
inline constexpr const char* kProgramName = "tbattlesim";

/// The running executable's path as the system knows it (links resolved); argv0 when
/// the system cannot tell (or it is empty too).
std::string ExecutablePath(const char* argv0);

/// The directory part of the path, ending in the separator ('/' or '\'); a drive
/// ("C:") with no directory keeps its colon; empty when the path has no directory part.
std::string DirectoryOf(const std::string& path);

/// True when this user may create files in the directory (empty: the current one).
bool CanWriteIn(const std::string& dir);

/// True when the program folder is the bin folder of an installed copy: a "bin" folder
/// whose prefix holds the program's desktop entry (share/applications/tbattlesim.desktop).
bool IsInstalledCopy(const std::string& programDir);

/// The per-user data folder, ending in '/': $XDG_DATA_HOME/tbattlesim/, or
/// $HOME/.local/share/tbattlesim/ when XDG_DATA_HOME is unset, empty or not absolute;
/// empty when neither is known. Either argument may be nullptr.
std::string UserDataDir(const char* xdgDataHome, const char* home);

/// What decides the folder of the set-up files.
struct DataDirFacts {
    std::string programDir;  // ends in a separator, or empty for the current directory
    bool programDirWritable = false;
    bool installedCopy = false;
    std::string userDataDir;  // ends in '/', or empty when unknown
};

/// The folder for "tbs.dat" and "battle.txt": the program folder when it is writable
/// and not an installed copy, else the per-user folder; the program folder again when
/// no per-user folder is known.
std::string ChooseDataDir(const DataDirFacts& facts);

/// ChooseDataDir for this user and the program folder, looking at the disk and the
/// environment; the per-user folder is created when it is chosen and missing.
std::string DataDirFor(const std::string& programDir);
