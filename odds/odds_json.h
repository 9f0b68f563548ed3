#pragma once

#include <string>
#include <vector>

#include "odds/odds_report.h"

// The JSON of an odds run (its schema is described in the README). It holds every
// figure of the report and the counts behind them (sums, histograms, outcome classes
// with their first battle), so that the JSON of the shards of one run, read back and
// merged, writes exactly the JSON of the whole run.

/// The report as a JSON document, indented, ending in a line feed.
std::string OddsJson(const OddsReport& report);

/// Reads a report from the JSON OddsJson wrote; false, with `error` saying what is
/// wrong, for anything else. Never trusts the text: every count and range is checked.
bool ReadOddsJson(const std::string& text, OddsReport& report, std::string& error);

/// Merges the shards 1/M to M/M of one run, given in any order, into the report of the
/// whole run; false, with `error`, when they are not exactly the shards of one run.
bool MergeShards(const std::vector<OddsReport>& shards, OddsReport& whole, std::string& error);
