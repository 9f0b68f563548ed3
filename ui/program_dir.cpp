#include "ui/program_dir.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::string ProgramPathFromCommandLine(const std::string& commandLine)
{
    std::size_t start = 0;
    bool quoted = false;
    while (start < commandLine.size() && (IsBlank(commandLine[start]) || commandLine[start] == '"')) {
        if (commandLine[start] == '"') quoted = true;
        ++start;
    }
    std::size_t end = start;
    while (end < commandLine.size() && (quoted ? commandLine[end] != '"' : !IsBlank(commandLine[end]))) ++end;
    return commandLine.substr(start, end - start);
}

// Both separators count, and a drive ("C:") with no directory keeps its colon.
std::string DirectoryOf(const std::string& path)
{
    const std::size_t last = path.find_last_of("/\\");
    if (last != std::string::npos) return path.substr(0, last + 1);
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return {};
}

std::string CommandLineOf(const char* argv0)
{
    return std::string("\"") + (argv0 ? argv0 : "") + "\"";
}
