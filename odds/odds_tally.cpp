/*
 * Counts fought battles into running figures and joins the counts of separate tallies into one. In
 * a run each worker adds its battles to a tally of its own, and the tallies are merged pairwise
 * after the last battle. Sums, histograms, minima and maxima come out the same whichever order the
 * battles or tallies arrive in. Merging needs tallies of the same shape: as many units, and
 * histograms with equal upper ends.
 */
#include "odds/odds_tally.h"

#include "odds/odds_setup.h"
#include "setup/fought_battle.h"

#include <algorithm>

void Spread::Add(int64_t value) {
    // Tested before the value is recorded, so that the first value sets both bounds instead of
    // being compared with their initial ones.
    if (Count() == 0) {
        min = max = value;
    } else {
        min = std::min(min, value);
        max = std::max(max, value);
    }
    sum += value;
    histogram.Add(value);
}

bool Spread::Merge(const Spread& other) {
    if (other.histogram.Largest() != histogram.Largest()) return false;
    // An empty spread has no real minimum or maximum, so its bounds must not reach ours.
    if (other.Count() == 0) return true;
    if (Count() == 0) {
        min = other.min;
        max = other.max;
    } else {
        min = std::min(min, other.min);
        max = std::max(max, other.max);
    }
    sum += other.sum;
    histogram.Merge(other.histogram);
    return true;
}

double Spread::Mean() const { return Count() == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(Count()); }

OddsTally::OddsTally(const OddsSetUp& setUp) {
    sideLeft[0] = Spread(setUp.SideFigures(0));
    sideLeft[1] = Spread(setUp.SideFigures(1));
    for (const OddsUnit& unit : setUp.Units()) units.push_back({Spread(unit.figures), 0});
}

void OddsTally::Add(const FoughtBattle& fought, const UnitList& attackers, const UnitList& defenders,
                    int64_t battle) {
    battles += 1;
    wins[static_cast<int>(fought.winner)] += 1;
    rounds.Add(fought.rounds);
    spoilsSilver += fought.spoilsSilver;

    OutcomeKey key;
    key.winner = fought.winner;
    key.survivors.reserve(units.size());
    // Runs on across both sides: with 3 attacking units the first defender has index 3. The lists
    // must therefore keep the order of the set-up's units.
    std::size_t index = 0;
    const UnitList* sides[2] = {&attackers, &defenders};
    for (int side = 0; side < 2; ++side) {
        int64_t sideTotal = 0;
        bool anySurvivor = false;
        for (const Unit* u = sides[side]->First(); u; u = UnitList::Next(u)) {
            const int64_t left = std::max(0, u->FigureCount());
            const bool survived = u->HasFigures();
            sideTotal += left;
            anySurvivor = anySurvivor || survived;
            key.survivors.push_back(survived);
            if (index < units.size()) {
                units[index].left.Add(left);
                if (!survived) units[index].wipedOut += 1;
            }
            ++index;
        }
        sideLeft[side].Add(sideTotal);
        if (!anySurvivor) sideWipedOut[side] += 1;
    }
    OutcomeCount& count = outcomes[key];
    // A class just created by the lookup has 0 battles, and its firstBattle must not win the
    // comparison as the smallest number.
    if (count.battles == 0 || battle < count.firstBattle) count.firstBattle = battle;
    count.battles += 1;
}

bool OddsTally::Merge(const OddsTally& other) {
    // Every shape is compared before anything is added, so a refused merge leaves this tally
    // unchanged and the results of the spread merges below need no check.
    if (other.units.size() != units.size() || other.rounds.histogram.Largest() != rounds.histogram.Largest())
        return false;
    for (int side = 0; side < 2; ++side)
        if (other.sideLeft[side].histogram.Largest() != sideLeft[side].histogram.Largest()) return false;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (other.units[i].left.histogram.Largest() != units[i].left.histogram.Largest()) return false;

    battles += other.battles;
    for (int w = 0; w < 3; ++w) wins[w] += other.wins[w];
    rounds.Merge(other.rounds);
    spoilsSilver += other.spoilsSilver;
    for (int side = 0; side < 2; ++side) {
        sideLeft[side].Merge(other.sideLeft[side]);
        sideWipedOut[side] += other.sideWipedOut[side];
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i].left.Merge(other.units[i].left);
        units[i].wipedOut += other.units[i].wipedOut;
    }
    // Both maps are in key order: one walk along both finds every class, instead of a
    // search from the top for each (a run on every core merges a dozen tallies of
    // thousands of classes while its threads wait).
    auto mine = outcomes.begin();
    for (const auto& [key, count] : other.outcomes) {
        while (mine != outcomes.end() && mine->first < key) ++mine;
        // With classes A and C here and B in the other, the walk halts at C and inserts B before
        // it; `mine` then stands on B, ready for the next larger key.
        if (mine == outcomes.end() || key < mine->first) mine = outcomes.emplace_hint(mine, key, OutcomeCount{});
        if (mine->second.battles == 0 || count.firstBattle < mine->second.firstBattle)
            mine->second.firstBattle = count.firstBattle;
        mine->second.battles += count.battles;
    }
    return true;
}
