/*
 * Writes an odds report to its outputs, the optional picture first and the text second, so a
 * picture that cannot be written leaves standard output empty.
 */
#include "cli/odds_output.h"

#include "odds/chart_file.h"
#include "odds/odds_json.h"
#include "odds/odds_report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Each chart of the picture, in points (SVG) or pixels (PNG).
constexpr double PLOT_WIDTH = 720;
constexpr double PLOT_HEIGHT = 260;

}  // namespace

ExitCode WriteOdds(const OddsReport& report, bool json, const std::string& plot) {
    if (!plot.empty()) {
        std::string error;
        if (!WriteChartFile(plot, OddsCharts(report, PLOT_WIDTH, PLOT_HEIGHT), error)) {
            Complain("cannot write the picture " + plot + ": " + error);
            return EXIT_FAILED;
        }
    }
    const std::string text = json ? OddsJson(report) : OddsTable(report);
    // Cleared so that the complaint cannot quote an error left from an earlier call.
    errno = 0;
    // The flush belongs to the check, as buffered output may fail only when it leaves the buffer.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        Complain(std::string("cannot write the odds to standard output: ") + std::strerror(errno));
        return EXIT_FAILED;
    }
    return EXIT_DONE;
}
