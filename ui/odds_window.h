#pragma once

#include "odds/odds_report.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <array>
#include <memory>
#include <vector>

class CMainDoc;
class COddsChartPanel;
class COddsJob;
class COddsOutcomesPanel;
class COddsSampleJob;
class OddsSetUp;
class wxButton;
class wxGauge;
class wxListCtrl;
class wxRadioButton;
class wxSpinCtrl;
class wxSpinCtrlDouble;
class wxStaticText;
class wxTextCtrl;

// The odds window of "Estimate Odds...": the set-up as it stood when the window was
// opened, fought as many times as the player asks (a number of battles or a
// precision) on every core, with a progress bar and Cancel, then the figures, the
// charts and the outcome classes with their sample battles.
//
// It is modeless: it works on its own copy of the armies (OddsSetUp), so the
// document is never read by the workers and never changed, and the player may keep
// the odds in view, or open a second window on a changed set-up, while editing.
// Closing it at any time cancels its run and its sample battles; the window hides at
// once and goes when their battles have stopped, within a round of each.
// When the main window closes first, the odds window ends with it and waits for its
// workers then.
class COddsWindow : public wxDialog {
public:
    /// A window on a copy of the document's armies and terrain.
    COddsWindow(wxWindow* parent, const CMainDoc& doc);
    ~COddsWindow() override;

    /// Starts a run as the controls ask; nothing when one is running. A set-up that
    /// cannot be fought shows its reason in an "Error" box instead.
    void StartRun();
    /// Asks the running run to stop.
    void CancelRun();
    /// True while a run is going on.
    bool Running() const { return job != nullptr; }
    /// Battles the running run has fought so far; 0 when none runs.
    int64_t BattlesDone() const;
    /// Takes the run's progress and, once it ended, its result, and opens the windows of
    /// the sample battles whose text is ready; the timer calls it.
    void Poll();
    /// Fights battle `battle` of the shown run again on a thread of its own, then shows
    /// its text in a window of its own.
    void ShowSampleBattle(int64_t battle);
    /// True while a sample battle is being fought.
    bool FightingSamples() const { return !samples.empty(); }

    /// The report of the run shown; nullptr before the first run ended.
    const OddsReport* Report() const { return report.get(); }
    const OddsSetUp& SetUp() const { return *setUp; }

    // The controls, for the tests.
    wxRadioButton* CountChoice() const { return countChoice; }
    wxRadioButton* PrecisionChoice() const { return precisionChoice; }
    wxSpinCtrl* CountBox() const { return countBox; }
    wxSpinCtrlDouble* PrecisionBox() const { return precisionBox; }
    wxSpinCtrl* LimitBox() const { return limitBox; }
    wxTextCtrl* SeedBox() const { return seedBox; }
    wxButton* StartButton() const { return startButton; }
    wxButton* CancelButton() const { return cancelButton; }
    wxGauge* ProgressBar() const { return gauge; }
    wxStaticText* ProgressText() const { return progressText; }
    wxListCtrl* Figures() const { return figures; }
    COddsChartPanel* Chart(int index) const { return charts[static_cast<std::size_t>(index)]; }
    COddsOutcomesPanel* Outcomes() const { return outcomes; }

    static constexpr int CHARTS = 3;  // attackers left, defenders left, rounds fought

private:
    wxSizer* MakeRequestRow();
    wxSizer* MakeProgressRow();
    wxSizer* MakeResultsArea();
    OddsRequest RequestFromControls() const;
    void EnableRequestControls(bool enable);
    void PollRun();
    void PollSamples();
    void ShowProgress();
    void ShowResult();
    void OnClose(wxCloseEvent& event);

    std::shared_ptr<const OddsSetUp> setUp;
    std::unique_ptr<COddsJob> job;
    std::vector<std::unique_ptr<COddsSampleJob>> samples;
    std::shared_ptr<const OddsReport> report;  // the charts hold it too
    wxTimer timer;
    bool closing = false;  // closed during a run: goes once the run has stopped

    wxRadioButton* countChoice = nullptr;
    wxRadioButton* precisionChoice = nullptr;
    wxSpinCtrl* countBox = nullptr;
    wxSpinCtrlDouble* precisionBox = nullptr;
    wxSpinCtrl* limitBox = nullptr;
    wxTextCtrl* seedBox = nullptr;
    wxButton* startButton = nullptr;
    wxButton* cancelButton = nullptr;
    wxGauge* gauge = nullptr;
    wxStaticText* progressText = nullptr;
    wxStaticText* headline = nullptr;
    wxListCtrl* figures = nullptr;
    std::array<COddsChartPanel*, CHARTS> charts{};
    COddsOutcomesPanel* outcomes = nullptr;
};

/// Opens an odds window on the document's set-up beside the main window.
COddsWindow* OpenOddsWindow(wxWindow* parent, const CMainDoc& doc);
