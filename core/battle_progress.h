#pragma once

#include <atomic>
#include <cstdint>

// How far a battle fought on another thread has come, and the request to stop it. The
// battle writes after every numbered round and asks whether to go on; the window that
// shows the progress reads at any time from its own thread. Nothing else is shared.
//
// A progress may also follow a cancel flag of its own watcher: an odds run's workers
// each fight with one that follows the run's flag, so that cancelling the run stops
// the battles being fought, not just the ones not yet begun.
class BattleProgress {
public:
    BattleProgress() = default;
    /// A progress that is also cancelled once `alsoCancel` is raised; the flag must
    /// outlive it.
    explicit BattleProgress(const std::atomic<bool>& alsoCancel) : outerCancel(&alsoCancel) {}
    BattleProgress(const BattleProgress&) = delete;
    BattleProgress& operator=(const BattleProgress&) = delete;

    /// The battle's report after numbered round `round`; false when the battle is to stop.
    bool RoundFought(int round, int64_t attackersLeft, int64_t defendersLeft) {
        attackers.store(attackersLeft, std::memory_order_relaxed);
        defenders.store(defendersLeft, std::memory_order_relaxed);
        rounds.store(round, std::memory_order_release);
        return !Cancelled();
    }

    /// Numbered rounds fought so far (0 while the armies are built and the free round is fought).
    int Rounds() const { return rounds.load(std::memory_order_acquire); }
    /// Living soldiers of the attackers after the last round reported.
    int64_t AttackersLeft() const { return attackers.load(std::memory_order_relaxed); }
    /// Living soldiers of the defenders after the last round reported.
    int64_t DefendersLeft() const { return defenders.load(std::memory_order_relaxed); }

    /// Asks the battle to stop after the round it is fighting; what it fought is then discarded.
    void Cancel() { cancelled.store(true, std::memory_order_relaxed); }
    /// True once Cancel was called, or the followed flag raised.
    bool Cancelled() const {
        return cancelled.load(std::memory_order_relaxed) ||
               (outerCancel && outerCancel->load(std::memory_order_relaxed));
    }

private:
    std::atomic<int> rounds{0};
    std::atomic<int64_t> attackers{0};
    std::atomic<int64_t> defenders{0};
    std::atomic<bool> cancelled{false};
    const std::atomic<bool>* outerCancel = nullptr;  // not owned
};
