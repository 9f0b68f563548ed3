/*
 * Checks how the main window switches between the design form and the results view, and what
 * follows the switch: menu items, window size limits, default button and title. A switch is queued
 * and takes effect when events are pumped, after which the hidden view has no document. The tests
 * fill the document, choose a command and then look at the frame, the shown controls and the menu
 * bar. The order matters, since RunBattle fights the armies already there and a closed results
 * view keeps its survivors until they are put back.
 */
#include "shell_battle.h"
#include "ui_harness.h"

#include "setup/main_doc.h"
#include "ui/battle_report.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include <string>

namespace ui_test {
namespace {

class ShellViews : public ShellTest {};

// Every command of menu 128 that only the design form handles.
const int kDesignCommands[] = {
    ID_FILE_OPEN_BATTLE, ID_FILE_SAVE_BATTLE, ID_LOAD_UNIT, ID_SAVE_UNIT, ID_LOAD_REPORT,
    ID_ADD_ATTACKER, ID_ADD_DEFENDER, ID_ATTACKER_BUILDING, ID_DEFENDER_BUILDING, ID_CLEAR_UNIT,
    ID_ATTACKER_COPY, ID_ATTACKER_MOVE, ID_ATTACKER_DELETE, ID_ATTACKER_CLEAR,
    ID_DEFENDER_COPY, ID_DEFENDER_MOVE, ID_DEFENDER_DELETE, ID_DEFENDER_CLEAR, ID_RUN_BATTLE, ID_ESTIMATE_ODDS,
};

// Writes one line a menu: its label and a colon, then " id=label" for an item and " -" for a
// separator. The last menu, with a single item, gives "&About: 57664=&About". The ids are turned
// back into resource ids, as wxWidgets may use others for the items.
std::string MenuListing()
{
    std::string listing;
    wxMenuBar* bar = Frame().GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        listing += std::string(bar->GetMenuLabel(m).utf8_str()) + ":";
        for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            if (item->IsSeparator())
                listing += " -";
            else
                listing += " " + std::to_string(ResourceIdOf(item->GetId())) + "=" +
                           std::string(item->GetItemLabel().utf8_str());
        }
        listing += "\n";
    }
    return listing;
}

TEST_F(ShellViews, StartsWithTheFixedSizeDesignForm)
{
    CMainFrame& frame = Frame();
    EXPECT_EQ(frame.CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_EQ(frame.GetTitle(), "Tessarine Battle Simulator");
    // The client area, not the whole window, has the template's size; borders and menu bar come on
    // top of it.
    EXPECT_EQ(frame.GetClientSize(), ShownView().TemplateSize());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(frame.GetMinSize(), frame.GetSize());
    EXPECT_EQ(frame.GetMaxSize(), frame.GetSize());
    EXPECT_TRUE(frame.IsShown());
    EXPECT_FALSE(SaveScreenshot("design-form").empty());
}

TEST_F(ShellViews, MenuBarIsMenu128)
{
    // Compared as one string, so a changed order, label, id or separator fails as much as a
    // missing item.
    EXPECT_EQ(MenuListing(),
              "&File: 57601=&Open Battle File 57604=&Save Battle File - 1065=Load Unit 1066=Save Unit - "
              "32773=&Load Report 32850=Units from &Report... - 57665=E&xit\n"
              "&Design: 32788=Add Unit to &Attackers 32787=Add Unit to &Defenders - 32785=Attackers' Building "
              "32784=Defenders' Building - 32786=&Clear Unit\n"
              "&Attackers: 32789=&Copy to Design 32790=&Move to Design - 32791=&Delete 32779=C&lear Attackers\n"
              "&Defenders: 32792=&Copy to Design 32793=&Move to Design - 32794=&Delete 32780=C&lear Defenders\n"
              "&Battle: 1028=&Run Battle 32810=Estimate &Odds... 32775=&Update Armies - 32774=&Close Results\n"
              "&About: 57664=&About\n");
}

TEST_F(ShellViews, MenuFollowsTheShownView)
{
    // Design form, empty armies: the form's commands without a rule are on, the
    // results view's are off, and so is what the form's rules refuse.
    struct Case {
        int id;
        bool enabled;
    };
    // "Run Battle" and "Clear Attackers" are off only because the armies are empty; further down
    // they come on once there are units.
    const Case designState[] = {
        {ID_FILE_OPEN_BATTLE, true}, {ID_FILE_SAVE_BATTLE, true}, {ID_LOAD_UNIT, true},   {ID_SAVE_UNIT, true},
        {ID_LOAD_REPORT, true},      {ID_APP_EXIT, true},         {ID_APP_ABOUT, true},   {ID_CLEAR_UNIT, true},
        {ID_ATTACKER_BUILDING, true}, {ID_DEFENDER_BUILDING, true}, {ID_RUN_BATTLE, false},
        {ID_UPDATE_ARMIES, false},   {ID_CLOSE_RESULTS, false},   {ID_ATTACKER_CLEAR, false},
    };
    for (const Case& c : designState) EXPECT_EQ(MenuEnabled(c.id), c.enabled) << "design form, item " << c.id;

    GiveArmies(10, 3);
    EXPECT_TRUE(MenuEnabled(ID_RUN_BATTLE));
    // Fights the 10 against 3 given above, as the document can already run a battle.
    RunBattle();

    // Results view: nothing of the form's, "Close Results" and "Update Armies" on.
    for (int id : kDesignCommands) EXPECT_FALSE(MenuEnabled(id)) << "results view, item " << id;
    EXPECT_TRUE(MenuEnabled(ID_CLOSE_RESULTS));
    EXPECT_TRUE(MenuEnabled(ID_UPDATE_ARMIES));
    EXPECT_TRUE(MenuEnabled(ID_APP_EXIT));
    EXPECT_TRUE(MenuEnabled(ID_APP_ABOUT));
    // Push buttons are never disabled by the routing, whatever the menu says.
    Frame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // The update pass just before this asks every child window whether it should be enabled, so a
    // routing rule meant for the menu would show on the buttons here.
    EXPECT_TRUE(Control(ID_UPDATE_ARMIES).IsEnabled());
    EXPECT_TRUE(Control(ID_CLOSE_RESULTS).IsEnabled());

    ChooseMenu(ID_UPDATE_ARMIES);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(MenuEnabled(ID_UPDATE_ARMIES)) << "no survivors after the update";
    EXPECT_TRUE(MenuEnabled(ID_FILE_SAVE_BATTLE));
    // The surviving attackers are back in their army, so there is something to clear again.
    EXPECT_TRUE(MenuEnabled(ID_ATTACKER_CLEAR));
}

TEST_F(ShellViews, OpeningAMenuUpdatesItsItems)
{
    // Shows that the item was on before the switch, so finding it off at the end means something.
    ASSERT_TRUE(MenuEnabled(ID_CLEAR_UNIT));
    RunBattle();
    // As GTK does when the user opens "&Design": no idle time, only the menu's own update.
    wxMenuBar* bar = Frame().GetMenuBar();
    wxMenu* design = bar->GetMenu(bar->FindMenu("&Design"));
    ASSERT_NE(design, nullptr);
    // Built by hand and given to the frame, which must handle it as it would an opened menu.
    wxMenuEvent open(wxEVT_MENU_OPEN, 0, design);
    Frame().HandleWindowEvent(open);
    // Read from the menu bar itself with nothing pumped since the event, so the item has to be off
    // when the handler returns.
    EXPECT_FALSE(bar->FindItem(WxId(ID_CLEAR_UNIT))->IsEnabled());
}

TEST_F(ShellViews, UpdateArmiesOfTheMainWindowRefreshesTheForm)
{
    RunBattle();
    ChooseMenu(ID_CLOSE_RESULTS);
    ASSERT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    // The survivors are still there; on the design form the main window takes the command.
    ASSERT_TRUE(MenuEnabled(ID_UPDATE_ARMIES));
    // There is no results view to leave here, so the current view must stay the form while the
    // survivors move back.
    ChooseMenu(ID_UPDATE_ARMIES);
    EXPECT_FALSE(Doc().HasSurvivors());
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(MenuEnabled(ID_UPDATE_ARMIES));
}

TEST_F(ShellViews, ShowViewIsQueuedAndDropsWhatCannotBeDone)
{
    GiveArmies(10, 3);
    // Called on the document and not through the menu, so the battle is fought without any change
    // of view.
    Doc().RunBattle();
    ShowView(VIEW_RESULTS, 1);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM) << "carried out only after the command returns";
    Pump();
    ASSERT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    CBattleReport* results = Frame().ResultsView();
    ASSERT_NE(results, nullptr);
    EXPECT_GT(results->ResultsList()->GetCount(), 0u);

    // Asking for the view already shown refreshes nothing.
    results->ResultsList()->Clear();
    ShowView(VIEW_RESULTS, 1);
    Pump();
    EXPECT_EQ(results->ResultsList()->GetCount(), 0u);

    // Neither number belongs to a view; both requests must be dropped without leaving the results.
    ShowView(3, 1);
    ShowView(0, 1);
    Pump();
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);

    // The hidden view is detached from the document and gets no updates.
    ChooseMenu(ID_CLOSE_RESULTS);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    // Without a document the view is not reached by UpdateViews, so it can stay in memory unseen
    // until the next battle.
    EXPECT_EQ(results->GetDocument(), nullptr);
    EXPECT_FALSE(results->Panel()->IsShown());

    // The next battle reuses the same results view.
    RunBattle();
    // Compares addresses: it must be the very object used before, not a new one that looks alike.
    EXPECT_EQ(Frame().ResultsView(), results);
    EXPECT_EQ(Frame().DesignForm()->GetDocument(), nullptr);
}

TEST_F(ShellViews, ResultsWindowResizesDownToWhereControlsWouldMeet)
{
    // Taken before the battle, as the window must have this size both when the results appear and
    // after they are closed.
    const wxSize designSize = Frame().GetSize();
    RunBattle();
    CMainFrame& frame = Frame();
    CBattleReport* results = frame.ResultsView();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(frame.GetSize(), designSize) << "the results take over the window as it was";
    EXPECT_EQ(frame.GetMaxSize(), wxSize(9999, 9999));
    const wxSize minimum = frame.GetMinSize();
    EXPECT_LT(minimum.x, designSize.x);
    EXPECT_LT(minimum.y, designSize.y);

    const wxWindow& list = *results->ResultsList();
    const wxWindow& update = Control(ID_UPDATE_ARMIES);
    const wxWindow& close = Control(ID_CLOSE_RESULTS);
    struct Size {
        const char* name;
        wxSize asked;
    };
    // The first size is below the minimum and must be raised to it; the other two check that the
    // controls follow the window as it grows and shrinks.
    const Size sizes[] = {{"far too small", wxSize(50, 40)}, {"large", wxSize(1200, 900)}, {"medium", wxSize(700, 500)}};
    for (const Size& s : sizes) {
        frame.SetSize(s.asked);
        Pump();
        const wxSize outer = frame.GetSize();
        EXPECT_GE(outer.x, minimum.x) << s.name;
        EXPECT_GE(outer.y, minimum.y) << s.name;
        const wxSize client = results->Panel()->GetClientSize();
        const wxRect l = list.GetRect(), u = update.GetRect(), c = close.GetRect();
        EXPECT_EQ(l.GetLeftTop(), wxPoint(7, 7)) << s.name;
        // A wxRect's right edge is its last pixel, so client.x - 8 leaves a margin of 7: in a
        // client area 700 wide the list ends at 692, and 693 to 699 stay free.
        EXPECT_EQ(l.GetRight(), client.x - 8) << s.name;
        EXPECT_EQ(u.GetLeft(), 7) << s.name;
        EXPECT_EQ(c.GetRight(), client.x - 8) << s.name;
        // The same margin of 7 below the buttons, again counted from the last pixel they cover.
        EXPECT_EQ(u.GetBottom(), client.y - 8) << s.name;
        EXPECT_EQ(c.GetTop(), u.GetTop()) << s.name;
        // Counts the free pixels between list and buttons: a list ending at 400 and buttons
        // starting at 408 leave 401 to 407, which is 7.
        EXPECT_EQ(u.GetTop() - l.GetBottom() - 1, 7) << s.name;
        EXPECT_LT(u.GetRight(), c.GetLeft()) << s.name << ": the buttons overlap";
        EXPECT_GT(l.height, 0) << s.name;
    }
    frame.SetSize(wxSize(700, 500));
    Pump();
    EXPECT_FALSE(SaveScreenshot("results-view").empty());
    // The window stops at its minimum size, so this picture shows the tightest layout.
    frame.SetSize(wxSize(10, 10));
    Pump();
    EXPECT_FALSE(SaveScreenshot("results-view-smallest").empty());

    ChooseMenu(ID_CLOSE_RESULTS);
    EXPECT_EQ(frame.GetSize(), designSize) << "the window snaps back to the form";
    // Both limits go back to the form's size, so the free resizing ends with the results view.
    EXPECT_EQ(frame.GetMinSize(), designSize);
    EXPECT_EQ(frame.GetMaxSize(), designSize);
}

TEST_F(ShellViews, EachViewTakesBackItsDefaultButton)
{
    // Compares window addresses, so the default has to be the button of the view now shown.
    // Without the switch, Enter would go to a button on the hidden view.
    EXPECT_EQ(Frame().GetDefaultItem(), &Control(ID_RUN_BATTLE));
    RunBattle();
    EXPECT_EQ(Frame().GetDefaultItem(), &Control(ID_CLOSE_RESULTS));
    ChooseMenu(ID_CLOSE_RESULTS);
    EXPECT_EQ(Frame().GetDefaultItem(), &Control(ID_RUN_BATTLE));
}

TEST_F(ShellViews, TitleNeverShowsAFileName)
{
    PathAnswers answers({SourceFile("examples/mage-duel.btl")});
    ChooseMenu(ID_FILE_OPEN_BATTLE);
    ASSERT_EQ(answers.asked.size(), 1u);
    EXPECT_STREQ(answers.asked[0].title, "Load Battle File");
    // Makes sure that the load succeeded; otherwise an unchanged title would prove nothing.
    EXPECT_TRUE(Doc().AutosaveArmed()) << "the file was read";
    EXPECT_EQ(Frame().GetTitle(), "Tessarine Battle Simulator");
    // The title must also survive the switch to the results, not just the load.
    RunBattle();
    EXPECT_EQ(Frame().GetTitle(), "Tessarine Battle Simulator");
}

}  // namespace
}  // namespace ui_test
