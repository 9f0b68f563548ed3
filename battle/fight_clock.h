#pragma once

#include <chrono>
#include <cstdint>

#include "core/random.h"

// How long the fight itself took and how many draws it made: the free round, the
// numbered rounds and the pursuit, without building the armies before it or the wrap-up
// after it (losses, spoils, healing, the soldiers sent home). The benchmarks hold one to
// weigh the fight against its draws; a battle given none reads no clock. It adds up over
// the battles it times.
class FightClock {
public:
    /// The fight begins; its draws come from `random`.
    void Start(const RandomState& random) {
        countAtStart = random.count;
        refillsAtStart = random.c;
        begun = std::chrono::steady_clock::now();
    }
    /// The fight is over.
    void Stop(const RandomState& random) {
        spent += std::chrono::steady_clock::now() - begun;
        // Every refill makes 256 words and raises c by one; count is the words left unread.
        draws += static_cast<int64_t>(countAtStart) - random.count +
                 256 * (static_cast<int64_t>(random.c) - refillsAtStart);
    }

    /// Seconds the timed fights took.
    double Seconds() const { return std::chrono::duration<double>(spent).count(); }
    /// Draws the timed fights made.
    int64_t Draws() const { return draws; }

private:
    std::chrono::steady_clock::time_point begun;
    std::chrono::steady_clock::duration spent{};
    int64_t draws = 0;
    uint32_t countAtStart = 0;
    uint32_t refillsAtStart = 0;
};
