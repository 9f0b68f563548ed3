#pragma once

#include <string>

/// The program's path: the first token of the command line. Leading blanks and
/// double quotes are skipped; a token that began with a quote runs to the next
/// quote, any other to the next blank (or the end of the line).
std::string ProgramPathFromCommandLine(const std::string& commandLine);

/// The drive and directory part of the path, ending in the separator; empty when
/// the path has no directory part.
std::string DirectoryOf(const std::string& path);

/// The command line whose first token is argv[0], quoted so that blanks stay in it.
std::string CommandLineOf(const char* argv0);
