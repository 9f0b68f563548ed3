#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/battle.h"
#include "odds/histogram.h"
#include "odds/survivor_flags.h"

struct FoughtBattle;
class OddsSetUp;
class UnitList;

// The smallest, the largest and the sum of a whole quantity over the battles, with
// its histogram: all that is needed for min, mean, max and percentiles, and all of it
// adds up exactly when two tallies are merged.
struct Spread {
    Spread() = default;
    explicit Spread(int64_t largest) : histogram(largest) {}

    void Add(int64_t value);
    bool Merge(const Spread& other);
    int64_t Count() const { return histogram.Total(); }
    /// The sum over the count; 0 when nothing was counted.
    double Mean() const;

    int64_t min = 0;  // meaningful only when Count() > 0
    int64_t max = 0;
    int64_t sum = 0;
    Histogram histogram;

    bool operator==(const Spread&) const = default;
};

// One unit across the battles: the men and monsters it had left after each.
struct UnitTally {
    Spread left;
    int64_t wipedOut = 0;  // battles after which it was not among the survivors

    bool operator==(const UnitTally&) const = default;
};

// An outcome class: who won, and which units survived (one flag per unit of the set-up,
// in OddsSetUp::Units order).
struct OutcomeKey {
    BattleWinner winner = BattleWinner::Neither;
    SurvivorFlags survivors;

    auto operator<=>(const OutcomeKey&) const = default;
};

struct OutcomeCount {
    int64_t battles = 0;
    int64_t firstBattle = 0;  // the smallest battle number of the class

    bool operator==(const OutcomeCount&) const = default;
};

// Everything an odds run counts: a fixed amount of memory per unit and per outcome
// class, whatever the number of battles. Tallies of disjoint sets of battles merge
// into exactly the tally of all of them, in any order.
class OddsTally {
public:
    OddsTally() = default;
    /// An empty tally for the set-up's units.
    explicit OddsTally(const OddsSetUp& setUp);

    /// Counts battle number `battle` (from 1), which was fought, its units left as the
    /// copies that fought it are (in army order).
    void Add(const FoughtBattle& fought, const UnitList& attackers, const UnitList& defenders, int64_t battle);
    /// Adds the other tally (of the same set-up, other battles); false, with nothing
    /// changed, when its units or ranges differ.
    bool Merge(const OddsTally& other);

    int64_t Battles() const { return battles; }
    /// Battles won by `winner` (Neither: undecided).
    int64_t Wins(BattleWinner winner) const { return wins[static_cast<int>(winner)]; }

    int64_t battles = 0;
    int64_t wins[3] = {0, 0, 0};  // indexed by BattleWinner
    Spread rounds{MAX_ROUNDS};
    int64_t spoilsSilver = 0;     // summed over the battles
    Spread sideLeft[2];           // men and monsters left, attackers and defenders
    int64_t sideWipedOut[2] = {0, 0};
    std::vector<UnitTally> units; // in OddsSetUp::Units order
    std::map<OutcomeKey, OutcomeCount> outcomes;

    bool operator==(const OddsTally&) const = default;
};
