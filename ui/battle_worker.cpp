/*
 * Fights a battle on its own thread with a copied generator; waiting, cancelling and the result
 * all go through one future.
 */
#include "ui/battle_worker.h"

#include "setup/main_doc.h"

CBattleWorker::CBattleWorker(const CMainDoc& doc) : random(std::make_unique<RandomState>(ProgramRandom()))
{
    fight = std::async(std::launch::async,
                       [&doc, this] { return doc.FightBattle(*random, BattleText::Kept, &progress); });
}

CBattleWorker::~CBattleWorker()
{
    if (fight.valid()) {
        // Cancelled first, or the wait would last until the battle's natural end.
        progress.Cancel();
        fight.wait();
    }
}

bool CBattleWorker::WaitFor(std::chrono::milliseconds time) const
{
    return !fight.valid() || fight.wait_for(time) == std::future_status::ready;
}

FoughtBattle CBattleWorker::Take()
{
    // get() empties the future, so a second call ends here with Cancelled.
    if (!fight.valid()) {
        FoughtBattle none;
        none.refusal = BattleRefusal::Cancelled;
        return none;
    }
    return fight.get();
}
