#pragma once

#include "cli/cli.h"

#include <string>

struct OddsReport;

/// Prints the report (the table, or the JSON when `json`) to standard output and draws
/// its picture into `plot` unless that is empty; EXIT_FAILED, with a complaint, when
/// either cannot be written.
ExitCode WriteOdds(const OddsReport& report, bool json, const std::string& plot);
