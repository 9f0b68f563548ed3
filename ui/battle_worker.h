#pragma once

#include "core/battle_progress.h"
#include "core/random.h"
#include "setup/fought_battle.h"

#include <chrono>
#include <future>
#include <memory>

class CMainDoc;

// "Run Battle" fought on a thread of its own, so that a long battle does not freeze the
// window. The battle draws from a copy of the program-wide generator; the caller puts
// the copy back into ProgramRandom() only when it keeps the battle, so a battle that is
// cancelled leaves the generator exactly as it was. While the worker runs, the document
// must not change: it reads the armies the whole time.
class CBattleWorker {
public:
    /// Starts fighting the document's set-up with its text kept.
    explicit CBattleWorker(const CMainDoc& doc);
    /// Cancels a battle still running and waits for its thread.
    ~CBattleWorker();
    CBattleWorker(const CBattleWorker&) = delete;
    CBattleWorker& operator=(const CBattleWorker&) = delete;

    /// True when the battle ended (fought, refused or cancelled) within the time.
    bool WaitFor(std::chrono::milliseconds time) const;
    /// True when the battle has ended.
    bool Done() const { return WaitFor(std::chrono::milliseconds(0)); }
    /// Asks the battle to stop after the round it is fighting.
    void Cancel() { progress.Cancel(); }
    /// What the battle has reported so far.
    const BattleProgress& Progress() const { return progress; }

    /// Waits for the end and hands over the battle.
    FoughtBattle Take();
    /// The generator copy after the battle: what ProgramRandom() becomes when it is kept.
    const RandomState& Generator() const { return *random; }

private:
    BattleProgress progress;
    std::unique_ptr<RandomState> random;
    std::future<FoughtBattle> fight;
};
