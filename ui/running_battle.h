#pragma once

#include "ui/battle_worker.h"

#include <functional>
#include <memory>

class CMainDoc;
class wxDialog;
class wxGauge;
class wxStaticText;
class wxTimer;
class wxWindow;
class wxWindowDisabler;

// The name of the progress window, for finding it.
constexpr const char* kBattleProgressName = "battleProgress";

// A battle on its worker thread and the window that shows it. The progress window
// (rounds fought, soldiers left, Cancel) comes up when ShowProgress is called; from
// then on every other window of the program takes no input, so the set-up cannot
// change under the battle, until the battle has ended and `ended` has been called.
class CRunningBattle {
public:
    /// Starts the battle of the document's set-up; `ended` is queued on the user-interface
    /// thread once a battle with a shown progress window is over.
    CRunningBattle(const CMainDoc& doc, wxWindow* owner, std::function<void()> ended);
    /// Closes the progress window, gives the other windows back their input and, for a
    /// battle still running, cancels it and waits for its thread.
    ~CRunningBattle();
    CRunningBattle(const CRunningBattle&) = delete;
    CRunningBattle& operator=(const CRunningBattle&) = delete;

    CBattleWorker& Worker() { return worker; }
    /// Shows the progress window and watches the battle until it ends.
    void ShowProgress();
    /// What Cancel on the progress window does: the battle stops after its round.
    void Cancel();

private:
    void Tick();
    void ShowRounds();

    CBattleWorker worker;
    wxWindow* owner;
    std::function<void()> ended;
    wxDialog* window = nullptr;  // owned by wx as a top-level window; destroyed here
    wxStaticText* roundsText = nullptr;
    wxStaticText* soldiersText = nullptr;
    wxGauge* gauge = nullptr;
    std::unique_ptr<wxTimer> timer;
    std::unique_ptr<wxWindowDisabler> othersDisabled;
    bool endSent = false;
};
