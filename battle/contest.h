#pragma once

struct RandomState;

/// True when an attack of level attack beats defense level defense: with k the
/// difference, the odds are 2^k to 1 (1 to 2^-k when k is negative). One draw.
bool WinsContest(RandomState& random, int attack, int defense);
