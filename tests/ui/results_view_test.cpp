/*
 * Checks that the results view's list shows what the document holds after a battle.
 * ExpectedEntries rebuilds the entries from the document, with Lines splitting the text and
 * AppendSection adding the survivors of a side, and the tests compare that with what Entries reads
 * from the list. Further tests cover the selection, the two ways back to the design form and a
 * view shown a second time. Units a test appends before RunBattle take part in the battle, so
 * set-up has to come first.
 */
#include "shell_battle.h"
#include "ui_harness.h"

#include "core/text_buffer.h"
#include "setup/main_doc.h"
#include "ui/battle_report.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"
#include "ui/tbs_document.h"

#include <wx/listbox.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

class ResultsView : public ShellTest {};

// A newline closes an entry, so blank lines inside the text stay as empty entries, while a final
// newline adds nothing: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const char* text)
{
    std::vector<std::string> lines;
    std::string line;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *p;
        }
    }
    // Keeps a last line that has no newline of its own.
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void AppendSection(std::vector<std::string>& out, const char* heading, const UnitList* survivors)
{
    out.push_back("");
    out.push_back(heading);
    // Taken after the heading, so an unchanged size at the end means no unit was described and the
    // section reads "None".
    const size_t before = out.size();
    for (Unit* unit = survivors->First(); unit; unit = UnitList::Next(unit)) {
        // A unit on the survivors' list may have no figures left; it must not keep "None" from
        // being shown.
        if (!unit->HasFigures()) continue;
        TextBuffer description;
        unit->Describe(description);
        for (const std::string& line : Lines(description.Text())) out.push_back(line);
    }
    if (out.size() == before) out.push_back("None");
}

// What the view must show: the document's battle text, then both sections.
std::vector<std::string> ExpectedEntries()
{
    std::vector<std::string> expected = Lines(Doc().BattleText()->Text());
    AppendSection(expected, "Surviving Attackers:", Doc().AttackerSurvivors());
    AppendSection(expected, "Surviving Defenders:", Doc().DefenderSurvivors());
    return expected;
}

TEST_F(ResultsView, ShowsTheBattleTextAndTheSurvivorsOfBothSides)
{
    RunBattle(20, 5);
    const std::vector<std::string> entries = Entries(IDC_REPORT_LIST);
    EXPECT_EQ(entries, ExpectedEntries());
    // Guards the indexing below: size() is unsigned, so size() - 3 on a shorter list would wrap to
    // a huge index.
    ASSERT_GE(entries.size(), 3u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(entries.front().rfind("Horde (1000) attacks Guards (2000)", 0), 0u) << entries.front();
    // Twenty swordsmen leave none of five plainsmen standing.
    EXPECT_EQ(entries[entries.size() - 3], "");
    EXPECT_EQ(entries[entries.size() - 2], "Surviving Defenders:");
    EXPECT_EQ(entries.back(), "None");
}

TEST_F(ResultsView, WrappedDescriptionsShowAsSeveralEntries)
{
    auto* veteran = new Unit;
    veteran->SetName("Veterans");
    const int goods[] = {3, 27, 26, 30, 28, 29, 31, 18, 19};  // men, weapons, mounts, armour, goods
    // Twelve of each of nine items make a description too long for one entry.
    for (int row : goods) veteran->SetItem(row, 12);
    // Appended before RunBattle, so a Horde that GiveArmies may add comes after the Veterans, who
    // stay first under the heading.
    Doc().AttackerUnits()->Append(veteran);
    RunBattle(20, 2);
    const std::vector<std::string> entries = Entries(IDC_REPORT_LIST);
    EXPECT_EQ(entries, ExpectedEntries());
    const auto heading = std::find(entries.begin(), entries.end(), "Surviving Attackers:");
    ASSERT_NE(heading, entries.end());
    ASSERT_LT(heading + 2, entries.end());
    EXPECT_EQ(heading[1].rfind("* Veterans (1000)", 0), 0u) << heading[1];
    EXPECT_EQ(heading[2].rfind("  ", 0), 0u) << "continuation line indented: " << heading[2];
}

TEST_F(ResultsView, EntriesCannotBeSelected)
{
    RunBattle();
    auto& list = dynamic_cast<wxListBox&>(Control(IDC_REPORT_LIST));
    list.SetSelection(2);
    // SetSelection from code sends no event, so the one a user's click would cause is built by
    // hand.
    wxCommandEvent select(wxEVT_LISTBOX, list.GetId());
    select.SetEventObject(&list);
    select.SetInt(2);
    list.HandleWindowEvent(select);
    EXPECT_EQ(list.GetSelection(), wxNOT_FOUND);
}

TEST_F(ResultsView, UpdateArmiesPutsTheSurvivorsBack)
{
    RunBattle(20, 5);
    PressButton(ID_UPDATE_ARMIES);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(Doc().HasSurvivors());
    // The surviving attackers became the army again, while the defenders, none of whom survived,
    // leave an empty list.
    EXPECT_EQ(Doc().AttackerUnits()->Count(), 1);
    EXPECT_EQ(Doc().DefenderUnits()->Count(), 0) << "the dead are gone";
    EXPECT_NE(Doc().BattleText(), nullptr) << "the text stays until the next battle";
    EXPECT_FALSE(MenuEnabled(ID_UPDATE_ARMIES));
    EXPECT_TRUE(Entries(1026).empty()) << "the form shows the defenders' army as it is now";
}

TEST_F(ResultsView, CloseLeavesTheArmiesAndEnterCloses)
{
    RunBattle(20, 5);
    PressButton(ID_CLOSE_RESULTS);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_TRUE(Doc().HasSurvivors());
    // Closing puts nothing back: the defenders' unit is still in the army although its men fell.
    EXPECT_EQ(Doc().DefenderUnits()->Count(), 1);

    // Enter in the list presses the default button "Close".
    RunBattle();
    wxWindow& list = Control(IDC_REPORT_LIST);
    list.SetFocus();
    wxKeyEvent enter(wxEVT_CHAR_HOOK);
    enter.m_keyCode = WXK_RETURN;
    enter.SetEventObject(&list);
    // Lets the hand-made key event climb from the list to the windows above it if the list does
    // not handle it.
    enter.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    list.HandleWindowEvent(enter);
    Pump();
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_EQ(Doc().DefenderUnits()->Count(), 1);
}

TEST_F(ResultsView, ShowsTheNewestResultsWhenShownAgain)
{
    RunBattle(20, 5);
    ChooseMenu(ID_CLOSE_RESULTS);
    // Another battle with one more attacker: the reused view shows the new text.
    Doc().AttackerUnits()->Append(new Unit(*Doc().AttackerUnits()->First()));
    Frame().Document()->UpdateViews(0);
    // Both sides have units by now, so the default counts are not used and the two Hordes fight.
    RunBattle();
    const std::vector<std::string> entries = Entries(IDC_REPORT_LIST);
    EXPECT_EQ(entries, ExpectedEntries());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "Attackers:"), entries.end());
}

}  // namespace
}  // namespace ui_test
