/*
 * Fights one fixed set-up in two ways and compares the outcomes: RunBattle draws from the
 * program-wide generator and leaves its results in the document, while FightBattle draws from a
 * generator the caller passes and returns the outcome. Both kinds of generator start from a
 * default RandomState, so equal draws must give equal text, survivors and final generator state. A
 * table of spoiled set-ups covers the refusals, and the last test runs FightBattle from several
 * threads on one shared document.
 */
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

class FoughtBattleTest : public testing::Test {
protected:
    void SetUp() override {
        // The program-wide generator outlives a test, so draws made by an earlier test in the same
        // process would otherwise shift this one.
        RestartRandom();
        // The containers must exist before BuildMageDuel appends units and a building to them.
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
    }

    /// Every survivor's description, side by side, for comparing two battles.
    static std::string Survivors(const FoughtBattle& fought) {
        std::string all;
        // Both lists are dereferenced without a check, so pass only a battle that was fought; a
        // refused one has neither list.
        for (const UnitList* side : {fought.attackers.get(), fought.defenders.get()})
            for (const Unit* u = side->First(); u; u = UnitList::Next(u)) {
                TextBuffer text;
                u->Describe(text);
                all += text.Text();
            }
        return all;
    }

    // Compares raw bytes, so a single draw that changes the state at all shows up as a difference.
    static bool SameState(const RandomState& a, const RandomState& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }

    // Members are destroyed in reverse order, so the message capture and the directory outlive the
    // document.
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
};

}  // namespace

TEST_F(FoughtBattleTest, RefusedSetUpsSayWhyAndDrawNothing) {
    struct Case {
        const char* name;
        std::function<void(CMainDoc&)> change;
        BattleRefusal refusal;
        const char* reason;
    };
    // Units stand in two places, the plain list and the buildings. Purging only the list would
    // leave the Warden and the Archers in the Keep, and the side would still have units.
    auto emptyDefenders = [](CMainDoc& d) {
        d.DefenderUnits()->Purge();
        d.DefenderObjects()->PurgeUnits();
    };
    auto emptyAttackers = [](CMainDoc& d) {
        d.AttackerUnits()->Purge();
        d.AttackerObjects()->PurgeUnits();
    };
    const Case cases[] = {
        {"no attacking unit", emptyAttackers, BattleRefusal::NoAttackingUnit, "the attackers have no unit"},
        {"no defending unit", emptyDefenders, BattleRefusal::NoDefendingUnit, "the defenders have no unit"},
        {"no unit at all",
         [&](CMainDoc& d) {
             emptyAttackers(d);
             emptyDefenders(d);
         },
         BattleRefusal::NoUnitOnEitherSide, "neither side has a unit"},
        {"units without men",
         [](CMainDoc& d) {
             // The units stay in the list but hold no items, men included, so this reaches
             // NobodyToFight and not NoAttackingUnit. One side without men is enough.
             for (Unit* u = d.AttackerUnits()->First(); u; u = UnitList::Next(u)) u->items.Purge();
         },
         BattleRefusal::NobodyToFight, "a side has no man or monster to fight with"},
        {"a million and one men",
         [](CMainDoc& d) { d.DefenderUnits()->First()->SetItem(I_HILL_DWARF, MAX_ARMY_SOLDIERS + 1); },
         BattleRefusal::TooLarge, "a side has more than 1000000 men and monsters"},
    };
    for (const Case& c : cases) {
        // Each change ruins the set-up, so every case builds its own document.
        CMainDoc refused;
        MakeDocument(refused, dir);
        BuildMageDuel(refused);
        c.change(refused);
        // Restarted last, so that any later move of the generator comes from the refused battle
        // alone.
        RestartRandom();
        EXPECT_FALSE(refused.RunBattle()) << c.name;
        EXPECT_EQ(refused.LastRefusal(), c.refusal) << c.name;
        EXPECT_EQ(RefusalReason(refused.LastRefusal()), c.reason) << c.name;
        EXPECT_FALSE(refused.HasResults()) << c.name;
        EXPECT_TRUE(SameState(ProgramRandom(), RandomState{})) << c.name << ": the generator moved";
        RandomState own;
        const FoughtBattle fought = refused.FightBattle(own, BattleText::Kept);
        EXPECT_EQ(fought.refusal, c.refusal) << c.name;
        EXPECT_FALSE(fought.text || fought.attackers || fought.defenders) << c.name;
        EXPECT_TRUE(SameState(own, RandomState{})) << c.name;
    }
    // No case above provokes these two values, so their texts are checked directly.
    EXPECT_EQ(RefusalReason(BattleRefusal::OutOfMemory), "not enough memory to fight this battle");
    EXPECT_EQ(RefusalReason(BattleRefusal::None), "");
}

TEST_F(FoughtBattleTest, OwnGeneratorGivesTheBattleRunBattleFightsAndLeavesTheDocumentAlone) {
    RandomState own;
    const std::string before = SetUpBytes(doc, dir);
    FoughtBattle fought = doc.FightBattle(own, BattleText::Kept);
    ASSERT_TRUE(fought.Fought());
    EXPECT_EQ(SetUpBytes(doc, dir), before);
    EXPECT_FALSE(doc.HasResults());
    EXPECT_TRUE(SameState(ProgramRandom(), RandomState{}));
    EXPECT_GT(fought.rounds, 0);
    EXPECT_GT(fought.attacksMade, 0);

    // The same draws from the program-wide generator give the same battle.
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_EQ(doc.LastRefusal(), BattleRefusal::None);
    EXPECT_EQ(std::string(doc.BattleText()->Text()), std::string(fought.text->Text()));
    // Equal end states show that both battles made the same draws, even any that left no trace in
    // the text.
    EXPECT_TRUE(SameState(ProgramRandom(), own));
}

TEST_F(FoughtBattleTest, WithoutTextTheSameBattleIsFought) {
    RandomState withText;
    RandomState withoutText;
    const FoughtBattle kept = doc.FightBattle(withText, BattleText::Kept);
    const FoughtBattle skipped = doc.FightBattle(withoutText, BattleText::Skipped);
    ASSERT_TRUE(kept.Fought() && skipped.Fought());
    EXPECT_EQ(skipped.text, nullptr);
    // Leaving out the text must not add or drop a draw, or the battles would drift apart.
    EXPECT_TRUE(SameState(withText, withoutText));
    EXPECT_EQ(Survivors(skipped), Survivors(kept));
    EXPECT_EQ(skipped.winner, kept.winner);
    EXPECT_EQ(skipped.rounds, kept.rounds);
    EXPECT_EQ(skipped.spoilsSilver, kept.spoilsSilver);
}

TEST_F(FoughtBattleTest, ThreadsFightTheSameSetUpEachOnItsOwnGenerator) {
    // Generator k starts k battles into the sequence, so the threads fight different battles.
    constexpr int THREADS = 8;
    auto startOf = [](int k) {
        RandomState state;
        // Generator 0 skips nothing, generator 1 skips 97 draws and generator 7 skips 679.
        for (int i = 0; i < k * 97; ++i) RandomBelow(state, 1000);
        return state;
    };
    std::vector<std::string> alone(THREADS);
    for (int k = 0; k < THREADS; ++k) {
        RandomState state = startOf(k);
        // Fought one after another first, as the reference for the threaded run.
        alone[k] = Survivors(doc.FightBattle(state, BattleText::Skipped));
    }
    // Sized before the threads start: each thread writes only its own element, so the vector needs
    // no lock.
    std::vector<std::string> together(THREADS);
    std::vector<std::thread> threads;
    for (int k = 0; k < THREADS; ++k)
        threads.emplace_back([&, k] {
            RandomState state = startOf(k);
            together[k] = Survivors(doc.FightBattle(state, BattleText::Skipped));
        });
    // The threads hold references to locals of this test, and the results may be read only once
    // all have ended.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(together, alone);
}
