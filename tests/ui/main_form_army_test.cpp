// The army area of the form: the army lists after every command, the buildings, and
// the enable states of the design view's menu.

#include "main_form_driver.h"

#include "model/object.h"
#include "model/unit.h"
#include "setup/main_doc.h"
#include "ui/main_form.h"
#include "ui/main_form_template.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

// The tests press buttons and read the army lists back as text. A line starting "* " is a loose
// unit, "+ " a building and "  * " a unit inside the building above it. Blank entries separate the
// loose units and the buildings, so they count when an entry is addressed by index.
class ArmyArea : public ShellTest {
protected:
    // A design unit of three vikings.
    void DesignVikings(int count = 3) { AddItem("viking [VIKI]", count); }
    // Picks the first line with that beginning, so "+ Tower" means the topmost tower. The
    // assertion leaves just this helper when no line matches; the test itself goes on with the old
    // selection.
    void SelectLine(int list, const std::string& start)
    {
        const int entry = EntryStartingWith(list, start);
        ASSERT_NE(entry, -1) << "no line starting with \"" << start << "\"";
        SelectEntry(list, entry);
    }
};

// Numbers start at 1000 for attackers and at 2000 for defenders, and the two sides count
// separately: the second attacker gets 1001 while the first defender still gets 2000.
TEST_F(ArmyArea, AddingTheDesignUnitNumbersEachSide)
{
    PressButton(ID_ADD_ATTACKER);  // a unit without figures is not added
    EXPECT_TRUE(Entries(IDC_ATTACKER_LIST).empty());

    DesignVikings();
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"* Unit (1000), 3 vikings [VIKI]. Skills: none.",
                                                 "* Unit (1001), 3 vikings [VIKI]. Skills: none."}));
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"* Unit (2000), 3 vikings [VIKI]. Skills: none."}));
    EXPECT_EQ(Description(), "* Unit, 3 vikings [VIKI]. Skills: none.");  // the design unit is unchanged
}

TEST_F(ArmyArea, BuildingsTakeTheChosenTypeRunesAndName)
{
    Type(IDC_BUILDING_NAME, "Keep");
    Click(IDC_RUNES);
    PressButton(ID_ATTACKER_BUILDING);

    // A galleon takes no runes: the box is disabled but keeps its tick.
    Choose(IDC_BUILDING, "Galleon");
    EXPECT_FALSE(Control(IDC_RUNES).IsEnabled());
    EXPECT_TRUE(Checked(IDC_RUNES));
    // With the name box empty the building is listed under its type's name, here "Galleon".
    Type(IDC_BUILDING_NAME, "");
    PressButton(ID_ATTACKER_BUILDING);
    PressButton(ID_DEFENDER_BUILDING);
    Choose(IDC_BUILDING, "Magical Fortress");
    EXPECT_TRUE(Control(IDC_RUNES).IsEnabled());

    // Buildings are numbered like units, from 100 for attackers and from 200 for defenders. The
    // empty string is the blank line between the two buildings. The galleon's line mentions no
    // runes although the box was still ticked when it was added.
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"+ Keep [100] : Tower, engraved with Runes of Warding.", "",
                                                 "+ Galleon [101] : Galleon."}));
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"+ Galleon [200] : Galleon."}));
    EXPECT_EQ(Doc().AttackerObjects()->Count(), 2);
}

TEST_F(ArmyArea, ASelectedBuildingReceivesTheNewUnit)
{
    DesignVikings();
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ATTACKER_BUILDING);
    SelectLine(IDC_ATTACKER_LIST, "+ Tower");
    // This unit goes into the tower. It is listed as 1001 at first and becomes 1002 below, because
    // numbers follow the order of the list, loose units first, and the next loose unit takes 1001.
    PressButton(ID_ADD_ATTACKER);
    // A unit line selected: the new unit joins the loose units.
    SelectLine(IDC_ATTACKER_LIST, "* Unit (1000)");
    PressButton(ID_ADD_ATTACKER);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"* Unit (1000), 3 vikings [VIKI]. Skills: none.",
                                                 "* Unit (1001), 3 vikings [VIKI]. Skills: none.",
                                                 "",
                                                 "+ Tower [100] : Tower.",
                                                 "  * Unit (1002), 3 vikings [VIKI]. Skills: none."}));
    // Refilling the list removed its selection.
    EXPECT_EQ(Form().SelectedOwner(SIDE_ATTACKERS), nullptr);
}

TEST_F(ArmyArea, DeletingABuildingLeavesItsUnitsLoose)
{
    DesignVikings();
    PressButton(ID_ATTACKER_BUILDING);
    PressButton(ID_ATTACKER_BUILDING);
    SelectLine(IDC_ATTACKER_LIST, "+ Tower [100]");
    // The new unit stands in the tower as 1000 until the loose unit added next takes that number
    // and pushes it to 1001.
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_ATTACKER);  // the list was refilled: nothing selected, so a loose unit
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"* Unit (1000), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [100] : Tower.",
                                                 "  * Unit (1001), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [101] : Tower."}));

    // The blank line between two buildings selects nothing: "Delete" does nothing.
    SelectEntry(IDC_ATTACKER_LIST, 4);
    // The six entries are: 0 the loose unit, 1 blank, 2 the first tower, 3 its unit, 4 blank, 5
    // the second tower. Entry 4 therefore belongs to no unit and no building.
    EXPECT_EQ(Form().SelectedOwner(SIDE_ATTACKERS), nullptr);
    PressButton(ID_ATTACKER_DELETE);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST).size(), 6u);

    // Deleting the first tower moves its unit to the loose ones, where it keeps 1001, and the
    // second tower moves up from 101 to 100.
    SelectLine(IDC_ATTACKER_LIST, "+ Tower [100]");
    PressButton(ID_ATTACKER_DELETE);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"* Unit (1000), 3 vikings [VIKI]. Skills: none.",
                                                 "* Unit (1001), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [100] : Tower."}));
    // A unit points back at its building, so the pointer has to be cleared when the building goes;
    // otherwise it would refer to a deleted object.
    for (Unit* unit = Doc().AttackerUnits()->First(); unit; unit = UnitList::Next(unit))
        EXPECT_EQ(unit->object, nullptr);

    // The remaining unit moves up from 1001 to 1000, so the numbers stay without gaps after a
    // deletion.
    SelectLine(IDC_ATTACKER_LIST, "* Unit (1000)");
    PressButton(ID_ATTACKER_DELETE);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST), (Lines{"* Unit (1000), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [100] : Tower."}));
}

TEST_F(ArmyArea, CopyKeepsTheNumberMoveTakesTheUnitOut)
{
    DesignVikings();
    PressButton(ID_DEFENDER_BUILDING);
    SelectLine(IDC_DEFENDER_LIST, "+ Tower");
    PressButton(ID_ADD_DEFENDER);
    // The design unit is emptied first, so the description checked after the copy can come only
    // from the copied unit.
    PressButton(ID_CLEAR_UNIT);

    // A copy of a unit inside a building keeps its number but stands in no building.
    SelectLine(IDC_DEFENDER_LIST, "  * Unit (2000)");
    PressButton(ID_DEFENDER_COPY);
    EXPECT_EQ(Description(), "* Unit (2000), 3 vikings [VIKI]. Skills: none.");
    EXPECT_EQ(Doc().DesignUnit()->object, nullptr);
    // Renaming changes the name in the description but leaves the copied number 2000 in place.
    Type(IDC_UNIT_NAME, "Raider");
    EXPECT_EQ(Description(), "* Raider (2000), 3 vikings [VIKI]. Skills: none.");
    // The copy is added as a loose unit because the list has no selection now. It stands ahead of
    // the tower and so gets 2000, while the original inside becomes 2001.
    PressButton(ID_ADD_DEFENDER);
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"* Raider (2000), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [200] : Tower.",
                                                 "  * Unit (2001), 3 vikings [VIKI]. Skills: none."}));
    // The copy came from a unit in a building, so this checks that the link to that building was
    // not carried back into the army.
    EXPECT_EQ(Doc().DefenderUnits()->First()->object, nullptr);

    // Unlike a copy, a moved unit loses its number: the description reads "* Unit," with no
    // "(2001)". It also replaces the Raider that was still in the design.
    SelectLine(IDC_DEFENDER_LIST, "  * Unit (2001)");
    PressButton(ID_DEFENDER_MOVE);
    EXPECT_EQ(Description(), "* Unit, 3 vikings [VIKI]. Skills: none.");
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"* Raider (2000), 3 vikings [VIKI]. Skills: none.", "",
                                                 "+ Tower [200] : Tower."}));
    // The tower stays in the army when its last unit is taken out, now with an empty unit list.
    EXPECT_EQ(Doc().DefenderObjects()->First()->units.Count(), 0);

    // Nothing selected: both do nothing.
    PressButton(ID_DEFENDER_MOVE);
    PressButton(ID_DEFENDER_COPY);
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST).size(), 3u);
    EXPECT_EQ(Description(), "* Unit, 3 vikings [VIKI]. Skills: none.");
}

TEST_F(ArmyArea, ClearEmptiesTheSideEvenWhenItsMenuItemIsDisabled)
{
    DesignVikings();
    PressButton(ID_ATTACKER_BUILDING);
    // The tower is selected so that the attackers' one unit goes inside it. The attackers then
    // hold a building and a unit but no loose unit, while the defenders' unit is loose.
    SelectLine(IDC_ATTACKER_LIST, "+ Tower");
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);
    // Only loose units count for the menu item; the button clears whatever the side holds.
    EXPECT_FALSE(MenuEnabled(ID_ATTACKER_CLEAR));
    EXPECT_TRUE(MenuEnabled(ID_DEFENDER_CLEAR));
    PressButton(ID_ATTACKER_CLEAR);
    EXPECT_TRUE(Entries(IDC_ATTACKER_LIST).empty());
    // An empty list on the screen is not enough: the building must be gone from the document as
    // well.
    EXPECT_EQ(Doc().AttackerObjects()->Count(), 0);
    ChooseMenu(ID_DEFENDER_CLEAR);
    EXPECT_TRUE(Entries(IDC_DEFENDER_LIST).empty());
}

TEST_F(ArmyArea, MenuFollowsTheFormsEnableRules)
{
    struct Item { int id; bool enabled; };
    // Checks just the items passed in; the others are left unchecked in that state. The state's
    // name goes into the failure text, since the same item turns up in several states.
    auto check = [](const char* state, std::initializer_list<Item> items) {
        for (const Item& item : items) EXPECT_EQ(MenuEnabled(item.id), item.enabled) << state << ": item " << item.id;
    };
    // Always enabled while the design form is shown.
    const int always[] = {ID_FILE_OPEN_BATTLE, ID_FILE_SAVE_BATTLE, ID_LOAD_UNIT, ID_SAVE_UNIT, ID_LOAD_REPORT,
                          ID_APP_EXIT, ID_ATTACKER_BUILDING, ID_DEFENDER_BUILDING, ID_CLEAR_UNIT, ID_APP_ABOUT};
    for (int id : always) EXPECT_TRUE(MenuEnabled(id)) << "item " << id;

    // Nothing exists yet: the design unit has no figures, both armies are empty and no line is
    // selected, so the commands that need one of these are disabled.
    check("fresh", {{ID_ADD_ATTACKER, false}, {ID_ADD_DEFENDER, false}, {ID_ATTACKER_COPY, false},
                    {ID_ATTACKER_MOVE, false}, {ID_ATTACKER_DELETE, false}, {ID_ATTACKER_CLEAR, false},
                    {ID_DEFENDER_CLEAR, false}, {ID_RUN_BATTLE, false}, {ID_UPDATE_ARMIES, false},
                    {ID_CLOSE_RESULTS, false}});
    DesignVikings();
    check("design unit with men", {{ID_ADD_ATTACKER, true}, {ID_ADD_DEFENDER, true}, {ID_RUN_BATTLE, false}});
    ChooseMenu(ID_ADD_ATTACKER);
    // One side is not enough to fight, and copying needs a selected unit line, which the refilled
    // list does not have.
    check("one attacker", {{ID_ATTACKER_CLEAR, true}, {ID_DEFENDER_CLEAR, false}, {ID_RUN_BATTLE, false},
                           {ID_ATTACKER_COPY, false}});
    ChooseMenu(ID_DEFENDER_BUILDING);
    SelectLine(IDC_DEFENDER_LIST, "+ Tower");
    // A building can be deleted but not copied or moved into the design. An empty one does not
    // make an army either, so the battle stays disabled.
    check("building selected", {{ID_DEFENDER_COPY, false}, {ID_DEFENDER_MOVE, false}, {ID_DEFENDER_DELETE, true},
                                {ID_RUN_BATTLE, false}});
    // The tower is still selected, so the unit goes inside it. That is enough to run a battle, but
    // with no loose defender the side's "Clear" stays disabled.
    ChooseMenu(ID_ADD_DEFENDER);
    check("both sides", {{ID_RUN_BATTLE, true}, {ID_DEFENDER_CLEAR, false}});
    SelectLine(IDC_ATTACKER_LIST, "* Unit (1000)");
    check("unit selected", {{ID_ATTACKER_COPY, true}, {ID_ATTACKER_MOVE, true}, {ID_ATTACKER_DELETE, true}});
    // Clearing the design unit leaves the selected attacker line alone, and the copy below relies
    // on that selection.
    ChooseMenu(ID_CLEAR_UNIT);
    check("design unit cleared", {{ID_ADD_ATTACKER, false}, {ID_ADD_DEFENDER, false}});

    // The menu commands do what the buttons do.
    ChooseMenu(ID_ATTACKER_COPY);
    EXPECT_EQ(Description(), "* Unit (1000), 3 vikings [VIKI]. Skills: none.");
    SelectLine(IDC_ATTACKER_LIST, "* Unit (1000)");
    ChooseMenu(ID_ATTACKER_DELETE);
    EXPECT_TRUE(Entries(IDC_ATTACKER_LIST).empty());

    // Push buttons are never disabled, whatever the menu says.
    Form().Panel()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    for (int id : {ID_ADD_ATTACKER, ID_ATTACKER_COPY, ID_ATTACKER_CLEAR, ID_RUN_BATTLE, ID_DEFENDER_DELETE})
        EXPECT_TRUE(Control(id).IsEnabled()) << "button " << id;
}

TEST_F(ArmyArea, RunBattleNeedsBothSides)
{
    // The defenders are still empty, so pressing the button must leave the design form shown and
    // produce no survivors.
    DesignVikings();
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_RUN_BATTLE);
    EXPECT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_FALSE(Doc().HasSurvivors());

    // Units inside a building count too; the battle is fought on the terrain the box shows.
    PressButton(ID_DEFENDER_BUILDING);
    SelectLine(IDC_DEFENDER_LIST, "+ Tower");
    PressButton(ID_ADD_DEFENDER);
    Choose(IDC_TERRAIN, "forest");
    PressButton(ID_RUN_BATTLE);
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    EXPECT_TRUE(Doc().HasSurvivors());
    // The terrain is stored as a number, and "forest" is 2.
    EXPECT_EQ(Doc().Settings().terrain, 2);
}

TEST_F(ArmyArea, UpdateArmiesFromTheDesignFormsMenu)
{
    // Twenty vikings meet a single leader. The design unit is cleared between the two additions,
    // or the leader would join the vikings in one unit.
    AddItem("viking [VIKI]", 20);
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_CLEAR_UNIT);
    AddItem("leader [LEAD]", 1);
    PressButton(ID_ADD_DEFENDER);
    PressButton(ID_RUN_BATTLE);
    ASSERT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    // Closing the results does not touch the armies: the defender is listed as before the battle,
    // and the survivors remain available to the menu command.
    ChooseMenu(ID_CLOSE_RESULTS);
    ASSERT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"* Unit (2000), leader [LEAD]. Skills: none."}));

    // Back on the design form the main window's "Update Armies" puts the survivors in.
    ASSERT_TRUE(MenuEnabled(ID_UPDATE_ARMIES));
    ChooseMenu(ID_UPDATE_ARMIES);
    // The survivors can be put in once; after that the command is disabled again.
    EXPECT_FALSE(MenuEnabled(ID_UPDATE_ARMIES));
    // The test does not fix who wins, so the expected lines are built from the units the document
    // now holds. If the leader fell, both lists are empty. If it lived, it is still one figure, so
    // the text after the name is known.
    Lines wanted;
    for (const Unit* unit = Doc().DefenderUnits()->First(); unit; unit = UnitList::Next(unit))
        wanted.push_back("* " + std::string(TextOf(unit->shownName.get())) + ", leader [LEAD]. Skills: none.");
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), wanted);
    // How many vikings survive is open too, so for the attackers just the number of lines is
    // compared. That works because they have no buildings, which would add lines of their own.
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST).size(), static_cast<std::size_t>(Doc().AttackerUnits()->Count()));
}

}  // namespace
}  // namespace ui_test
