// Random set-ups fought by the engine and by the reference battle (reference_battle.h) on
// generators at the same place: both must write the same text, leave every unit the same
// (items in order, skill days, combat spell, casualties) and end on the same generator state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "core/random.h"
#include "model/model.h"
#include "rules/rules.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/reference_battle.h"
#include "tests/support/random_setups.h"

namespace {

using battle_test::LinesOf;
using battle_test::SameState;
using battle_test::Sides;
using random_setups::SetUpMaker;

// Everything about a unit that a battle may change, as one line.
std::string Describe(const Unit& unit) {
    std::string text = std::to_string(unit.number) + " combat spell " + std::to_string(unit.combatSpell) +
                       ", casualties " + std::to_string(unit.casualties) + ", items:";
    for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
        text += " " + std::to_string(item->type) + "x" + std::to_string(item->num);
    text += ", skill days:";
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        text += " " + std::to_string(skill->type) + ":" + std::to_string(skill->days);
    return text;
}

// The first differing lines of the two texts, and every unit left differently.
std::string Differences(const std::vector<std::string>& engineText, const std::vector<std::string>& referenceText,
                        const Sides& engineSides, const Sides& referenceSides, bool sameRandom) {
    std::ostringstream out;
    const size_t count = std::max(engineText.size(), referenceText.size());
    int shown = 0;
    for (size_t i = 0; i < count && shown < 6; ++i) {
        const std::string a = i < engineText.size() ? engineText[i] : "<none>";
        const std::string b = i < referenceText.size() ? referenceText[i] : "<none>";
        if (a == b) continue;
        out << "line " << i << "\n  engine:    " << a << "\n  reference: " << b << "\n";
        ++shown;
    }
    for (size_t i = 0; i < engineSides.units.size(); ++i) {
        const std::string a = Describe(*engineSides.units[i]);
        const std::string b = Describe(*referenceSides.units[i]);
        if (a != b) out << "unit\n  engine:    " << a << "\n  reference: " << b << "\n";
    }
    if (!sameRandom) out << "the generators end in different states\n";
    return out.str();
}

struct Series {
    const char* name;
    uint32_t seed;
    int scale;  // men per unit up to twice this, monsters up to half
    int battles;
};

// Each series draws its set-ups one after another from a generator of its own seed; a
// failure names the series and the battle's place in it.
const Series series[] = {
    {"small battles", 1, 10, 5000},
    {"large battles", 2, 100, 500},
};

constexpr int MaxReported = 3;

TEST(ReferenceBattle, EngineFightsEveryRandomSetUpAsTheReferenceDoes) {
    for (const Series& s : series) {
        SetUpMaker maker(s.seed, s.scale);
        int failures = 0;
        for (int run = 0; run < s.battles && failures < MaxReported; ++run) {
            const int terrain = maker.Pick(TERRAIN_COUNT);
            const int attackers = 1 + maker.Pick(3);
            const int defenders = 1 + maker.Pick(3);
            Sides engineSides(terrain), referenceSides(terrain);
            for (int i = 0; i < attackers + defenders; ++i) {
                const std::unique_ptr<Unit> unit = maker.MakeUnit(10 + i);
                if (i < attackers) {
                    engineSides.Attacker(std::make_unique<Unit>(*unit));
                    referenceSides.Attacker(std::make_unique<Unit>(*unit));
                } else {
                    engineSides.Defender(std::make_unique<Unit>(*unit));
                    referenceSides.Defender(std::make_unique<Unit>(*unit));
                }
            }
            // Both generators start a little way into the sequence, a different way each
            // battle, so that refills of the generator fall at many places in the fight.
            RandomState engineRandom, referenceRandom;
            for (int k = 0; k < run % 300; ++k) {
                RandomBelow(engineRandom, 7);
                RandomBelow(referenceRandom, 7);
            }

            Battle engineBattle(engineRandom);
            engineSides.Fight(engineBattle);
            reference::Battle referenceBattle(referenceRandom);
            referenceBattle.WriteSides(referenceSides.attackers, referenceSides.defenders);
            referenceBattle.Run(referenceSides.attackers, referenceSides.defenders);

            const std::vector<std::string> engineText = LinesOf(engineBattle.Lines());
            bool same = engineText == referenceBattle.Text() && SameState(engineRandom, referenceRandom);
            for (size_t i = 0; i < engineSides.units.size() && same; ++i)
                same = Describe(*engineSides.units[i]) == Describe(*referenceSides.units[i]);
            if (same) continue;
            ++failures;
            ADD_FAILURE() << s.name << ", battle " << run << " differs:\n"
                          << Differences(engineText, referenceBattle.Text(), engineSides, referenceSides,
                                         SameState(engineRandom, referenceRandom));
        }
    }
}

}  // namespace
