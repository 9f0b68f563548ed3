// A battle fought without its text makes the same draws and leaves every unit, the
// generator and the outcome exactly as the same battle fought with its text.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/battle.h"
#include "core/random.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/random_set_ups.h"
#include "tests/battle/twin_sides.h"

namespace {

using namespace battle_test;

TEST(BattleWithoutText, EndsAsTheBattleWithItsText) {
    struct Series {
        const char* name;
        uint32_t seed;
        int scale;  // men per unit up to twice this
        int battles;
    };
    const Series series[] = {
        {"small battles", 11, 10, 3000},
        {"large battles", 12, 100, 300},
    };
    for (const Series& s : series) {
        // One maker serves the whole series, so each battle's units depend on the picks before it:
        // to repeat a failure, run the series from its start.
        RandomSetUps maker(s.seed, s.scale);
        int failures = 0;
        // Stops at three failures, so that one broken rule does not report thousands of battles.
        for (int run = 0; run < s.battles && failures < 3; ++run) {
            // Separate statements fix the order of these picks; as arguments of one call their
            // order would be open.
            const int terrain = maker.Pick(TERRAIN_COUNT);
            const int attackers = 1 + maker.Pick(3);
            const int defenders = 1 + maker.Pick(3);
            Sides kept(terrain), skipped(terrain);
            AddTwinUnits(maker, attackers, defenders, kept, skipped);
            // Both generators start at the same place, a different one each battle.
            RandomState keptRandom;
            // Starting places recur every 300 battles, but with newly made units, as maker has
            // moved on.
            for (int k = 0; k < run % 300; ++k) RandomBelow(keptRandom, 7);
            // Copied before the first fight, which moves keptRandom on.
            RandomState skippedRandom = keptRandom;

            Battle withText(keptRandom);
            const bool keptFought = kept.Fight(withText);
            Battle withoutText(skippedRandom, BattleText::Skipped);
            const bool skippedFought = skipped.Fight(withoutText);

            std::string differences;
            if (keptFought != skippedFought) differences += " fought";
            // Catches a draw made only for the text, even when the outcome of this battle is
            // unaffected.
            if (!SameState(keptRandom, skippedRandom)) differences += " generator";
            if (withText.Winner() != withoutText.Winner()) differences += " winner";
            if (withText.RoundsFought() != withoutText.RoundsFought()) differences += " rounds";
            if (withText.SpoilsSilver() != withoutText.SpoilsSilver()) differences += " spoils";
            if (withText.AttacksMade() != withoutText.AttacksMade()) differences += " attacks";
            // Not a comparison of the two: with the text skipped, no line may be kept at all.
            if (withoutText.Lines().Count() != 0) differences += " lines";
            // Both set-ups were filled in the same order, so units at equal indexes are twins.
            for (size_t i = 0; i < kept.units.size(); ++i)
                if (Describe(*kept.units[i]) != Describe(*skipped.units[i]))
                    differences += " unit " + Describe(*kept.units[i]) + " against " + Describe(*skipped.units[i]);
            if (differences.empty()) continue;
            ++failures;
            ADD_FAILURE() << s.name << ", battle " << run << " differs:" << differences;
        }
    }
}

}  // namespace
