// The odds window driven as the player drives it: the menu command, a run to its end,
// Cancel, closing mid-run, a set-up that cannot be fought, resizing, and the sample
// battles. Whatever the window does, the document, "battle.txt" and the program-wide
// generator stay as they were, so "Run Battle" afterwards gives the battle it would
// have given without the odds.

#include "shell_battle.h"
#include "ui_harness.h"

#include "core/random.h"
#include "core/text_buffer.h"
#include "odds/odds_json.h"
#include "odds/odds_setup.h"
#include "odds/seeded_random.h"
#include "rules/rules.h"
#include "setup/main_doc.h"
#include "ui/main_frame.h"
#include "ui/odds_battle_text.h"
#include "ui/odds_chart_panel.h"
#include "ui/odds_outcomes_panel.h"
#include "ui/odds_sample_job.h"
#include "ui/odds_window.h"
#include "ui/resource_ids.h"
#include "ui/tbs_document.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace ui_test {
namespace {

class OddsWindow : public ShellTest {};

constexpr int kPlainsman = 3;  // ItemTypes rows
constexpr int kSword = 27;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// Pumps events until `done` holds or `seconds` have passed; whether it held.
bool WaitFor(const std::function<bool()>& done, double seconds = 60)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Pump();
        wxMilliSleep(2);
    }
    return true;
}

/// The newest top-level window of that class still alive, or nullptr.
template <class Window>
Window* NewestWindow()
{
    Window* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* typed = dynamic_cast<Window*>(window); typed && !typed->IsBeingDeleted()) found = typed;
    return found;
}

void Click(wxButton* button)
{
    ASSERT_TRUE(button->IsEnabled()) << button->GetLabel().utf8_str() << " is disabled";
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->HandleWindowEvent(click);
    Pump();
}

/// Chooses "Estimate Odds..." and returns the window it opened.
COddsWindow& OpenOdds()
{
    ChooseMenu(ID_ESTIMATE_ODDS);
    COddsWindow* window = NewestWindow<COddsWindow>();
    if (!window) {
        ADD_FAILURE() << "no odds window opened";
        std::abort();
    }
    return *window;
}

/// Starts a run of `battles` battles and waits for its end.
void RunToEnd(COddsWindow& odds, int battles)
{
    odds.CountBox()->SetValue(battles);
    odds.CountChoice()->SetValue(true);
    Click(odds.StartButton());
    ASSERT_TRUE(WaitFor([&] { return !odds.Running(); })) << "the run did not end";
}

// What an odds run must leave alone, taken before it.
struct Untouched {
    std::string setUp;        // the set-up as a battle file writes it
    std::string resultsFile;  // "battle.txt"
    bool resultsFileExists = false;
    RandomState random;
    bool modified = false;
    bool autosave = false;

    static Untouched Take(const std::string& scratch)
    {
        Untouched now;
        EXPECT_TRUE(Doc().WriteBattleFile(scratch));
        now.setUp = FileBytes(scratch);
        now.resultsFileExists = std::filesystem::exists(ProgramFile("battle.txt"));
        now.resultsFile = FileBytes(ProgramFile("battle.txt"));
        now.random = ProgramRandom();
        now.modified = Doc().IsModified();
        now.autosave = Doc().AutosaveArmed();
        return now;
    }

    void ExpectSame(const Untouched& before, const char* label) const
    {
        EXPECT_EQ(setUp, before.setUp) << label << ": the set-up changed";
        EXPECT_EQ(resultsFileExists, before.resultsFileExists) << label;
        EXPECT_EQ(resultsFile, before.resultsFile) << label << ": battle.txt changed";
        EXPECT_EQ(std::memcmp(&random, &before.random, sizeof random), 0)
            << label << ": the program-wide generator moved";
        EXPECT_EQ(modified, before.modified) << label;
        EXPECT_EQ(autosave, before.autosave) << label;
    }
};

TEST_F(OddsWindow, TheCommandIsEnabledExactlyWhenRunBattleIs)
{
    struct Case { const char* state; std::function<void()> reach; bool enabled; };
    const Case cases[] = {
        {"no armies", [] {}, false},
        {"only attackers", [] {
             Doc().AttackerUnits()->Append(new Unit);
             Frame().Document()->UpdateViews(0);
             Pump();
         }, false},
        {"both sides", [] { GiveArmies(20, 5); }, true},
        {"results shown", [] { RunBattle(); }, false},
        {"back on the design form", [] { ChooseMenu(ID_CLOSE_RESULTS); }, true},
    };
    for (const Case& c : cases) {
        c.reach();
        EXPECT_EQ(MenuEnabled(ID_ESTIMATE_ODDS), c.enabled) << c.state;
        EXPECT_EQ(MenuEnabled(ID_ESTIMATE_ODDS), MenuEnabled(ID_RUN_BATTLE)) << c.state;
    }
}

TEST_F(OddsWindow, ARunShowsItsFiguresChartsAndOutcomes)
{
    GiveArmies(20, 15);
    COddsWindow& odds = OpenOdds();
    EXPECT_TRUE(odds.IsShown());
    EXPECT_EQ(odds.CountBox()->GetValue(), DEFAULT_ODDS_BATTLES);
    EXPECT_EQ(odds.SeedBox()->GetValue(), "1");
    EXPECT_FALSE(odds.CancelButton()->IsEnabled());
    RunToEnd(odds, 2000);

    const OddsReport* result = odds.Report();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->stop, OddsStop::Count);
    EXPECT_EQ(result->tally.Battles(), 2000);
    EXPECT_EQ(result->tally.wins[0] + result->tally.wins[1] + result->tally.wins[2], 2000);
    EXPECT_TRUE(odds.StartButton()->IsEnabled());
    EXPECT_FALSE(odds.CancelButton()->IsEnabled());

    // The table: battles, the three shares, rounds, spoils, both sides, then each unit.
    wxListCtrl* table = odds.Figures();
    ASSERT_EQ(table->GetItemCount(), 8 + 2);
    EXPECT_EQ(table->GetItemText(0, 0), "Battles fought");
    EXPECT_EQ(table->GetItemText(0, 1), "2,000");
    EXPECT_EQ(table->GetItemText(1, 0), "Attackers win");
    EXPECT_TRUE(table->GetItemText(1, 1).EndsWith(" %"));
    EXPECT_TRUE(table->GetItemText(1, 2).Contains(" to ")) << "the 95 % interval";
    EXPECT_EQ(table->GetItemText(8, 0), "1000 Horde (of 20)");
    EXPECT_EQ(table->GetItemText(9, 0), "2000 Guards (of 15)");

    // Each chart was drawn from a layout of the panel's own size, with bars, axes, ticks
    // and labels.
    for (int i = 0; i < COddsWindow::CHARTS; ++i) {
        COddsChartPanel* chart = odds.Chart(i);
        ASSERT_TRUE(WaitFor([&] { return chart->DrawnLayout().width > 0; }, 5)) << "chart " << i;
        const ChartLayout& drawn = chart->DrawnLayout();
        EXPECT_EQ(drawn.width, chart->GetClientSize().x) << "chart " << i;
        EXPECT_FALSE(drawn.bars.empty()) << "chart " << i;
        EXPECT_EQ(drawn.axes.size(), 2u) << "chart " << i;
        EXPECT_GE(drawn.ticks.size(), 4u) << "chart " << i;
        EXPECT_GE(drawn.texts.size(), 5u) << "chart " << i;
    }

    // One button per outcome class, most frequent first.
    const std::vector<int64_t>& samples = odds.Outcomes()->SampleBattles();
    ASSERT_EQ(odds.Outcomes()->Buttons().size(), std::min(result->tally.outcomes.size(), COddsOutcomesPanel::MAX_SHOWN));
    ASSERT_FALSE(samples.empty());
}

// A class's button shows its first battle exactly as "battle.txt" would hold it had
// "Run Battle" fought that battle: the document's own battle on that battle's generator.
TEST_F(OddsWindow, AClassButtonShowsItsSampleBattleAsRunBattleWouldWriteIt)
{
    GiveArmies(20, 15);
    COddsWindow& odds = OpenOdds();
    RunToEnd(odds, 1000);
    const OddsReport* report = odds.Report();
    ASSERT_NE(report, nullptr);
    COddsOutcomesPanel* outcomes = odds.Outcomes();
    ASSERT_GE(outcomes->Buttons().size(), 2u) << "a set-up of several outcomes is wanted";
    const std::vector<OutcomeClass> classes = OutcomeClasses(*report);

    for (std::size_t i = 0; i < 2; ++i) {
        const int64_t battle = outcomes->SampleBattles()[i];
        EXPECT_EQ(battle, classes[i].firstBattle) << "class " << i;
        Click(outcomes->Buttons()[i]);
        ASSERT_TRUE(WaitFor([&] { return !odds.FightingSamples(); }, 10)) << "class " << i;
        COddsBattleText* shown = NewestWindow<COddsBattleText>();
        ASSERT_NE(shown, nullptr) << "class " << i;
        EXPECT_FALSE(shown->TextBox()->IsEditable());
        if (i == 0) {
            EXPECT_FALSE(SaveScreenshot("odds-sample-battle", shown).empty());
        }

        odds.Raise();
        const RandomState kept = ProgramRandom();
        SeedRandom(ProgramRandom(), report->seed, static_cast<uint32_t>(battle));
        RunBattle();
        ProgramRandom() = kept;
        wxString expected = wxString::FromUTF8(FileBytes(ProgramFile("battle.txt")));
        expected.Replace("\r\n", "\n");
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(shown->TextBox()->GetValue(), expected) << "class " << i;

        // And it is a battle of its class: same winner.
        EXPECT_EQ(odds.SetUp().Fight(report->seed, battle, BattleText::Skipped).winner, classes[i].winner)
            << "class " << i;
        shown->Close();
        ChooseMenu(ID_CLOSE_RESULTS);
    }
}

// The three ways a run ends; after each, "Run Battle" fights the battle it fought before.
TEST_F(OddsWindow, NoEndingOfARunTouchesTheDocumentOrTheBattle)
{
    enum class Ending { Completed, Cancelled, ClosedMidRun };
    struct Case { const char* name; Ending ending; };
    const Case cases[] = {
        {"completed", Ending::Completed},
        {"cancelled", Ending::Cancelled},
        {"window closed mid-run", Ending::ClosedMidRun},
    };
    GiveArmies(300, 250);
    // The battle "Run Battle" gives from this generator state, without any odds run.
    const RandomState start = ProgramRandom();
    RunBattle();
    const std::string withoutOdds = Doc().BattleText()->Text();
    ChooseMenu(ID_CLOSE_RESULTS);

    for (const Case& c : cases) {
        ProgramRandom() = start;
        const Untouched before = Untouched::Take(programDir + "before.btl");
        COddsWindow& odds = OpenOdds();
        odds.CountBox()->SetValue(c.ending == Ending::Completed ? 300 : 5000000);
        Click(odds.StartButton());
        ASSERT_TRUE(odds.Running()) << c.name;
        if (c.ending == Ending::Completed) {
            ASSERT_TRUE(WaitFor([&] { return !odds.Running(); })) << c.name;
            EXPECT_NE(odds.Report(), nullptr) << c.name;
        } else {
            ASSERT_TRUE(WaitFor([&] { return odds.BattlesDone() > 0; })) << c.name;
            if (c.ending == Ending::Cancelled) {
                Click(odds.CancelButton());
                ASSERT_TRUE(WaitFor([&] { return !odds.Running(); }, 5)) << c.name;
                ASSERT_NE(odds.Report(), nullptr) << c.name;
                EXPECT_EQ(odds.Report()->stop, OddsStop::Cancelled) << c.name;
                EXPECT_LT(odds.Report()->tally.Battles(), 5000000) << c.name;
            }
            odds.Close();
            EXPECT_FALSE(odds.IsShown()) << c.name << ": the window did not go at once";
            EXPECT_TRUE(WaitFor([] { return NewestWindow<COddsWindow>() == nullptr; }, 5))
                << c.name << ": the window stayed";
        }
        if (NewestWindow<COddsWindow>()) NewestWindow<COddsWindow>()->Close();
        Pump();
        Untouched::Take(programDir + "after.btl").ExpectSame(before, c.name);

        RunBattle();
        EXPECT_EQ(Doc().BattleText()->Text(), withoutOdds) << c.name;
        ChooseMenu(ID_CLOSE_RESULTS);
    }
}

TEST_F(OddsWindow, CancelStopsTheRunAtOnce)
{
    GiveArmies(400, 400);
    COddsWindow& odds = OpenOdds();
    odds.CountBox()->SetValue(50000000);
    Click(odds.StartButton());
    ASSERT_TRUE(WaitFor([&] { return odds.BattlesDone() > 0 && odds.ProgressBar()->GetValue() >= 0 &&
                                     odds.ProgressText()->GetLabel().Contains(" of 50,000,000 battles"); }));
    EXPECT_LE(odds.ProgressBar()->GetValue(), odds.ProgressBar()->GetRange());
    const auto pressed = std::chrono::steady_clock::now();
    Click(odds.CancelButton());
    EXPECT_FALSE(odds.CancelButton()->IsEnabled());
    ASSERT_TRUE(WaitFor([&] { return !odds.Running(); }, 10));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pressed).count();
    // The window itself sees the end within its timer's period; a loaded machine (or the
    // sanitizers) may add to that, so the bound here is loose. The window's own figure:
    RecordProperty("cancel_seconds", std::to_string(seconds));
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(odds.Report()->stop, OddsStop::Cancelled);
    EXPECT_TRUE(odds.StartButton()->IsEnabled());
}

// A sample battle of 400,000 vikings in plate a side, many seconds long, is stopped
// within a round when its job is cancelled (as closing the window does): no text comes.
TEST_F(OddsWindow, ACancelledSampleBattleStopsWithoutItsText)
{
    for (UnitList* side : {Doc().AttackerUnits(), Doc().DefenderUnits()}) {
        auto* unit = new Unit;
        unit->SetName(side == Doc().AttackerUnits() ? "Raiders" : "Holders");
        unit->SetItem(I_VIKING, 400000);
        unit->SetItem(I_PLATE_ARMOR, 400000);
        side->Append(unit);
    }
    Doc().NumberAttackers();
    Doc().NumberDefenders();
    auto setUp = std::make_shared<const OddsSetUp>(Doc());
    COddsSampleJob sample(setUp, 1, 1);
    wxMilliSleep(100);  // the battle has begun
    sample.Cancel();
    ASSERT_TRUE(WaitFor([&] { return sample.Finished(); }, 30));
    EXPECT_EQ(sample.TakeText(), "");
}

TEST_F(OddsWindow, ClosingTheMainWindowMidRunEndsTheRunFirst)
{
    GiveArmies(400, 400);
    COddsWindow& odds = OpenOdds();
    odds.CountBox()->SetValue(50000000);
    Click(odds.StartButton());
    ASSERT_TRUE(odds.Running());
    CloseWindow();
    EXPECT_EQ(NewestWindow<COddsWindow>(), nullptr);
}

TEST_F(OddsWindow, ASetUpThatCannotBeFoughtGivesItsReason)
{
    // Both sides hold a unit, so the command is offered, but the defenders' unit has
    // swords and no man to hold them.
    GiveArmies(20, 0);
    auto* swords = new Unit;
    swords->SetName("Armoury");
    swords->SetItem(kSword, 5);
    Doc().DefenderUnits()->Purge();
    Doc().DefenderUnits()->Append(swords);
    Frame().Document()->UpdateViews(0);
    Pump();
    const Untouched before = Untouched::Take(programDir + "before.btl");

    COddsWindow& odds = OpenOdds();
    DialogCatcher boxes;
    Click(odds.StartButton());
    WaitFor([&] { return !odds.Running(); });
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].caption, "Error");
    EXPECT_EQ(boxes.seen[0].message, "The battle cannot be fought: a side has no man or monster to fight with.");
    EXPECT_EQ(boxes.seen[0].icon, wxICON_ERROR);
    EXPECT_EQ(odds.Report(), nullptr);
    EXPECT_TRUE(odds.Outcomes()->Buttons().empty());
    EXPECT_TRUE(odds.StartButton()->IsEnabled());
    odds.Close();
    Pump();
    Untouched::Take(programDir + "after.btl").ExpectSame(before, "refused");
    (void)kPlainsman;
}

TEST_F(OddsWindow, ChartsAreLaidOutAgainAtOnceWhenTheWindowIsResized)
{
    GiveArmies(20, 15);
    COddsWindow& odds = OpenOdds();
    RunToEnd(odds, 500);
    for (const wxSize size : {wxSize(900, 640), wxSize(1250, 980)}) {
        odds.SetSize(size);
        for (int i = 0; i < COddsWindow::CHARTS; ++i) {
            COddsChartPanel* chart = odds.Chart(i);
            EXPECT_TRUE(WaitFor([&] {
                const wxSize client = chart->GetClientSize();
                return chart->DrawnLayout().width == client.x && chart->DrawnLayout().height == client.y;
            }, 5)) << "chart " << i << " at " << size.x << " x " << size.y;
            for (const ChartRect& bar : chart->DrawnLayout().bars)
                EXPECT_LE(bar.x + bar.width, chart->GetClientSize().x + 0.5) << "chart " << i;
        }
    }
}

TEST_F(OddsWindow, APrecisionRunStopsWhenTheSharesAreKnownWellEnough)
{
    GiveArmies(20, 15);
    COddsWindow& odds = OpenOdds();
    odds.PrecisionChoice()->SetValue(true);
    odds.PrecisionBox()->SetValue(2.0);
    odds.LimitBox()->SetValue(200000);
    Click(odds.StartButton());
    ASSERT_TRUE(WaitFor([&] { return !odds.Running(); }));
    const OddsReport* result = odds.Report();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->stop, OddsStop::Precision);
    EXPECT_EQ(result->request.precision, 2.0);
    EXPECT_EQ(result->precisionLimit, 200000);
    EXPECT_EQ(result->tally.Battles() % PRECISION_BATCH, 0);
    EXPECT_LT(result->tally.Battles(), 200000);
    for (BattleWinner side : {BattleWinner::Attackers, BattleWinner::Defenders}) {
        const Interval interval = WilsonInterval(result->tally.Wins(side), result->tally.Battles());
        EXPECT_LT((interval.high - interval.low) / 2 * 100, 2.0);
    }
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// The window's odds of a battle file are those of "tbs-cli odds" on the file: the same
// JSON as a set-up loaded and numbered as the command line does it, fought on 1 thread.
TEST_F(OddsWindow, GivesTheOddsTheCommandLineGivesForTheSameFile)
{
    const std::string file = SourceFile("examples/mage-duel.btl");
    ASSERT_TRUE(Doc().OpenBattleFile(file));
    Frame().Document()->UpdateViews(0);
    Pump();
    COddsWindow& odds = OpenOdds();
    odds.SeedBox()->ChangeValue("7");
    RunToEnd(odds, 3000);
    ASSERT_NE(odds.Report(), nullptr);

    CMainDoc alone;
    alone.SetResultsPath("");
    ASSERT_TRUE(alone.MakeContainers());
    ASSERT_TRUE(alone.OpenBattleFile(file));
    alone.NumberAttackers();
    alone.NumberDefenders();
    const OddsSetUp setUp(alone);
    OddsRequest request;
    request.seed = 7;
    request.battles = 3000;
    request.threads = 1;
    EXPECT_EQ(OddsJson(*odds.Report()), OddsJson(MakeReport(setUp, RunOdds(setUp, request))));
}

// The picture of the README: the window after a run of the example set-up.
TEST_F(OddsWindow, PictureOfARun)
{
    ASSERT_TRUE(Doc().ReadBattleFile(SourceFile("examples/mage-duel.btl")));
    Frame().Document()->UpdateViews(0);
    Pump();
    COddsWindow& odds = OpenOdds();
    odds.SetSize(odds.FromDIP(wxSize(1200, 860)));
    RunToEnd(odds, 10000);
    EXPECT_FALSE(SaveScreenshot("odds-window", &odds).empty());
}

}  // namespace
}  // namespace ui_test
