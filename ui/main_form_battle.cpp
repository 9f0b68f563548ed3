// "Run Battle!": the battle is fought on a worker thread; a long one shows its progress
// with Cancel. A battle that cannot be fought is told on the design form.

#include "ui/main_form.h"

#include "core/message_sink.h"
#include "setup/main_doc.h"
#include "ui/main_frame.h"
#include "ui/running_battle.h"

#include <wx/panel.h>

#include <chrono>
#include <new>
#include <string>

namespace {

// A battle over by then is shown at once, as if fought on this thread; a longer one
// brings up its progress window.
constexpr std::chrono::milliseconds kProgressDelay(500);

void ShowRefusal(BattleRefusal refusal)
{
    const std::string text = "The battle cannot be fought: " + RefusalReason(refusal) + ".";
    ShowMessage("Error", text.c_str());
}

}  // namespace

CMainForm::~CMainForm() = default;

void CMainForm::StopWork()
{
    // Cancels a running battle and waits for its thread; the set-up, "battle.txt" and the
    // program-wide generator stay as they were.
    running.reset();
}

// Deviation: the game fights on the one user-interface thread and shows the results view
// whatever came of it. Here the battle runs on a worker thread (a battle of a million
// soldiers takes most of a minute), with a progress window and Cancel after half a
// second; a battle the engine refuses is told in an "Error" box on the design form; and a
// press while a battle runs or its results are about to be shown does nothing, so that a
// key bounce cannot fight a second battle.
void CMainForm::OnRunBattle()
{
    CMainDoc* doc = Doc();
    if (!doc || !doc->CanRunBattle())
        return;
    // One press, one battle: a press while a battle is fought, or while its results are
    // about to be shown (a key bounce, a held key), does nothing.
    if (running || (MainFrame() && MainFrame()->ViewSwitchPending()))
        return;
    // The battle is fought on the terrain the box shows now.
    StoreSettings();
    running = std::make_unique<CRunningBattle>(*doc, Panel(), [this] { FinishBattle(); });
    if (running->Worker().WaitFor(kProgressDelay)) {
        FinishBattle();
        return;
    }
    running->ShowProgress();
}

void CMainForm::FinishBattle()
{
    if (!running)
        return;
    FoughtBattle fought = running->Worker().Take();
    const RandomState generator = running->Worker().Generator();
    running.reset();
    CMainDoc* doc = Doc();
    if (!doc)
        return;
    if (!fought.Fought()) {
        // A cancelled battle leaves everything as it was, and the player knows why.
        if (fought.refusal != BattleRefusal::Cancelled)
            ShowRefusal(fought.refusal);
        return;
    }
    // The generator goes on from where the battle left it, as if it had been fought here.
    ProgramRandom() = generator;
    try {
        doc->AcceptBattle(std::move(fought));
    } catch (const std::bad_alloc&) {
        // The results are kept as far as they got; the set-up itself was never touched.
        ShowRefusal(BattleRefusal::OutOfMemory);
        return;
    }
    // Deviation: the game skips a "battle.txt" it cannot write in silence, leaving an older
    // battle's file that no longer matches the screen; the player is told.
    if (const SaveResult& saved = doc->LastSave(); !saved.Saved()) {
        const std::string text = "The battle's results could not be written to\r\n" + doc->ResultsPath() +
                                 "\r\n" + saved.reason + ".\r\nThe file does not hold this battle.";
        ShowMessage("Error", text.c_str());
    }
    ShowView(VIEW_RESULTS, 1);
}
