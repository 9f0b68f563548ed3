// The design area of the form: what the item, skill and combat-spell boxes offer after
// each filter and command, the design unit as its description shows it, and the
// messages the user gets.

#include "main_form_driver.h"

#include "core/field_reader.h"
#include "model/unit.h"
#include "setup/main_doc.h"
#include "ui/main_form.h"
#include "ui/main_form_template.h"
#include "ui/resource_ids.h"
#include "ui/spin_arrows.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace ui_test {
namespace {

// Drives the design area through its controls and checks the outcome in up to three places: what
// the boxes show, the fields the form has read, and the unit held by the document. Each test
// counts on the default settings at its start, because Click toggles a check box and the expected
// lists and descriptions build on those defaults. Within a test the order of steps matters, since
// later steps work on the unit and filters left by earlier ones. Refusals are observed with a
// DialogCatcher, whose list of seen message boxes is compared by count, text and icon.
class DesignArea : public ShellTest {
protected:
    // Compares whole entries, so the text must include the bracketed code and any suffix such as
    // "(illusion)". The list is read again on each call and thus reflects the latest filter click.
    static bool Offers(int box, const std::string& text)
    {
        const std::vector<std::string> entries = ChoiceEntries(box);
        return std::find(entries.begin(), entries.end(), text) != entries.end();
    }
    // Fetched from the document at each use instead of being kept, so a check after a command
    // looks at the unit the document holds by then.
    static Unit& DesignUnit() { return *Doc().DesignUnit(); }
};

// Pins the starting state that the other tests toggle away from. If a default changes here, their
// click sequences mean something else and need changing too.
TEST_F(DesignArea, StartsFromTheDefaultSettings)
{
    EXPECT_EQ(Chosen(IDC_ITEMS), "leader [LEAD]");
    EXPECT_EQ(Chosen(IDC_SKILLS), "combat [COMB]");
    EXPECT_EQ(Chosen(IDC_MONTHS), "1 month");
    EXPECT_EQ(Chosen(IDC_COMBAT_SPELL), "");
    EXPECT_EQ(Text(IDC_AMOUNT), "1");
    EXPECT_EQ(Text(IDC_UNIT_NAME), "Unit");
    EXPECT_EQ(Description(), "* Unit. Skills: none.");
    EXPECT_EQ(Chosen(IDC_TERRAIN), "plain");
    EXPECT_EQ(Chosen(IDC_BUILDING), "Tower");
    EXPECT_TRUE(Control(IDC_RUNES).IsEnabled());

    // Twelve entries, the last worded "1 year" and not "12 months". Comparing whole vectors also
    // fixes their order.
    const std::vector<std::string> months = {"1 month", "2 months", "3 months", "4 months", "5 months", "6 months",
                                             "7 months", "8 months", "9 months", "10 months", "11 months", "1 year"};
    EXPECT_EQ(ChoiceEntries(IDC_MONTHS), months);

    struct Box { int id; bool ticked; };
    const Box boxes[] = {
        {IDC_SHOW_COMBAT, true},  {IDC_SHOW_NORMAL, false},   {IDC_SHOW_COMBAT_MAGIC, true},
        {IDC_SHOW_MAGIC, false},  {IDC_SHOW_CAN_STUDY, true}, {IDC_SHOW_MEN, true},
        {IDC_SHOW_MONSTERS, true}, {IDC_SHOW_WEAPONS, true},  {IDC_SHOW_ARMOUR, true},
        {IDC_SHOW_MOUNTS, true},  {IDC_SHOW_BATTLE_ITEMS, true}, {IDC_SHOW_OTHER_ITEMS, false},
    };
    for (const Box& box : boxes) EXPECT_EQ(Checked(box.id), box.ticked) << "check box " << box.id;

    // The sorted boxes show their entries in alphabetical order, whatever the table order.
    for (int id : {IDC_ITEMS, IDC_SKILLS, IDC_BUILDING}) {
        // The comparison goes by character codes, so an entry beginning with a capital would have
        // to stand before those beginning with a small letter.
        const std::vector<std::string> entries = ChoiceEntries(id);
        EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end())) << "box " << id;
    }
    const std::vector<std::string> buildings = {"Armored Galleon", "Balloon", "Castle", "Citadel", "Clipper", "Fort",
                                                "Galleon", "Inn", "Longboat", "Magical Fortress", "Tower"};
    EXPECT_EQ(ChoiceEntries(IDC_BUILDING), buildings);
    // Terrain is left out of the sorted check above: "ocean" comes first here, while the default
    // choice is "plain".
    EXPECT_EQ(ChoiceEntries(IDC_TERRAIN).size(), 12u);
    EXPECT_EQ(ChoiceEntries(IDC_TERRAIN).front(), "ocean");
}

TEST_F(DesignArea, ItemFiltersDecideWhatTheItemBoxOffers)
{
    struct Case {
        const char* name;
        // These are toggles, not wanted states: a box ticked by default is switched off by its
        // click, and an unticked one is switched on.
        std::vector<int> clicks;  // check boxes clicked, starting from the defaults
        std::vector<const char*> offered;
        std::vector<const char*> hidden;
    };
    // For "men only" the five clicks untick five default boxes and leave only "Men" on. "Other
    // items only" unticks all six default boxes and ticks the one that starts off.
    const Case cases[] = {
        {"defaults", {},
         {"leader [LEAD]", "lion [LION]", "sword [SWOR]", "plate armor [PARM]", "horse [HORS]", "wolf [WOLF] (illusion)"},
         {"iron [IRON]", "grain [GRAI]"}},
        {"men only", {IDC_SHOW_MONSTERS, IDC_SHOW_WEAPONS, IDC_SHOW_ARMOUR, IDC_SHOW_MOUNTS, IDC_SHOW_BATTLE_ITEMS},
         {"leader [LEAD]", "viking [VIKI]"},
         {"lion [LION]", "sword [SWOR]", "horse [HORS]"}},
        {"other items only",
         {IDC_SHOW_MEN, IDC_SHOW_MONSTERS, IDC_SHOW_WEAPONS, IDC_SHOW_ARMOUR, IDC_SHOW_MOUNTS, IDC_SHOW_BATTLE_ITEMS,
          IDC_SHOW_OTHER_ITEMS},
         {"iron [IRON]", "grain [GRAI]"},
         {"leader [LEAD]", "sword [SWOR]", "horse [HORS]"}},
        {"nothing", {IDC_SHOW_MEN, IDC_SHOW_MONSTERS, IDC_SHOW_WEAPONS, IDC_SHOW_ARMOUR, IDC_SHOW_MOUNTS,
                     IDC_SHOW_BATTLE_ITEMS},
         {}, {"leader [LEAD]", "iron [IRON]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int id : c.clicks) Click(id);
        for (const char* text : c.offered) EXPECT_TRUE(Offers(IDC_ITEMS, text)) << text;
        for (const char* text : c.hidden) EXPECT_FALSE(Offers(IDC_ITEMS, text)) << text;
        // A second click on the same boxes undoes the first, so each case starts from the
        // defaults. Without it the cases would pile up.
        for (int id : c.clicks) Click(id);  // back to the defaults
    }
    // With nothing offered the box has no choice, and "Add" does nothing.
    for (int id : {IDC_SHOW_MEN, IDC_SHOW_MONSTERS, IDC_SHOW_WEAPONS, IDC_SHOW_ARMOUR, IDC_SHOW_MOUNTS,
                   IDC_SHOW_BATTLE_ITEMS})
        Click(id);
    EXPECT_EQ(Chosen(IDC_ITEMS), "");
    // -1 is the field's value for no choice. The press of "Add" below runs with it and must leave
    // the unit unchanged.
    EXPECT_EQ(Form().Fields().selectedItem, -1);
    PressButton(IDC_ADD_ITEM);
    EXPECT_EQ(Description(), "* Unit. Skills: none.");
}

TEST_F(DesignArea, HidingTheChosenItemChoosesTheFirstEntryLeft)
{
    Choose(IDC_ITEMS, "sword [SWOR]");
    EXPECT_EQ(Form().Fields().selectedItem, 27);
    Click(IDC_SHOW_WEAPONS);
    // Read after the weapons are hidden, so its first entry is the one the box must have fallen
    // back to.
    const std::vector<std::string> entries = ChoiceEntries(IDC_ITEMS);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(Chosen(IDC_ITEMS), entries.front());
    // Checks the field as well as the shown text: a box that changed its choice without the field
    // being read again would still make "Add" use the sword.
    EXPECT_NE(Form().Fields().selectedItem, 27);
    // Showing weapons again keeps the new choice.
    Click(IDC_SHOW_WEAPONS);
    // The entries were saved while weapons were hidden, so this compares with the fallback choice
    // and not with whatever heads the longer list now.
    EXPECT_EQ(Chosen(IDC_ITEMS), entries.front());
}

TEST_F(DesignArea, SkillFiltersAndCanStudyFollowTheUnit)
{
    // A fresh unit may study combat and force, but not fire before it knows force.
    EXPECT_TRUE(Offers(IDC_SKILLS, "combat [COMB]"));
    EXPECT_TRUE(Offers(IDC_SKILLS, "force [FORC]"));
    // Its group, "Combat Magic", is ticked, so only "Can Study" keeps fire out. Farming on the
    // next line is missing because "Normal" is off.
    EXPECT_FALSE(Offers(IDC_SKILLS, "fire [FIRE]"));
    EXPECT_FALSE(Offers(IDC_SKILLS, "farming [FARM]"));

    Click(IDC_SHOW_NORMAL);
    EXPECT_TRUE(Offers(IDC_SKILLS, "farming [FARM]"));
    EXPECT_TRUE(Offers(IDC_SKILLS, "combat [COMB]"));  // "Normal" shows the fighting skills too
    EXPECT_FALSE(Offers(IDC_SKILLS, "magical healing [MHEA]"));

    Click(IDC_SHOW_MAGIC);
    EXPECT_FALSE(Offers(IDC_SKILLS, "magical healing [MHEA]"));  // needs pattern first
    Click(IDC_SHOW_CAN_STUDY);
    // The group filter already let this skill through after the "Magic" click. Switching "Can
    // Study" off removes the last hurdle, and fire appears for the same reason.
    EXPECT_TRUE(Offers(IDC_SKILLS, "magical healing [MHEA]"));
    EXPECT_TRUE(Offers(IDC_SKILLS, "fire [FIRE]"));

    // Back to "Combat", "Combat Magic" and "Can Study": fire appears once force is known.
    Click(IDC_SHOW_NORMAL);
    Click(IDC_SHOW_MAGIC);
    Click(IDC_SHOW_CAN_STUDY);
    // A man must be in the unit before it studies, otherwise the study is refused with a message.
    // It must be a single one, as magic is closed to larger units.
    AddItem("leader [LEAD]", 1);
    StudySkill("force [FORC]", "1 month");
    // Studying force turns the unit into a mage, and that knowledge is what lets fire pass the
    // "Can Study" filter.
    EXPECT_EQ(DesignUnit().type, UNIT_MAGE);
    EXPECT_TRUE(Offers(IDC_SKILLS, "fire [FIRE]"));

    // Combat only, with nothing the unit may study: no choice, and "Study" does nothing.
    Click(IDC_SHOW_COMBAT_MAGIC);
    // "Normal" and "Magic" are already off again, so with this click all four skill groups are
    // hidden and the list is empty whatever the unit may study.
    Click(IDC_SHOW_COMBAT);
    EXPECT_TRUE(ChoiceEntries(IDC_SKILLS).empty());
    EXPECT_EQ(Form().Fields().selectedSkill, -1);
    const std::string before = Description();
    PressButton(IDC_STUDY);
    EXPECT_EQ(Description(), before);
}

// The steps form one running story on a single unit, so each expected description includes what
// the earlier steps left. Inserting or reordering a step changes the later ones.
TEST_F(DesignArea, AddAndRemoveCountAnAmountOfZeroAsOne)
{
    struct Step {
        const char* name;
        int button;
        const char* item;
        const char* amount;
        const char* description;
        int type;
    };
    // Five vikings plus an amount of 0 gives 5 + 1 = 6, and removing 10 of those 6 leaves none,
    // not a negative count. Removal does not reclassify the unit: it stays UNIT_NORMAL even when
    // empty, and only the next addition, the swords, makes it UNIT_MONSTER.
    const Step steps[] = {
        {"a monster makes a monster unit", IDC_ADD_ITEM,    "lion [LION]",   "0",  "* Unit, lion [LION]. Skills: none.", UNIT_MONSTER},
        {"men make it a normal unit",      IDC_ADD_ITEM,    "viking [VIKI]", "5",  "* Unit, lion [LION], 5 vikings [VIKI]. Skills: none.", UNIT_NORMAL},
        {"an amount of 0 adds one",        IDC_ADD_ITEM,    "viking [VIKI]", "0",  "* Unit, lion [LION], 6 vikings [VIKI]. Skills: none.", UNIT_NORMAL},
        {"removing more leaves none",      IDC_REMOVE_ITEM, "viking [VIKI]", "10", "* Unit, lion [LION]. Skills: none.", UNIT_NORMAL},
        {"an amount of 0 removes one",     IDC_REMOVE_ITEM, "lion [LION]",   "0",  "* Unit. Skills: none.", UNIT_NORMAL},
        {"goods make a unit without men a monster unit", IDC_ADD_ITEM, "sword [SWOR]", "2", "* Unit, 2 swords [SWOR]. Skills: none.", UNIT_MONSTER},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Choose(IDC_ITEMS, step.item);
        Type(IDC_AMOUNT, step.amount);
        PressButton(step.button);
        EXPECT_EQ(Description(), step.description);
        EXPECT_EQ(DesignUnit().type, step.type);
    }
}

TEST_F(DesignArea, AMageCannotTakeMen)
{
    AddItem("leader [LEAD]", 1);
    StudySkill("force [FORC]", "1 month");
    ASSERT_EQ(DesignUnit().type, UNIT_MAGE);
    const std::string before = Description();

    // Created after the setup, so the single box expected below can only come from adding the
    // viking.
    DialogCatcher boxes;
    AddItem("viking [VIKI]", 1);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].caption, "Error");
    EXPECT_EQ(boxes.seen[0].message, "Add: Mages must be 1 leader units");
    EXPECT_EQ(boxes.seen[0].icon, wxICON_ERROR);
    EXPECT_EQ(Description(), before);
    // The leader still stands alone: the refusal comes before any change to the unit, not after a
    // partial one.
    EXPECT_EQ(DesignUnit().MenCount(), 1);
}

TEST_F(DesignArea, StudyRefusalsComeFromTheRulesAsErrorBoxes)
{
    DialogCatcher boxes;
    StudySkill("combat [COMB]", "1 month");
    AddItem("viking [VIKI]", 2);
    StudySkill("force [FORC]", "1 month");
    // Exactly two boxes also shows that adding the vikings between the two studies raised none.
    // The order matters: the first study meets an empty unit, the second a unit of two men.
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].message, "STUDY: First add some men.");
    EXPECT_EQ(boxes.seen[1].message, "STUDY: Only 1-man units can be magicians.");
    for (const SeenDialog& box : boxes.seen) {
        EXPECT_EQ(box.caption, "Error");
        EXPECT_EQ(box.icon, wxICON_ERROR);
    }
    EXPECT_EQ(Description(), "* Unit, 2 vikings [VIKI]. Skills: none.");
}

// A month counts as 30 days, so "1 year" gives 12 x 30 = 360 and "11 months" gives 11 x 30 = 330.
TEST_F(DesignArea, AYearOfStudyIs360DaysPerMan)
{
    AddItem("leader [LEAD]", 1);
    StudySkill("combat [COMB]", "1 year");
    EXPECT_EQ(Form().Fields().studyDays, 360);
    EXPECT_EQ(Description(), "* Unit, leader [LEAD]. Skills: combat [COMB] 4 (360).");
    StudySkill("combat [COMB]", "11 months");
    // The field holds the length of the latest study, not a running total: 330, and not 360 + 330
    // = 690.
    EXPECT_EQ(Form().Fields().studyDays, 330);
}

TEST_F(DesignArea, CombatSpellBoxOffersTheMagesKnownSpells)
{
    AddItem("leader [LEAD]", 1);
    EXPECT_TRUE(ChoiceEntries(IDC_COMBAT_SPELL).empty());
    StudySkill("force [FORC]", "3 months");
    StudySkill("fire [FIRE]", "1 month");
    // Force is known too but is not listed, so the box offers spells and not every magic skill.
    EXPECT_EQ(ChoiceEntries(IDC_COMBAT_SPELL), std::vector<std::string>{"fire [FIRE]"});
    // A newly offered spell is not chosen by itself; the user has to pick it.
    EXPECT_EQ(Chosen(IDC_COMBAT_SPELL), "");

    Choose(IDC_COMBAT_SPELL, "fire [FIRE]");
    EXPECT_EQ(DesignUnit().combatSpell, 28);
    EXPECT_NE(Description().find("Combat spell: fire [FIRE]"), std::string::npos) << Description();

    // Forgetting the spell's skill leaves the box without choice and the mage without spell.
    Choose(IDC_SKILLS, "fire [FIRE]");
    // "Forget" acts on the skill chosen in the skill box, hence the choice just before. The spell
    // must go with its skill, or the unit would keep a combat spell it no longer knows.
    PressButton(IDC_FORGET);
    EXPECT_TRUE(ChoiceEntries(IDC_COMBAT_SPELL).empty());
    EXPECT_EQ(Chosen(IDC_COMBAT_SPELL), "");
    EXPECT_EQ(DesignUnit().combatSpell, -1);
    EXPECT_EQ(Description().find("Combat spell"), std::string::npos);
}

TEST_F(DesignArea, NameBehindAndClearUnit)
{
    Type(IDC_UNIT_NAME, "Guard");
    EXPECT_EQ(Description(), "* Guard. Skills: none.");
    Type(IDC_UNIT_NAME, "");  // an empty box keeps the name
    EXPECT_EQ(Description(), "* Guard. Skills: none.");
    Type(IDC_UNIT_NAME, "(|)");  // nothing a name may hold
    EXPECT_EQ(Description(), "* Guard. Skills: none.");
    // Looks at the unit itself, so a description that merely was not refreshed could not hide a
    // lost name.
    EXPECT_EQ(TextOf(DesignUnit().name.get()), std::string("Guard"));

    Click(IDC_BEHIND);
    EXPECT_EQ(Description(), "* Guard, behind. Skills: none.");
    EXPECT_TRUE(DesignUnit().HasFlag(FLAG_BEHIND));

    AddItem("viking [VIKI]", 3);
    // Clearing must undo all three changes made above: the name, the "Behind" flag and the
    // vikings. The form's boxes have to follow the unit, which the next checks confirm.
    PressButton(ID_CLEAR_UNIT);
    EXPECT_EQ(Description(), "* Unit. Skills: none.");
    EXPECT_EQ(Text(IDC_UNIT_NAME), "Unit");
    EXPECT_FALSE(Checked(IDC_BEHIND));
}

// A name is one line of a saved file: the box holds no more than that line can.
TEST_F(DesignArea, NameBoxesHoldNoMoreThanAFileLine)
{
    // Fifty characters over the limit, so an unlimited box would clearly fail. The loop sets only
    // an upper bound on what remains.
    const std::string tooLong(MAX_FIELD_LINE + 50, 'n');
    for (int box : {IDC_UNIT_NAME, IDC_BUILDING_NAME}) {
        Type(box, tooLong);
        EXPECT_LE(Text(box).size(), static_cast<std::size_t>(MAX_FIELD_LINE)) << box;
    }
    Type(IDC_UNIT_NAME, std::string(MAX_FIELD_LINE, 'm'));
    // A name of exactly the limit must arrive whole, which rules out a box that cuts one character
    // too early.
    EXPECT_EQ(DesignUnit().name->Length(), MAX_FIELD_LINE);
}

TEST_F(DesignArea, ALongDescriptionWrapsIntoIndentedLines)
{
    const char* items[] = {"leader [LEAD]", "viking [VIKI]", "sword [SWOR]", "plate armor [PARM]", "horse [HORS]",
                           "lion [LION]"};
    for (const char* item : items) AddItem(item, 12);
    const std::vector<std::string> lines = Entries(IDC_DESCRIPTION);
    ASSERT_GE(lines.size(), 2u);
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with
    // this text". The same test finds the two-blank indent below.
    EXPECT_EQ(lines[0].rfind("* Unit, 12 leaders [LEAD]", 0), 0u) << lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind("  ", 0), 0u) << lines[i];
    // The indent counts towards the 70 columns, so a continuation line has at most 68 left for its
    // text.
    for (const std::string& line : lines) EXPECT_LE(line.size(), 70u) << line;
}

TEST_F(DesignArea, AnAmountThatIsNoNumberIsRefusedWithAWarning)
{
    Type(IDC_AMOUNT, "3");
    EXPECT_EQ(Form().Fields().itemAmount, 3);
    Type(IDC_AMOUNT, " 7 ");  // blanks around a number are fine
    EXPECT_EQ(Form().Fields().itemAmount, 7);

    struct Case { const char* name; const char* text; };
    // 99999999999 is all digits but exceeds 2147483647, the largest signed 32-bit value, so it
    // must be refused like letters are.
    const Case cases[] = {{"empty", ""}, {"letters", "12x"}, {"beyond 32 bits", "99999999999"}, {"blanks", "  "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new catcher for each case, so the count of one holds per input and a second message
        // for the same text would fail.
        DialogCatcher boxes;
        Type(IDC_AMOUNT, c.text);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].caption, "Tessarine Battle Simulator");
        EXPECT_EQ(boxes.seen[0].message, "Please enter an integer.");
        EXPECT_EQ(boxes.seen[0].icon, wxICON_WARNING);
        // A refused text leaves the last good amount, the 7 typed before the loop, in the field.
        EXPECT_EQ(Form().Fields().itemAmount, 7);
        // The box keeps the focus with its text selected, for the user to correct.
        auto& box = dynamic_cast<wxTextCtrl&>(Control(IDC_AMOUNT));
        long from = 0, to = 0;
        box.GetSelection(&from, &to);
        // The selection spans as many characters as the text has. For the empty case both sides
        // are 0.
        EXPECT_EQ(to - from, box.GetLastPosition()) << "text selected";
    }

    // While the box is empty no field is read: "Behind" shows the message and stays as it was.
    DialogCatcher boxes;
    // The box still holds the blanks of the last case. The click makes the form read its fields,
    // which fails on the amount, so the flag is not set and the tick is taken back.
    Click(IDC_BEHIND);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].message, "Please enter an integer.");
    EXPECT_FALSE(DesignUnit().HasFlag(FLAG_BEHIND));
    EXPECT_FALSE(Checked(IDC_BEHIND));
    EXPECT_EQ(Text(IDC_AMOUNT), "7");  // the form shows the amount it went on with
}

TEST_F(DesignArea, AmountArrowsCountDownwardsBetweenHundredAndZero)
{
    auto& arrows = dynamic_cast<CSpinArrows&>(Control(IDC_AMOUNT_SPIN));
    auto& box = dynamic_cast<wxTextCtrl&>(Control(IDC_AMOUNT));
    // They sit at the box's right edge, within the box's template width.
    EXPECT_EQ(arrows.GetRect().GetLeft(), box.GetRect().GetRight() + 1);
    EXPECT_EQ(arrows.GetSize().y, box.GetSize().y);

    struct Case { const char* name; const char* start; bool up; const char* after; };
    // A typed amount above the range is brought to 100 before the step is taken: 250 with the
    // upper arrow gives 100 - 1 = 99, whereas stepping first would give 249 and end at 100. With
    // the lower arrow it stays at 100.
    const Case cases[] = {
        {"up lowers",            "5",   true,  "4"},
        {"down raises",          "5",   false, "6"},
        {"up stops at 0",        "0",   true,  "0"},
        {"down stops at 100",    "100", false, "100"},
        {"typed beyond the range", "250", false, "100"},
        {"up from beyond the range", "250", true,  "99"},
    };
    for (const Case& c : cases) {
        Type(IDC_AMOUNT, c.start);
        arrows.Step(c.up);
        Pump();
        EXPECT_EQ(Text(IDC_AMOUNT), c.after) << c.name;
    }
    // Each step is a change of the box, so the form reads the new amount.
    Type(IDC_AMOUNT, "10");
    arrows.Step(true);
    Pump();
    // The field follows without a further command, so a step must raise the same change notice as
    // typing. Setting the text silently would leave 10 here.
    EXPECT_EQ(Form().Fields().itemAmount, 9);

    // The arrow keys in the box work the arrows.
    wxKeyEvent up(wxEVT_KEY_DOWN);
    up.m_keyCode = WXK_UP;
    up.SetEventObject(&box);
    // The event is handed straight to the box's handlers, so the test does not depend on keyboard
    // focus or on the X server.
    box.HandleWindowEvent(up);
    Pump();
    EXPECT_EQ(Text(IDC_AMOUNT), "8");
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = WXK_DOWN;
    down.SetEventObject(&box);
    box.HandleWindowEvent(down);
    Pump();
    // The down key raises the amount just as the lower arrow does, taking 8 back to 9.
    EXPECT_EQ(Text(IDC_AMOUNT), "9");
}

}  // namespace
}  // namespace ui_test
