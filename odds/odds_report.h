#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "odds/chart_layout.h"
#include "odds/odds_run.h"
#include "odds/odds_setup.h"
#include "odds/odds_tally.h"

// An odds run as it is reported and stored: who fought (the units by number and name),
// what was asked, and the tally. It is what the JSON holds, so a report read back from
// JSON can be merged with others and written again to the same bytes.
struct OddsReport {
    uint32_t seed = DEFAULT_ODDS_SEED;
    std::string fingerprint;          // of the set-up (OddsSetUp::Fingerprint)
    int32_t terrain = 1;
    std::vector<OddsUnit> units;      // attackers then defenders, in army order
    int64_t sideFigures[2] = {0, 0};
    OddsRequest request;              // battles (or precision and its bound) and shard
    int64_t precisionLimit = 0;       // with a precision: the upper bound on battles
    OddsStop stop = OddsStop::Count;
    int64_t firstBattle = 1;
    int64_t lastBattle = 0;
    OddsTally tally;
};

/// The report of a run that was not refused.
OddsReport MakeReport(const OddsSetUp& setUp, const OddsResult& result);

/// The figures as a readable table for a terminal: win shares with their intervals,
/// rounds, spoils, every unit, and the outcome classes.
std::string OddsTable(const OddsReport& report);

/// The outcome classes, most frequent first (then by first battle): what the JSON and
/// the table list, and what a window shows a button for.
struct OutcomeClass {
    BattleWinner winner = BattleWinner::Neither;
    std::vector<int32_t> survivors;  // unit numbers, army order
    int64_t battles = 0;
    int64_t firstBattle = 0;
};
std::vector<OutcomeClass> OutcomeClasses(const OddsReport& report);

/// The three charts of a run, each `width` by `height`: the attackers' and the
/// defenders' men and monsters left, and the rounds fought.
std::vector<ChartLayout> OddsCharts(const OddsReport& report, double width, double height);

/// "attackers", "defenders" or "neither".
const char* WinnerName(BattleWinner winner);
