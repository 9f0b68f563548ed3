#include "ui/program_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

std::string ExecutablePath(const char* argv0)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && self.is_absolute()) return self.string();
    return argv0 ? argv0 : "";
}

// Both separators count, and a drive ("C:") with no directory keeps its colon.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last != std::string::npos) return path.substr(0, last + 1);
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return {};
}

bool CanWriteIn(const std::string& dir)
{
    // access() knows the user, the permission bits, ACLs and read-only mounts.
    return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0;
}

bool IsInstalledCopy(const std::string& programDir)
{
    if (programDir.empty()) return false;
    const std::filesystem::path bin = std::filesystem::path(programDir).parent_path();
    if (bin.filename() != "bin") return false;
    std::error_code error;
    const std::filesystem::path entry =
        bin.parent_path() / "share" / "applications" / (std::string(kProgramName) + ".desktop");
    return std::filesystem::is_regular_file(entry, error);
}

std::string UserDataDir(const char* xdgDataHome, const char* home)
{
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules say.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kProgramName + "/";
    if (home && home[0] == '/') return std::string(home) + "/.local/share/" + kProgramName + "/";
    return {};
}

std::string ChooseDataDir(const DataDirFacts& facts)
{
    if (facts.programDirWritable && !facts.installedCopy) return facts.programDir;
    if (facts.userDataDir.empty()) return facts.programDir;
    return facts.userDataDir;
}

std::string DataDirFor(const std::string& programDir)
{
    DataDirFacts facts;
    facts.programDir = programDir;
    facts.programDirWritable = CanWriteIn(programDir);
    facts.installedCopy = IsInstalledCopy(programDir);
    facts.userDataDir = UserDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    const std::string dir = ChooseDataDir(facts);
    if (dir != programDir) {
        // A folder that cannot be made shows itself when "tbs.dat" cannot be written at exit.
        std::error_code error;
        std::filesystem::create_directories(dir, error);
    }
    return dir;
}
