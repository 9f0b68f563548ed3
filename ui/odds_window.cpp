/*
 * Lets the user choose an odds run, carries it out in the background and shows its figures,
 * outcome classes and charts. StartRun creates a job from the controls; from then on a timer
 * drives everything through Poll, which updates the progress, collects the finished result and
 * opens the windows of sample battles. The set-up is made once and shared with each job, so the
 * run and the samples fight the same battle. Closing while jobs are alive only cancels them and
 * hides the window, and a later Poll destroys it.
 */
#include "ui/odds_window.h"

#include "core/message_sink.h"
#include "odds/odds_setup.h"
#include "setup/battle_refusal.h"
#include "setup/main_doc.h"
#include "ui/odds_battle_text.h"
#include "ui/odds_chart_panel.h"
#include "ui/odds_figures_table.h"
#include "ui/odds_job.h"
#include "ui/odds_outcomes_panel.h"
#include "ui/odds_sample_job.h"
#include "ui/odds_text.h"
#include "ui/wx_text.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The window's timer looks at the run this often, and more often once it was asked
// to stop, so that a cancelled run (whose workers stop within a round of their battles) is seen
// to end well within a tenth of a second.
constexpr int kPollMilliseconds = 25;
constexpr int kStoppingPollMilliseconds = 5;
// The progress bar's steps.
constexpr int kGaugeRange = 1000;
constexpr int kGap = 6;

/// "The battle cannot be fought: <reason>." in the program's "Error" box.
void TellRefusal(BattleRefusal refusal)
{
    const std::string text = "The battle cannot be fought: " + RefusalReason(refusal) + ".";
    ShowMessage("Error", text.c_str());
}

/// The line under the progress bar once a run has ended.
std::string EndText(const OddsReport& report, double seconds)
{
    const std::string fought = CountText(report.tally.Battles()) + " battles";
    const std::string time = " in " + DurationText(seconds);
    // Only the stops that ran to their own end mention the time; a cancelled run still has usable
    // figures, a refused one has none.
    switch (report.stop) {
        case OddsStop::Count: return fought + " fought" + time + ".";
        case OddsStop::Precision: return "Precision reached after " + fought + time + ".";
        case OddsStop::Limit:
            return "Precision not reached within " + fought + time + "; the figures are of those battles.";
        case OddsStop::Cancelled: return "Cancelled after " + fought + "; the figures are of the battles fought.";
        case OddsStop::Refused: return "No battle was fought.";
    }
    return {};
}

}  // namespace

COddsWindow::COddsWindow(wxWindow* parent, const CMainDoc& doc)
    : wxDialog(parent, wxID_ANY, "Estimate Odds", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMAXIMIZE_BOX),
      setUp(std::make_shared<const OddsSetUp>(doc)),
      timer(this)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The three Make functions create the controls as children of the dialog and store them in
    // members, so they have to run before the lines below use startButton. The order of creation
    // is also the order in which Tab visits the controls.
    column->Add(MakeRequestRow(), 0, wxEXPAND | wxALL, kGap);
    column->Add(MakeProgressRow(), 0, wxEXPAND | wxLEFT | wxRIGHT, kGap);
    headline = new wxStaticText(this, wxID_ANY, "Choose how many battles to fight, then press Start.");
    column->Add(headline, 0, wxEXPAND | wxALL, kGap);
    column->Add(MakeResultsArea(), 1, wxEXPAND | wxLEFT | wxRIGHT, kGap);
    auto* closeButton = new wxButton(this, wxID_CLOSE, "&Close");
    column->Add(closeButton, 0, wxALIGN_RIGHT | wxALL, kGap);
    SetSizer(column);
    // Escape acts as the Close button and so goes through OnClose like any other way of closing.
    SetEscapeId(wxID_CLOSE);
    startButton->SetDefault();

    SetSize(FromDIP(wxSize(1200, 860)));
    SetMinSize(FromDIP(wxSize(760, 560)));
    CentreOnParent();

    closeButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    startButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { StartRun(); });
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CancelRun(); });
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
    Bind(wxEVT_CLOSE_WINDOW, &COddsWindow::OnClose, this);
}

// The run and the sample battles end before the set-up and the controls they report to.
COddsWindow::~COddsWindow()
{
    // Destroying a job cancels it and waits for its thread. After a normal close there are none
    // left; if the window is destroyed directly, for example with its parent, the wait happens
    // here.
    timer.Stop();
    job.reset();
    samples.clear();
}

wxSizer* COddsWindow::MakeRequestRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto label = [this, row](const char* text) {
        row->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    };
    // wxRB_GROUP opens the group, and the precision button below joins it because it lacks the
    // flag, so choosing one clears the other.
    countChoice = new wxRadioButton(this, wxID_ANY, "&Battles:", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    row->Add(countChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    countBox = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                              static_cast<int>(MAX_ODDS_BATTLES), static_cast<int>(DEFAULT_ODDS_BATTLES));
    row->Add(countBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3 * kGap);

    precisionChoice = new wxRadioButton(this, wxID_ANY, wxString::FromUTF8("&Precision: \u00b1"));
    row->Add(precisionChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    precisionBox = new wxSpinCtrlDouble(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                        0.05, 10.0, 0.5, 0.05);
    precisionBox->SetDigits(2);
    row->Add(precisionBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    label("points, at most");
    // The limit cannot go below PRECISION_BATCH, while a plain count may be as small as 1.
    limitBox = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                              static_cast<int>(PRECISION_BATCH), static_cast<int>(MAX_ODDS_BATTLES),
                              static_cast<int>(DEFAULT_PRECISION_LIMIT));
    row->Add(limitBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    label("battles");
    row->AddSpacer(3 * kGap);

    label("S&eed:");
    seedBox = new wxTextCtrl(this, wxID_ANY, std::to_string(DEFAULT_ODDS_SEED), wxDefaultPosition,
                             FromDIP(wxSize(100, -1)), 0, wxTextValidator(wxFILTER_DIGITS));
    // Ten digits are enough for the largest 32-bit seed, 4294967295. They also allow larger
    // numbers, which RequestFromControls caps.
    seedBox->SetMaxLength(10);
    row->Add(seedBox, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    row->AddStretchSpacer();
    startButton = new wxButton(this, wxID_ANY, "&Start");
    row->Add(startButton, 0, wxALIGN_CENTER_VERTICAL);

    // The starting kind of run; the handlers below change it only when the user works one of the
    // number boxes.
    countChoice->SetValue(true);
    // A number typed or spun chooses its kind of run.
    countBox->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { countChoice->SetValue(true); });
    precisionBox->Bind(wxEVT_SPINCTRLDOUBLE, [this](wxSpinDoubleEvent&) { precisionChoice->SetValue(true); });
    limitBox->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { precisionChoice->SetValue(true); });
    return row;
}

wxSizer* COddsWindow::MakeProgressRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    gauge = new wxGauge(this, wxID_ANY, kGaugeRange, wxDefaultPosition, wxDefaultSize,
                        wxGA_HORIZONTAL | wxGA_SMOOTH);
    row->Add(gauge, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    // The fixed width keeps the gauge and the Cancel button in place while the text changes many
    // times during a run.
    progressText = new wxStaticText(this, wxID_ANY, "", wxDefaultPosition, FromDIP(wxSize(330, -1)),
                                    wxST_NO_AUTORESIZE);
    row->Add(progressText, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, kGap);
    cancelButton = new wxButton(this, wxID_ANY, "Ca&ncel");
    // Enabled only while a run is going on; EnableRequestControls switches it opposite to the
    // other controls.
    cancelButton->Disable();
    row->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL);
    return row;
}

// The figures above the outcome classes on the left, the three charts on the right.
wxSizer* COddsWindow::MakeResultsArea()
{
    auto* area = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    figures = MakeFiguresTable(this);
    left->Add(figures, 3, wxEXPAND | wxBOTTOM, kGap);
    // The panel knows only battle numbers. The seed is added in ShowSampleBattle.
    outcomes = new COddsOutcomesPanel(this, [this](int64_t battle) { ShowSampleBattle(battle); });
    left->Add(outcomes, 2, wxEXPAND);
    area->Add(left, 6, wxEXPAND | wxRIGHT, kGap);
    auto* chartColumn = new wxBoxSizer(wxVERTICAL);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        charts[i] = new COddsChartPanel(this);
        // Each chart but the last has a gap below it, so the column ends level with the left side.
        chartColumn->Add(charts[i], 1, wxEXPAND | (i + 1 < charts.size() ? wxBOTTOM : 0), kGap);
    }
    area->Add(chartColumn, 5, wxEXPAND);
    return area;
}

OddsRequest COddsWindow::RequestFromControls() const
{
    OddsRequest request;
    // In a precision run the battle count is an upper limit; in a count run the precision stays at
    // the value a new request has.
    if (precisionChoice->GetValue()) {
        request.precision = precisionBox->GetValue();
        request.battles = limitBox->GetValue();
    } else {
        request.battles = countBox->GetValue();
    }
    request.threads = 0;  // every core
    const unsigned long long seed = std::strtoull(seedBox->GetValue().utf8_str(), nullptr, 10);
    // A typed 9999999999 becomes 4294967295 instead of being cut to its low 32 bits, and an empty
    // box gives 0.
    request.seed = static_cast<uint32_t>(std::min<unsigned long long>(seed, UINT32_MAX));
    return request;
}

void COddsWindow::EnableRequestControls(bool enable)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{countChoice, countBox, precisionChoice, precisionBox,
                                                              limitBox, seedBox, startButton})
        control->Enable(enable);
    cancelButton->Enable(!enable);
}

void COddsWindow::StartRun()
{
    // One run at a time: job is non-null from here until PollRun has taken the result.
    if (job) return;
    // Asked before any thread is made, so a set-up that cannot be fought is reported at once and
    // the controls stay as they are.
    const BattleRefusal refusal = setUp->Refusal();
    if (refusal != BattleRefusal::None) {
        TellRefusal(refusal);
        return;
    }
    const OddsRequest request = RequestFromControls();
    // Shows the seed really used, after capping or for an empty box, so that the run can be
    // repeated from what the window displays.
    seedBox->ChangeValue(std::to_string(request.seed));
    job = std::make_unique<COddsJob>(setUp, request);
    EnableRequestControls(false);
    // The Start button may have had the focus and has just been disabled; this also puts
    // cancelling one key press away.
    cancelButton->SetFocus();
    gauge->SetValue(0);
    progressText->SetLabel("Starting...");
    // The timer may already be running for a sample battle; starting it again simply sets the
    // interval.
    timer.Start(kPollMilliseconds);
}

int64_t COddsWindow::BattlesDone() const
{
    return job ? job->Done() : 0;
}

void COddsWindow::CancelRun()
{
    if (!job) return;
    // This only asks. The job stays in place until PollRun finds it finished, and the battles
    // fought so far are then shown as a result.
    job->Cancel();
    cancelButton->Disable();
    progressText->SetLabel("Stopping...");
    timer.Start(kStoppingPollMilliseconds);
}

void COddsWindow::Poll()
{
    // Samples and run are polled independently, as both can be going on together. The check below
    // must follow both, since either may just have finished the last piece of work.
    PollSamples();
    if (job) PollRun();
    if (!job && samples.empty()) {
        timer.Stop();
        // The delayed end of OnClose: with no job left, the destructor has no thread to wait for.
        if (closing) Destroy();
    }
}

void COddsWindow::PollRun()
{
    if (!job->Finished()) {
        if (!closing) ShowProgress();
        return;
    }
    // Read while the job still exists. It runs up to this poll, so it can exceed the true duration
    // by about one timer interval.
    const double seconds = job->Elapsed();
    std::unique_ptr<OddsResult> ended = job->TakeResult();
    // Emptied before a message can be shown below, so that a timer event handled meanwhile does
    // not deal with this run a second time.
    job.reset();
    // Poll destroys the hidden window right after this return, so nothing is displayed any more.
    if (closing) return;
    timer.Start(kPollMilliseconds);  // from the faster pace of a cancelled run
    EnableRequestControls(true);
    startButton->SetFocus();
    // A missing result is treated like a refusal for lack of memory. The figures of an earlier run
    // stay on show in both cases.
    if (!ended || ended->stop == OddsStop::Refused) {
        gauge->SetValue(0);
        progressText->SetLabel("No battle was fought.");
        TellRefusal(ended ? ended->refusal : BattleRefusal::OutOfMemory);
        return;
    }
    // Set to full even when the run was cancelled or reached its precision early, because the bar
    // shows that it has ended.
    gauge->SetValue(kGaugeRange);
    progressText->SetLabel(ToWx(CountText(ended->tally.Battles()) + " battles, " + DurationText(seconds)));
    // A new report object replaces the old one instead of changing it, as the charts still hold
    // the previous one until ShowResult.
    report = std::make_shared<const OddsReport>(MakeReport(*setUp, *ended));
    headline->SetLabel(ToWx(EndText(*report, seconds)));
    ShowResult();
}

// Each sample battle fought again opens its window as soon as its text is ready.
void COddsWindow::PollSamples()
{
    // The iterator moves on either by the increment for an unfinished battle or by what erase
    // returns, never both, so no entry is skipped.
    for (auto sample = samples.begin(); sample != samples.end();) {
        if (!(*sample)->Finished()) {
            ++sample;
            continue;
        }
        const std::string text = (*sample)->TakeText();
        // While closing, the text is dropped, but the job is still removed so that Poll can reach
        // its empty state.
        if (!closing) {
            const std::string title = "Battle " + CountText((*sample)->Battle()) + " of seed " +
                                      std::to_string((*sample)->Seed());
            (new COddsBattleText(this, title, text))->Show();
        }
        // Destroys the job; its thread was already joined when the text was taken.
        sample = samples.erase(sample);
    }
}

void COddsWindow::ShowProgress()
{
    const int64_t done = job->Done();
    // At least 1, because it is the divisor for the gauge.
    const int64_t planned = std::max<int64_t>(job->Planned(), 1);
    // 250 of 2000 battles give 250 * 1000 / 2000 = 125 steps. The minimum keeps the value within
    // the gauge's range.
    gauge->SetValue(static_cast<int>(std::min<int64_t>(kGaugeRange, done * kGaugeRange / planned)));
    std::string text = CountText(done) + " of " + CountText(planned) + " battles";
    const double left = job->SecondsLeft();
    // A negative estimate means that it is too early to tell, and nothing is added. A precision
    // run may end before its limit, hence "at most". The radio button still matches the run, since
    // the controls are disabled while it lasts.
    if (left >= 0) text += ", " + DurationText(left) + (precisionChoice->GetValue() ? " left at most" : " left");
    progressText->SetLabel(ToWx(text));
}

void COddsWindow::ShowResult()
{
    FillFiguresTable(figures, *report);
    // One layout step for the window and the plot files: the panels draw OddsCharts at their own size.
    for (std::size_t i = 0; i < charts.size(); ++i)
        charts[i]->SetChart([shown = report, i](double width, double height) {
            // The layouts of all the charts are made and this panel takes its own. The function
            // holds its own reference to the report, so a repaint stays valid after the window has
            // moved on to a newer one.
            return OddsCharts(*shown, width, height)[i];
        });
    outcomes->ShowOutcomes(*report);
    // The headline and the outcome list have changed their contents, so the sizers must place
    // everything again.
    Layout();
}

void COddsWindow::ShowSampleBattle(int64_t battle)
{
    if (!report || closing) return;
    // Taken from the report on show and not from the seed box, which may have been edited since or
    // belong to a run now in progress. The battle number is only meaningful together with this
    // seed.
    const uint32_t seed = report->seed;
    // Stops a second press of the button from fighting the same battle twice at once. Once its
    // window has opened the job is gone, and another press fights it again.
    for (const auto& sample : samples)
        if (sample->Seed() == seed && sample->Battle() == battle) return;  // already being fought
    samples.push_back(std::make_unique<COddsSampleJob>(setUp, seed, battle));
    // A running timer is left alone so that its interval, perhaps the faster one of a run being
    // stopped, is not changed.
    if (!timer.IsRunning()) timer.Start(kPollMilliseconds);
}

// Closing at any time: a running run and the sample battles being fought are cancelled
// and the window hidden at once; it goes when their battles have stopped (within a
// round), so that closing never waits on a long battle. The sample battle windows go
// with it.
void COddsWindow::OnClose(wxCloseEvent&)
{
    if (job || !samples.empty()) {
        // Tells the later polls to discard results and to destroy the window once both job and
        // samples are gone. ShowSampleBattle also refuses new battles from now on.
        closing = true;
        if (job) job->Cancel();
        for (const auto& sample : samples) sample->Cancel();
        timer.Start(kStoppingPollMilliseconds);
        Hide();
        return;
    }
    // Nothing is running, so the window can go at once without waiting for a poll.
    timer.Stop();
    Destroy();
}

COddsWindow* OpenOddsWindow(wxWindow* parent, const CMainDoc& doc)
{
    // The window is modeless and destroys itself when closed, so the caller must not delete it,
    // and the returned pointer is good only until then.
    auto* window = new COddsWindow(parent, doc);
    window->Show();
    return window;
}
