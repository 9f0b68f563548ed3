#pragma once

#include <cstdint>

#include "core/random.h"

// Every battle of an odds run draws from a generator of its own, seeded from the run's
// seed and the battle's number, so that a battle's result depends on nothing else: not
// on the threads, not on how the run is split, not on the battles before it.

/// Sets the generator up by ISAAC's published initialisation (randinit with its flag
/// set): the result words hold the seed (`seed` in word 0, `battle` in word 1, zero in
/// the rest); the golden-ratio words are mixed four times, then mixed with the seed over
/// the memory in two passes; then one generation step fills the result words, all 256
/// still unread, so the first draw takes word 255 as RandomBelow reads them.
void SeedRandom(RandomState& state, uint32_t seed, uint32_t battle);
