/*
 * Turns a finished run into a report, and the report into a text table, a sorted list of outcome
 * classes and three charts. MakeReport copies the units, totals and fingerprint of the set-up
 * beside the tally of the run, so the other functions need nothing but the report. They match
 * units by position: entry i of the report's units, of the tally's units and of an outcome's
 * survivor flags is the same unit, so the order of the units must not change once the report is
 * made.
 */
#include "odds/odds_report.h"

#include "rules/terrain_types.h"

#include <algorithm>
#include <cstdio>

// Only the stop reason is taken over, not the refusal, so a caller has to deal with a refused
// result before coming here.
OddsReport MakeReport(const OddsSetUp& setUp, const OddsResult& result) {
    OddsReport report;
    report.seed = result.request.seed;
    report.fingerprint = setUp.Fingerprint();
    report.terrain = setUp.Terrain();
    report.units = setUp.Units();
    report.sideFigures[0] = setUp.SideFigures(0);
    report.sideFigures[1] = setUp.SideFigures(1);
    report.request = result.request;
    report.request.threads = 0;  // never part of the report: it changes nothing
    // With a precision, the requested count was only an upper bound and is kept as such. RunOdds
    // ignores the shard of such a run and fights from battle 1, so the report must not claim to be
    // a part of a larger run.
    if (report.request.precision > 0) {
        report.precisionLimit = result.request.battles;
        report.request.shardIndex = report.request.shardCount = 1;
    }
    report.stop = result.stop;
    report.firstBattle = result.firstBattle;
    report.lastBattle = result.lastBattle;
    report.tally = result.tally;
    return report;
}

const char* WinnerName(BattleWinner winner) {
    switch (winner) {
        case BattleWinner::Attackers: return "attackers";
        case BattleWinner::Defenders: return "defenders";
        case BattleWinner::Neither: break;
    }
    // Reached for Neither and for any value outside the enumeration, so the result is never null.
    return "neither";
}

std::vector<OutcomeClass> OutcomeClasses(const OddsReport& report) {
    std::vector<OutcomeClass> classes;
    for (const auto& [key, count] : report.tally.outcomes) {
        OutcomeClass c{key.winner, {}, count.battles, count.firstBattle};
        // Flags become unit numbers by position: flags 1, 0, 1 over units numbered 4, 7 and 9 give
        // the survivors 4 and 9.
        for (std::size_t i = 0; i < key.survivors.size() && i < report.units.size(); ++i)
            if (key.survivors[i]) c.survivors.push_back(report.units[i].number);
        classes.push_back(std::move(c));
    }
    // A battle has one outcome, so no two classes share a first battle and the order has no ties
    // left. Classes of 40, 25 and 40 battles, first seen in battles 3, 1 and 2, come out as 40
    // (battle 2), 40 (battle 3), 25.
    std::sort(classes.begin(), classes.end(), [](const OutcomeClass& a, const OutcomeClass& b) {
        return a.battles != b.battles ? a.battles > b.battles : a.firstBattle < b.firstBattle;
    });
    return classes;
}

namespace {

// Values arrive as doubles, so a format may use only floating-point conversions, three at most; a
// count needs %.0f. Surplus arguments are ignored, and text beyond 127 characters is cut off.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Text wider than the column is returned whole, so a long list of survivors pushes the rest of its
// line to the right.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string SpreadLine(const Spread& s) {
    return std::to_string(s.min) + " / " + Format("%.1f", s.Mean()) + " / " + std::to_string(s.max) + "   (10/50/90 %: " +
           std::to_string(s.histogram.Percentile(10)) + " / " + std::to_string(s.histogram.Percentile(50)) + " / " +
           std::to_string(s.histogram.Percentile(90)) + ")";
}

}  // namespace

std::string OddsTable(const OddsReport& report) {
    const OddsTally& t = report.tally;
    const TerrainType* terrain = TerrainTypeAt(report.terrain);
    std::string out = "Odds of " + std::to_string(t.Battles()) + " battles (seed " + std::to_string(report.seed);
    if (report.request.shardCount > 1)
        out += ", shard " + std::to_string(report.request.shardIndex) + "/" + std::to_string(report.request.shardCount) +
               ": battles " + std::to_string(report.firstBattle) + " to " + std::to_string(report.lastBattle);
    // A terrain number without a type is shown as a question mark.
    out += std::string(") on ") + (terrain ? terrain->name : "?") + "\n";
    if (report.stop == OddsStop::Precision)
        out += Format("Stopped when both sides' win shares were known to within +/- %.2f points.\n",
                      report.request.precision);
    else if (report.stop == OddsStop::Limit)
        out += Format("The precision of +/- %.2f points was not reached within %.0f battles.\n",
                      report.request.precision, static_cast<double>(report.precisionLimit));
    out += "\n";
    for (BattleWinner w : {BattleWinner::Attackers, BattleWinner::Defenders, BattleWinner::Neither}) {
        // 50 wins in 100 battles print as 50.00 % with an interval of 40.38 to 59.62 %. Without
        // battles WilsonInterval returns zeros.
        const Interval i = WilsonInterval(t.Wins(w), t.Battles());
        const char* label = w == BattleWinner::Attackers   ? "Attackers win"
                            : w == BattleWinner::Defenders ? "Defenders win"
                                                           : "Neither side wins";
        out += Padded(label, 20) + Format("%6.2f %%   (95 %%: %.2f to %.2f %%)", 100 * i.share, 100 * i.low, 100 * i.high) +
               "   " + std::to_string(t.Wins(w)) + " battles\n";
    }
    out += "Rounds fought       " + std::to_string(t.rounds.min) + " / " + Format("%.1f", t.rounds.Mean()) + " / " +
           std::to_string(t.rounds.max) + "   (min / mean / max)\n";
    // The cast precedes the division to keep the fraction: 7 silver over 2 battles is 3.5. An
    // empty tally prints 0.0 instead of dividing by zero.
    out += "Spoils              " + Format("%.1f", t.Battles() ? static_cast<double>(t.spoilsSilver) / t.Battles() : 0.0) +
           " silver on average\n\n";

    out += "Men and monsters left: min / mean / max (10th / 50th / 90th percentile), and how often wiped out\n";
    for (int side = 0; side < 2; ++side) {
        out += side == 0 ? "Attackers" : "Defenders";
        out += " (" + std::to_string(report.sideFigures[side]) + "): " + SpreadLine(t.sideLeft[side]) +
               Format(", wiped out %.2f %%\n", t.Battles() ? 100.0 * t.sideWipedOut[side] / t.Battles() : 0.0);
        // The index runs over both sides' units because the tally is indexed by place in the whole
        // list; the other side's units are skipped, not left out of the count.
        for (std::size_t i = 0; i < report.units.size() && i < t.units.size(); ++i) {
            const OddsUnit& u = report.units[i];
            if (u.attacker != (side == 0)) continue;
            out += "  " + u.name + " (" + std::to_string(u.number) + "), " + std::to_string(u.figures) + ": " +
                   SpreadLine(t.units[i].left) +
                   Format(", wiped out %.2f %%\n", t.Battles() ? 100.0 * t.units[i].wipedOut / t.Battles() : 0.0);
        }
    }

    out += "\nOutcomes: winner, surviving units, share, first battle of its kind\n";
    for (const OutcomeClass& c : OutcomeClasses(report)) {
        std::string survivors;
        for (int32_t n : c.survivors) {
            if (!survivors.empty()) survivors += ' ';
            survivors += std::to_string(n);
        }
        out += "  " + Padded(WinnerName(c.winner), 10) + Padded(survivors.empty() ? "none" : survivors, 24) +
               Format("%6.2f %%", t.Battles() ? 100.0 * c.battles / t.Battles() : 0.0) + "   battle " +
               std::to_string(c.firstBattle) + "\n";
    }
    return out;
}

std::vector<ChartLayout> OddsCharts(const OddsReport& report, double width, double height) {
    const OddsTally& t = report.tally;
    // Callers can tell the charts apart by their place: attackers, defenders, rounds.
    return {
        LayOutHistogram(t.sideLeft[0].histogram, width, height,
                        {"Attackers: men and monsters left", "men and monsters left", "% of battles", 0xc0504d}),
        LayOutHistogram(t.sideLeft[1].histogram, width, height,
                        {"Defenders: men and monsters left", "men and monsters left", "% of battles", 0x4f81bd}),
        LayOutHistogram(t.rounds.histogram, width, height, {"Rounds fought", "rounds", "% of battles", 0x7f7f7f}),
    };
}
