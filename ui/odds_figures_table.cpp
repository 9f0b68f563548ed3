/*
 * Turns the report of an odds run into rows of text and puts them into a report-style list.
 * MakeFiguresTable creates the list with its columns; FillFiguresTable can then be called for each
 * new run, as it empties the list first. FigureRows does the work between them: it formats shares,
 * spreads and counts into rows whose cells stand in the order of the columns, and a row may stop
 * early.
 */
#include "ui/odds_figures_table.h"

#include "odds/odds_report.h"
#include "ui/odds_text.h"
#include "ui/wx_text.h"

#include <wx/listctrl.h>

#include <string>
#include <vector>

namespace {

// These values index kColumns and the cells of a row, so a new column must be put at the same
// place in both; COLUMNS is their number.
enum Column { FIGURE, VALUE, RANGE, P10, P50, P90, WIPED_OUT, COLUMNS };

//  heading                    width  alignment
struct ColumnRow { const char* heading; int width; wxListColumnFormat format; };
const ColumnRow kColumns[] = {
    {"Figure",                  230,  wxLIST_FORMAT_LEFT},   // FIGURE
    {"Share or mean",            95,  wxLIST_FORMAT_RIGHT},  // VALUE
    {"95 % interval or range",  150,  wxLIST_FORMAT_RIGHT},  // RANGE
    {"10 %",                     55,  wxLIST_FORMAT_RIGHT},  // P10
    {"50 %",                     55,  wxLIST_FORMAT_RIGHT},  // P50
    {"90 %",                     55,  wxLIST_FORMAT_RIGHT},  // P90
    {"Wiped out",                75,  wxLIST_FORMAT_RIGHT},  // WIPED_OUT
};
// Catches a missing or extra heading, but not two headings in the wrong order.
static_assert(std::size(kColumns) == COLUMNS);

using Row = std::vector<std::string>;

Row ShareRow(const char* figure, int64_t hits, int64_t battles)
{
    // The interval supplies the share itself as well as its two bounds, so the three texts come
    // from one calculation.
    const Interval interval = WilsonInterval(hits, battles);
    return {figure, PercentText(interval.share), PercentText(interval.low) + " to " + PercentText(interval.high)};
}

/// Mean, range and percentiles of a spread; `wipedOut` of `battles` when it is a count of the living.
Row SpreadRow(const std::string& figure, const Spread& spread, int64_t wipedOut = -1, int64_t battles = 0)
{
    // With nothing counted there is no mean or range to show, so the row ends after a dash.
    if (spread.Count() == 0) return {figure, "-"};
    Row row = {figure,
               MeanText(spread.Mean()),
               CountText(spread.min) + " to " + CountText(spread.max),
               CountText(spread.histogram.Percentile(10)),
               CountText(spread.histogram.Percentile(50)),
               CountText(spread.histogram.Percentile(90))};
    // The default of -1 leaves the last cell out, as for the rounds, where being wiped out has no
    // meaning.
    if (wipedOut >= 0 && battles > 0)
        row.push_back(PercentText(static_cast<double>(wipedOut) / static_cast<double>(battles)));
    return row;
}

std::vector<Row> FigureRows(const OddsReport& report)
{
    const OddsTally& tally = report.tally;
    const int64_t battles = tally.Battles();
    std::vector<Row> rows;
    // The seed has no column of its own and stands in the RANGE column.
    rows.push_back({"Battles fought", CountText(battles), "seed " + std::to_string(report.seed)});
    rows.push_back(ShareRow("Attackers win", tally.Wins(BattleWinner::Attackers), battles));
    rows.push_back(ShareRow("Defenders win", tally.Wins(BattleWinner::Defenders), battles));
    rows.push_back(ShareRow("Neither side wins", tally.Wins(BattleWinner::Neither), battles));
    rows.push_back(SpreadRow("Rounds fought", tally.rounds));
    rows.push_back({"Spoils (mean silver)",
                    MeanText(battles > 0 ? static_cast<double>(tally.spoilsSilver) / static_cast<double>(battles) : 0)});
    // Index 0 of the side tallies is the attackers and index 1 the defenders.
    rows.push_back(SpreadRow("Attackers' men and monsters left", tally.sideLeft[0], tally.sideWipedOut[0], battles));
    rows.push_back(SpreadRow("Defenders' men and monsters left", tally.sideLeft[1], tally.sideWipedOut[1], battles));
    const std::vector<OddsUnit>& units = report.units;
    // Units and their tallies are paired by position, and the loop ends with the shorter list.
    for (std::size_t i = 0; i < units.size() && i < tally.units.size(); ++i) {
        const std::string name = std::to_string(units[i].number) + " " + units[i].name + " (of " +
                                 CountText(units[i].figures) + ")";
        rows.push_back(SpreadRow(name, tally.units[i].left, tally.units[i].wipedOut, battles));
    }
    return rows;
}

}  // namespace

wxListCtrl* MakeFiguresTable(wxWindow* parent)
{
    auto* table = new wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    for (int column = 0; column < COLUMNS; ++column) {
        const ColumnRow& c = kColumns[column];
        // Starting widths only, scaled to the display; filling the table sizes the columns again.
        table->AppendColumn(c.heading, c.format, parent->FromDIP(c.width));
    }
    return table;
}

void FillFiguresTable(wxListCtrl* table, const OddsReport& report)
{
    table->Freeze();
    table->DeleteAllItems();
    long index = 0;
    for (const Row& row : FigureRows(report)) {
        // Inserting creates the line with its first cell; SetItem can only fill further cells of a
        // line that exists.
        table->InsertItem(index, ToWx(row[0]));
        for (std::size_t column = 1; column < row.size() && column < COLUMNS; ++column)
            table->SetItem(index, static_cast<int>(column), ToWx(row[column]));
        ++index;
    }
    // Each column as wide as its widest entry or its heading.
    for (int column = 0; column < COLUMNS; ++column) table->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
    table->Thaw();
}
