#include "ui/running_battle.h"

#include "battle/battle.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <string>

namespace {

// How often the window looks at the battle.
constexpr int kTickMilliseconds = 100;

// A timer that calls back, without an owner window to route through.
class CCallbackTimer : public wxTimer {
public:
    explicit CCallbackTimer(std::function<void()> tick) : tick(std::move(tick)) {}
    void Notify() override { tick(); }

private:
    std::function<void()> tick;
};

/// "1,234,567": soldier counts are read at a glance.
std::string Grouped(int64_t number)
{
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > (number < 0 ? 1 : 0); at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

}  // namespace

CRunningBattle::CRunningBattle(const CMainDoc& doc, wxWindow* owner, std::function<void()> ended)
    : worker(doc), owner(owner), ended(std::move(ended))
{
}

CRunningBattle::~CRunningBattle()
{
    if (timer) timer->Stop();
    othersDisabled.reset();
    if (window) window->Destroy();
    // The worker's own end cancels a battle still running and waits for it.
}

void CRunningBattle::ShowProgress()
{
    window = new wxDialog(owner, wxID_ANY, "Run Battle", wxDefaultPosition, wxDefaultSize, wxCAPTION,
                          kBattleProgressName);
    auto* column = new wxBoxSizer(wxVERTICAL);
    roundsText = new wxStaticText(window, wxID_ANY, "Preparing the armies...");
    soldiersText = new wxStaticText(window, wxID_ANY, "Soldiers left: not counted yet");
    gauge = new wxGauge(window, wxID_ANY, MAX_ROUNDS, wxDefaultPosition, wxSize(320, -1));
    auto* cancel = new wxButton(window, wxID_CANCEL, "Cancel");
    column->Add(roundsText, 0, wxALL, 10);
    column->Add(soldiersText, 0, wxLEFT | wxRIGHT, 10);
    column->Add(gauge, 0, wxALL | wxEXPAND, 10);
    column->Add(cancel, 0, wxALL | wxALIGN_RIGHT, 10);
    window->SetSizerAndFit(column);
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Cancel(); });
    // Escape cancels too, as in any dialog.
    window->SetEscapeId(wxID_CANCEL);
    window->CentreOnParent();
    window->Show();
    // As a modal dialog would: nothing but this window takes input while the battle runs.
    othersDisabled = std::make_unique<wxWindowDisabler>(window);

    timer = std::make_unique<CCallbackTimer>([this] { Tick(); });
    timer->Start(kTickMilliseconds);
    ShowRounds();
}

void CRunningBattle::Cancel()
{
    worker.Cancel();
    if (!window) return;
    roundsText->SetLabel("Stopping the battle...");
    if (wxWindow* cancel = window->FindWindow(wxID_CANCEL)) cancel->Disable();
}

void CRunningBattle::ShowRounds()
{
    const BattleProgress& progress = worker.Progress();
    if (progress.Cancelled()) return;
    const int rounds = progress.Rounds();
    if (rounds == 0) return;
    roundsText->SetLabel("Round " + std::to_string(rounds) + " of " + std::to_string(MAX_ROUNDS) + " fought");
    soldiersText->SetLabel("Soldiers left: " + Grouped(progress.AttackersLeft()) + " attacking, " +
                           Grouped(progress.DefendersLeft()) + " defending");
    gauge->SetValue(rounds);
}

void CRunningBattle::Tick()
{
    ShowRounds();
    if (endSent || !worker.Done()) return;
    // The end is queued: it destroys this object, which must not happen inside its timer.
    endSent = true;
    timer->Stop();
    owner->CallAfter([ended = ended] { ended(); });
}
