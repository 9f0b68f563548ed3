// "Units from Report...": the window lists the imported report's regions, buildings and
// units; selected units join either side (buildings along), one becomes the design unit,
// and a region's terrain becomes the battle's.

#include "main_form_driver.h"
#include "ui_harness.h"

#include "report/unit_report.h"
#include "setup/main_doc.h"
#include "ui/main_form_template.h"
#include "ui/main_frame.h"
#include "ui/report_units_dlg.h"
#include "ui/resource_ids.h"
#include "ui/tbs_document.h"

#include <wx/button.h>
#include <wx/modalhook.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

const std::string kReport = std::string(TBS_SOURCE_DIR) + "/tests/report/data/two_regions.txt";

// Hands every modal window to a function instead of showing it; the window is shown
// (not modally) while the function drives it.
class WindowDriver : public wxModalDialogHook {
public:
    // Registering in the constructor makes every modal window opened during this object's life go
    // through Enter, so it must be created before the command that opens the window.
    explicit WindowDriver(std::function<void(wxDialog&)> drive) : drive(std::move(drive)) { Register(); }
    ~WindowDriver() override { Unregister(); }
    // Tests compare this with the number of windows they expect; without that, a window that never
    // opened would skip all checks in `drive` unnoticed.
    int opened = 0;

protected:
    // Any result other than wxID_NONE makes ShowModal return it at once without running its own
    // loop. The caller therefore sees a cancelled dialog, after `drive` has already done its work.
    int Enter(wxDialog* dialog) override
    {
        ++opened;
        dialog->Show();
        Pump();
        drive(*dialog);
        dialog->Hide();
        return wxID_CANCEL;
    }
    // The base class declares this pure virtual, so it needs a body even though Enter does
    // everything.
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog&)> drive;
};

std::string TextOfItem(const wxTreeCtrl& tree, wxTreeItemId item)
{
    return std::string(tree.GetItemText(item).utf8_str());
}

/// The first line of the tree, in its order, that begins with the text.
wxTreeItemId FindLine(const wxTreeCtrl& tree, wxTreeItemId parent, const std::string& start)
{
    // The cookie holds the position among one parent's children, so each level of the recursion
    // needs its own.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(parent, cookie); child.IsOk();
         child = tree.GetNextChild(parent, cookie)) {
        // A line is tested before the lines inside it, so a region or building wins over its units
        // when both begin with the text. Only lines that already exist in the tree are found, not
        // those of a region still to be filled.
        if (TextOfItem(tree, child).starts_with(start))
            return child;
        if (const wxTreeItemId inside = FindLine(tree, child, start); inside.IsOk())
            return inside;
    }
    return wxTreeItemId();
}

/// Selects exactly the lines that begin with the texts.
void Select(wxTreeCtrl& tree, const std::vector<std::string>& starts)
{
    tree.UnselectAll();
    for (const std::string& start : starts) {
        const wxTreeItemId item = FindLine(tree, tree.GetRootItem(), start);
        // A failed ASSERT leaves only this function: the caller goes on with the lines selected so
        // far.
        ASSERT_TRUE(item.IsOk()) << start;
        tree.SelectItem(item, true);
    }
}

void Press(wxDialog& window, int id)
{
    // A missing window and one that is not a button both give nullptr here, and the next line
    // reports the id.
    auto* button = dynamic_cast<wxButton*>(window.FindWindow(WxId(id)));
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    // The handlers run before this call returns; Pump then lets the events they queued take
    // effect.
    button->ProcessWindowEvent(click);
    Pump();
}

// Compares whole lines, unlike FindLine, which matches only the beginning.
bool Holds(const Lines& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ReportUnits : public ShellTest {};

TEST_F(ReportUnits, ChosenUnitsJoinEachSideAndTheRegionsTerrainIsTaken)
{
    EXPECT_FALSE(MenuEnabled(ID_UNITS_FROM_REPORT)) << "no report loaded yet";
    const Lines attackersBefore = Entries(IDC_ATTACKER_LIST);
    {
        PathAnswers answers({kReport});
        ChooseMenu(ID_LOAD_REPORT);
    }
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), attackersBefore) << "loading a report changes no army";
    ASSERT_TRUE(MenuEnabled(ID_UNITS_FROM_REPORT));

    // The ASSERTs inside return from the lambda alone, so the checks after the menu command still
    // run when one of them fails.
    WindowDriver driver([](wxDialog& dialog) {
        auto* window = dynamic_cast<CReportUnitsDlg*>(&dialog);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(std::string(window->GetTitle().utf8_str()), "Units from Report");
        wxTreeCtrl& tree = window->Tree();
        // Two regions; the plain holds two loose units and the keep with two more.
        EXPECT_EQ(tree.GetChildrenCount(tree.GetRootItem(), false), 2u);
        const wxTreeItemId plain = FindLine(tree, tree.GetRootItem(), "plain (12,34) in Aber");
        ASSERT_TRUE(plain.IsOk());
        // The count is of direct children: two loose units and the keep's line. The keep's own
        // units are not included.
        EXPECT_EQ(tree.GetChildrenCount(plain, false), 3u);
        const wxTreeItemId guard = FindLine(tree, plain, "* Guard (1001), behind, 10 vikings [VIKI]");
        ASSERT_TRUE(guard.IsOk());
        EXPECT_TRUE(tree.IsBold(guard)) << "own units are marked";
        const wxTreeItemId scout = FindLine(tree, plain, "- Scout (1203)");
        ASSERT_TRUE(scout.IsOk());
        EXPECT_FALSE(tree.IsBold(scout));
        EXPECT_TRUE(FindLine(tree, plain, "+ Keep [200] : Tower, engraved with Runes of Warding.").IsOk());
        SaveScreenshot("units-from-report", window);

        // The guard and the keep's archer attack: the archer brings the keep along.
        Select(tree, {"* Guard (1001)", "* Archer (1002)"});
        Press(*window, IDC_REPORT_ADD_ATTACKERS);
        // The mage of the forest defends, on the forest's terrain.
        Select(tree, {"* Merlin (1500)"});
        Press(*window, IDC_REPORT_ADD_DEFENDERS);
        // The terrain is taken from the current selection, so this press must come while Merlin is
        // still selected; the next Select would point to the plain instead.
        Press(*window, IDC_REPORT_TERRAIN);
        // The scout becomes the design unit.
        Select(tree, {"- Scout (1203)"});
        Press(*window, IDC_REPORT_COPY_TO_DESIGN);
        Press(*window, IDC_REPORT_CLOSE);
    });
    ChooseMenu(ID_UNITS_FROM_REPORT);
    EXPECT_EQ(driver.opened, 1);

    // The form shows the armies as the document numbered them.
    const Lines attackers = Entries(IDC_ATTACKER_LIST);
    ASSERT_FALSE(attackers.empty());
    // Units are renumbered by side: the guard goes from 1001 to 1000 and the archer from 1002 to
    // 1001, while Merlin goes from 1500 to 2000. The keep changes from 200 to 100.
    EXPECT_EQ(attackers[0], "* Guard (1000), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills:");
    EXPECT_TRUE(Holds(attackers, "+ Keep [100] : Tower, engraved with Runes of Warding."));
    EXPECT_TRUE(Holds(attackers, "  * Archer (1001), 5 wood elves [WELF], 5 longbows [LBOW]. Skills:"));
    const Lines defenders = Entries(IDC_DEFENDER_LIST);
    ASSERT_FALSE(defenders.empty());
    EXPECT_TRUE(defenders[0].starts_with("* Merlin (2000), leader [LEAD]. Skills: force [FORC] 2 (90), fire"));
    EXPECT_EQ(Chosen(IDC_TERRAIN), "forest");
    EXPECT_EQ(Doc().Settings().terrain, 2);
    EXPECT_EQ(Text(IDC_UNIT_NAME), "Scout");
    ASSERT_TRUE(MenuEnabled(ID_RUN_BATTLE));
    ChooseMenu(ID_RUN_BATTLE);
    EXPECT_FALSE(MenuEnabled(ID_UNITS_FROM_REPORT)) << "a command of the design form only";
}

TEST_F(ReportUnits, NothingSelectedChangesNothing)
{
    {
        PathAnswers answers({kReport});
        ChooseMenu(ID_LOAD_REPORT);
    }
    // The window is built directly and never shown modally, so its buttons and methods can be used
    // without a WindowDriver.
    CReportUnitsDlg window(&Frame(), *Frame().Document());
    window.Tree().UnselectAll();
    for (int id : {IDC_REPORT_ADD_ATTACKERS, IDC_REPORT_ADD_DEFENDERS, IDC_REPORT_COPY_TO_DESIGN, IDC_REPORT_TERRAIN})
        Press(window, id);
    EXPECT_EQ(Doc().AttackerUnits()->Count(), 0);
    EXPECT_EQ(Doc().DefenderUnits()->Count(), 0);
    // 1 is the terrain before any region is taken; the test above sees it become 2 for the forest.
    EXPECT_EQ(Doc().Settings().terrain, 1);
    // A building's line stands for all its units.
    Select(window.Tree(), {"+ Keep [200]"});
    EXPECT_EQ(window.SelectedUnits().size(), 2u);
}

TEST_F(ReportUnits, ALargeReportOpensFoldedAndARegionUnfoldsWithItsLines)
{
    std::string text;
    for (int r = 0; r < 30; ++r) {
        text += "plain (" + std::to_string(r) + ",1) in Wide.\n";
        // Numbers run on across regions, from 1 to 100 in the first and up to 29 * 100 + 99 + 1 =
        // 3000 in the last, so no two units share one.
        for (int i = 0; i < 100; ++i)
            text += "* Unit (" + std::to_string(r * 100 + i + 1) + "), 10 vikings [VIKI].\n";
    }
    Doc().ParseReport(text.data(), text.size());
    CReportUnitsDlg window(&Frame(), *Frame().Document());
    wxTreeCtrl& tree = window.Tree();
    ASSERT_EQ(tree.GetChildrenCount(tree.GetRootItem(), false), 30u);
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree.GetFirstChild(tree.GetRootItem(), cookie);
    // The region reports children while holding none, which lets it be unfolded before its lines
    // are made.
    EXPECT_TRUE(tree.ItemHasChildren(first));
    EXPECT_EQ(tree.GetChildrenCount(first, false), 0u) << "lines are made when the region unfolds";
    // Unfolding must come before the Select below, because FindLine can only find lines that have
    // been made. The closing bracket in "(2)" keeps the search from stopping at a number such as
    // 20.
    tree.Expand(first);
    EXPECT_EQ(tree.GetChildrenCount(first, false), 100u);
    Select(tree, {"* Unit (2)"});
    window.AddToSide(true);
    EXPECT_EQ(Doc().AttackerUnits()->Count(), 1);
}

TEST_F(ReportUnits, AReportWithoutUnitsLeavesTheCommandDisabled)
{
    const std::string path = ProgramFile("regions.txt");
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("plain (1,1) in Here.\n", file);
        // Closing writes out the buffered text, so it must happen before the report is loaded.
        std::fclose(file);
    }
    PathAnswers answers({path});
    ChooseMenu(ID_LOAD_REPORT);
    // The report does hold a region, so a region alone is not enough to enable the command.
    EXPECT_FALSE(MenuEnabled(ID_UNITS_FROM_REPORT));
}

}  // namespace
}  // namespace ui_test
