/*
 * Checks whole odds runs: that their result depends on the set-up, the seed and the number of
 * battles, but not on threads or shards, and that they stop when they should. Each test puts units
 * into the fixture's document, makes an OddsSetUp from it and runs a request on that, so the units
 * must be complete before the set-up is made. Most tests compare tallies or JSON text; others
 * fight single battles again or cancel a run from a second thread through OddsProgress.
 */
#include "tests/odds/odds_support.h"

#include "odds/seeded_random.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Members are destroyed in reverse order, so the document goes before the directory and the
// message capture it was used with.
class OddsRunTest : public testing::Test {
protected:
    void SetUp() override { MakeDocument(doc, dir); }

    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
};

// Fields not named here, such as the shard and the precision, keep the defaults of OddsRequest.
OddsRequest Request(int64_t battles, int threads, uint32_t seed = 1) {
    OddsRequest request;
    request.battles = battles;
    request.threads = threads;
    request.seed = seed;
    return request;
}

}  // namespace

TEST_F(OddsRunTest, OneThreadEightThreadsAndFourShardsMergedGiveTheSameJson) {
    BuildMageDuel(doc);
    const OddsSetUp setUp(doc);
    const std::string one = OddsJson(RunReport(setUp, Request(1000, 1)));
    EXPECT_EQ(OddsJson(RunReport(setUp, Request(1000, 8))), one);

    std::vector<OddsReport> shards;
    for (int k : {3, 1, 4, 2}) {  // in any order, each read back from its JSON
        // Three threads do not divide a shard's 250 battles evenly, so the threads' parts differ
        // in size here as well.
        OddsRequest request = Request(1000, 3);
        request.shardIndex = k;
        request.shardCount = 4;
        OddsReport shard;
        std::string error;
        ASSERT_TRUE(ReadOddsJson(OddsJson(RunReport(setUp, request)), shard, error)) << error;
        EXPECT_EQ(shard.tally.Battles(), 250);
        shards.push_back(shard);
    }
    OddsReport whole;
    std::string error;
    ASSERT_TRUE(MergeShards(shards, whole, error)) << error;
    // Equal text means the merged shards also agree on what depends on battle numbers, such as
    // each class's first battle.
    EXPECT_EQ(OddsJson(whole), one);

    // Another seed gives other battles; the same seed, the same run.
    EXPECT_NE(OddsJson(RunReport(setUp, Request(1000, 8, 2))), one);
    // Neither is missing, nor the wrong shard.
    shards.pop_back();
    // Shard 2 was the last one added, so shards 3, 1 and 4 remain.
    EXPECT_FALSE(MergeShards(shards, whole, error));
    // Now there are four again, the right number, but 3, 1, 4 and 3: counting them is not enough
    // to notice.
    shards.push_back(shards.front());
    EXPECT_FALSE(MergeShards(shards, whole, error));
    EXPECT_EQ(error, "shard 3 is given twice");
    OddsReport run;
    ASSERT_TRUE(ReadOddsJson(one, run, error));
    EXPECT_FALSE(MergeShards({run}, whole, error));
    EXPECT_EQ(error, "the JSON of a whole run is not a shard");
}

TEST_F(OddsRunTest, OddsKnownByReasoning) {
    // A lone unarmed peasant cannot stand against five hundred men in plate: the
    // attackers win every battle, and he is wiped out in each.
    {
        // With 0 defenders BuildLines adds no defending unit, so the peasant is the only one. He
        // is appended afterwards and therefore needs the defenders numbered again.
        BuildLines(doc, 500, 0, true, false);
        doc.DefenderUnits()->Append(NewUnit("Peasant", I_PEASANT, 1).release());
        doc.NumberDefenders();
        const OddsReport report = RunReport(OddsSetUp(doc), Request(500, 4));
        const OddsTally& t = report.tally;
        EXPECT_EQ(t.Wins(BattleWinner::Attackers), 500);
        // The tally lists the attackers' units first: 0 is the Raiders, 1 the peasant.
        EXPECT_EQ(t.units[1].wipedOut, 500);
        EXPECT_EQ(t.units[0].wipedOut, 0);
        // One peasant may at best fell one man before he dies, hence 499 and not 500.
        EXPECT_GE(t.units[0].left.min, 499);
        EXPECT_EQ(t.sideWipedOut[1], 500);
        const std::vector<OutcomeClass> classes = OutcomeClasses(report);
        ASSERT_EQ(classes.size(), 1u);
        EXPECT_EQ(classes[0].winner, BattleWinner::Attackers);
        // Survivors are listed by unit number, and the only attacking unit has number 1000.
        EXPECT_EQ(classes[0].survivors, std::vector<int32_t>{1000});
        EXPECT_EQ(classes[0].firstBattle, 1);
        const Interval share = WilsonInterval(500, 500);
        EXPECT_EQ(share.share, 1.0);
        // Even 500 wins of 500 leave some doubt: the low end is 500 / (500 + 3.84) = 0.992.
        EXPECT_GT(share.low, 0.99);
    }
    // Two mirror-image sides win equally often, within their intervals.
    doc.AttackerUnits()->Purge();
    doc.DefenderUnits()->Purge();
    BuildLines(doc, 30, 30, true, true);
    const OddsReport mirror = RunReport(OddsSetUp(doc), Request(4000, 0));
    const Interval a = WilsonInterval(mirror.tally.Wins(BattleWinner::Attackers), 4000);
    const Interval d = WilsonInterval(mirror.tally.Wins(BattleWinner::Defenders), 4000);
    // Two intervals overlap exactly when each one's low end lies below the other's high end.
    EXPECT_LT(a.low, d.high);
    EXPECT_LT(d.low, a.high);
    // If nearly every battle ended with no winner, the intervals would overlap near 0 as well;
    // this bound rules that out.
    EXPECT_GT(a.share, 0.3);
    EXPECT_EQ(mirror.tally.Wins(BattleWinner::Attackers) + mirror.tally.Wins(BattleWinner::Defenders) +
                  mirror.tally.Wins(BattleWinner::Neither),
              4000);
}

TEST_F(OddsRunTest, EachClassesFirstBattleFoughtAgainWithItsTextHasThatOutcome) {
    BuildMageDuel(doc);
    const OddsSetUp setUp(doc);
    const OddsReport report = RunReport(setUp, Request(600, 4, 7));
    const std::vector<OutcomeClass> classes = OutcomeClasses(report);
    // With a single class the loop below would show little, so the duel has to end in different
    // ways.
    ASSERT_GE(classes.size(), 2u);
    for (const OutcomeClass& c : classes) {
        // The seed must be the run's own, 7, since seed and battle number together fix the
        // generator a battle starts from.
        const FoughtBattle again = setUp.Fight(7, c.firstBattle, BattleText::Kept);
        ASSERT_TRUE(again.Fought());
        ASSERT_NE(again.text, nullptr);
        EXPECT_EQ(again.winner, c.winner) << c.firstBattle;
        std::vector<int32_t> survivors;
        // Attackers before defenders, each side in list order: the vectors are compared element by
        // element, so this must match the order in the class.
        for (const UnitList* side : {again.attackers.get(), again.defenders.get()})
            for (const Unit* u = side->First(); u; u = UnitList::Next(u))
                if (u->HasFigures()) survivors.push_back(u->number);
        EXPECT_EQ(survivors, c.survivors) << c.firstBattle;
        // The document fights the same battle from the same generator.
        RandomState random;
        SeedRandom(random, 7, static_cast<uint32_t>(c.firstBattle));
        const FoughtBattle fromDoc = doc.FightBattle(random, BattleText::Kept);
        EXPECT_EQ(std::string(fromDoc.text->Text()), again.text->Text());
    }
}

TEST_F(OddsRunTest, AnOddsRunLeavesTheDocumentAndTheProgramWideGeneratorAlone) {
    BuildMageDuel(doc);
    RestartRandom();
    ASSERT_TRUE(doc.RunBattle());
    // Kept as the yardstick for the last step: the first battle after a restart with no odds run
    // before it.
    const std::string firstBattle = ReadBytes(dir.File("battle.txt"));
    RestartRandom();

    const std::string before = SetUpBytes(doc, dir);
    ASSERT_TRUE(doc.RunBattle());  // results on view while the odds run
    const std::string results = ReadBytes(dir.File("battle.txt"));
    // A copy, not a reference, as it has to hold the state from before the run.
    const RandomState program = ProgramRandom();
    RunReport(OddsSetUp(doc), Request(300, 4));
    EXPECT_EQ(SetUpBytes(doc, dir), before);
    EXPECT_EQ(ReadBytes(dir.File("battle.txt")), results);
    // The whole state is compared byte for byte, so even a single number drawn from the program's
    // generator would show.
    EXPECT_EQ(std::memcmp(&ProgramRandom(), &program, sizeof program), 0);
    // "Run Battle" after an odds run gives what it gives without one.
    RestartRandom();
    ASSERT_TRUE(doc.RunBattle());
    EXPECT_EQ(ReadBytes(dir.File("battle.txt")), firstBattle);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(OddsRunTest, PrecisionStopsAtABatchEndTheSameOnAnyNumberOfThreads) {
    BuildLines(doc, 20, 22, true, true);
    const OddsSetUp setUp(doc);
    OddsRequest request = Request(50000, 1);
    // In percentage points either side of the share. An even share needs about 2,400 battles for
    // this, since 1.96 * sqrt(0.25 / 2400) is 0.02, so the limit of 50,000 is not reached.
    request.precision = 2.0;
    const OddsResult one = RunOdds(setUp, request);
    EXPECT_EQ(one.stop, OddsStop::Precision);
    // Precision is looked at only between batches. Threads finish battles in varying order, so a
    // check after each battle could stop at a different count every time.
    EXPECT_EQ(one.tally.Battles() % PRECISION_BATCH, 0);
    EXPECT_LT(one.tally.Battles(), 50000);
    for (BattleWinner side : {BattleWinner::Attackers, BattleWinner::Defenders}) {
        const Interval i = WilsonInterval(one.tally.Wins(side), one.tally.Battles());
        EXPECT_LT((i.high - i.low) / 2 * 100, 2.0);
    }
    request.threads = 8;
    const OddsResult eight = RunOdds(setUp, request);
    EXPECT_EQ(eight.tally, one.tally);
    // One batch fewer than needed would not have been enough.
    request.battles = one.tally.Battles() - PRECISION_BATCH;
    // Had the precision been reached by this count, the run would report Precision and not Limit.
    const OddsResult bounded = RunOdds(setUp, request);
    EXPECT_EQ(bounded.stop, OddsStop::Limit);
    EXPECT_EQ(bounded.tally.Battles(), request.battles);
}

TEST_F(OddsRunTest, CancelStopsTheRunAndProgressCountsTheBattles) {
    BuildLines(doc, 300, 300, true, true);
    const OddsSetUp setUp(doc);
    OddsProgress progress;
    const OddsResult all = RunOdds(setUp, Request(200, 4), &progress);
    EXPECT_EQ(progress.done.load(), 200);
    EXPECT_EQ(progress.planned.load(), 200);
    EXPECT_EQ(all.stop, OddsStop::Count);

    OddsProgress cancelled;
    // Waiting for 40 finished battles makes sure that the run is under way, and gives the lower
    // bound checked below.
    std::thread canceller([&] {
        while (cancelled.done.load() < 40) std::this_thread::yield();
        cancelled.cancel = true;
    });
    // A million battles, so that the cancel comes long before the run could end by itself.
    const OddsResult stopped = RunOdds(setUp, Request(1000000, 4), &cancelled);
    canceller.join();
    EXPECT_EQ(stopped.stop, OddsStop::Cancelled);
    EXPECT_LT(stopped.tally.Battles(), 1000000);
    // Battles finished before the cancel stay in the tally.
    EXPECT_GE(stopped.tally.Battles(), 40);
}

// Cancel reaches the battles being fought: a run of battles of 400,000 vikings in plate
// a side, each many rounds long, stops within a round of the one it is fighting, and it
// is not counted. A loaded machine only makes the battle longer; the bound on the delay
// is loose for the sanitizer builds (the benchmark measures it).
TEST_F(OddsRunTest, CancelStopsTheBattleBeingFought) {
    for (UnitList* side : {doc.AttackerUnits(), doc.DefenderUnits()}) {
        auto unit = NewUnit(side == doc.AttackerUnits() ? "Raiders" : "Holders", I_VIKING, 400000);
        unit->SetItem(I_PLATE_ARMOR, 400000);
        side->Append(unit.release());
    }
    doc.NumberAttackers();
    doc.NumberDefenders();
    const OddsSetUp setUp(doc);
    OddsProgress progress;
    std::chrono::steady_clock::time_point cancelledAt;
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the first battle has begun
        cancelledAt = std::chrono::steady_clock::now();
        progress.cancel = true;
    });
    // One thread, so a single battle is being fought when the cancel comes.
    const OddsResult stopped = RunOdds(setUp, Request(4, 1), &progress);
    // The join has to come before cancelledAt is read, as the other thread writes it without a
    // lock.
    canceller.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - cancelledAt).count();
    EXPECT_EQ(stopped.stop, OddsStop::Cancelled);
    // A battle broken off must not look like one that could not be fought.
    EXPECT_EQ(stopped.refusal, BattleRefusal::None);
    EXPECT_EQ(stopped.tally.Battles(), 0);
    EXPECT_EQ(progress.done.load(), 0);
    EXPECT_LT(seconds, 15.0);
}

TEST_F(OddsRunTest, ASetUpThatCannotBeFoughtIsRefusedWithItsReason) {
    BuildLines(doc, 10, 0, true, false);
    EXPECT_EQ(RunOdds(OddsSetUp(doc), Request(100, 2)).refusal, BattleRefusal::NoDefendingUnit);
    auto empty = NewUnit("Empty", I_PLAINSMAN, 1);
    // The unit stays in the list but has no figures left, so the defenders have a unit and still
    // nobody to fight: a different reason from the one above.
    empty->SetItem(I_PLAINSMAN, 0);
    doc.DefenderUnits()->Append(empty.release());
    const OddsResult result = RunOdds(OddsSetUp(doc), Request(100, 2));
    EXPECT_EQ(result.stop, OddsStop::Refused);
    EXPECT_EQ(result.refusal, BattleRefusal::NobodyToFight);
    EXPECT_EQ(result.tally.Battles(), 0);
}
