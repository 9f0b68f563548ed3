#pragma once

struct OddsReport;
class wxListCtrl;
class wxWindow;

// The odds window's table of figures: the winners' shares with their 95 % intervals,
// the rounds, the spoils, and the men and monsters left of each side and each unit
// (mean, range, percentiles, how often wiped out). One row per figure.

/// An empty table with its columns, for the window to place.
wxListCtrl* MakeFiguresTable(wxWindow* parent);
/// Refills the table with the figures of the run.
void FillFiguresTable(wxListCtrl* table, const OddsReport& report);
