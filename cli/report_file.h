#pragma once

#include "cli/cli.h"

#include <string>
#include <vector>

class CMainDoc;
class CommandLine;

/// The one report file a command was given, or a complaint and EXIT_USAGE in `code`.
bool OneReportFile(const CommandLine& line, const std::string& command, const std::vector<std::string>& files,
                   ExitCode& code);

/// EXIT_DONE when the turn report was read into the document as "Load Report" reads it;
/// EXIT_UNREADABLE, with the reason on standard error, when it cannot be read.
ExitCode LoadReport(CMainDoc& doc, const std::string& path);

/// "2 items and 1 skill": what the report held that the tables do not know; empty when
/// nothing was left out.
std::string LeftOut(const CMainDoc& doc);
