// The form's file commands and one whole session: design a unit, add it to both sides,
// run the battle, read the results, update the armies, save, and load again.

#include "main_form_driver.h"

#include "model/unit.h"
#include "setup/main_doc.h"
#include "ui/file_dialogs.h"
#include "ui/main_form.h"
#include "ui/main_form_template.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"

#include <wx/msgdlg.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

class FormFiles : public ShellTest {
protected:
    // The name is appended as it is, so programDir has to end with a path separator.
    std::string PathIn(const char* name) const { return programDir + name; }

    // Binary mode keeps the line feeds as written on every platform.
    static void WriteFile(const std::string& path, const char* text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    // The whole line must be equal; a line that merely contains the text does not count.
    static bool Contains(const Lines& lines, const std::string& line)
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The strings are compared by content, since equal texts may lie at different addresses.
    static void ExpectDialog(const FileDialogSpec& asked, const FileDialogSpec& wanted)
    {
        EXPECT_EQ(asked.save, wanted.save);
        EXPECT_STREQ(asked.title, wanted.title);
        EXPECT_STREQ(asked.filters, wanted.filters);
        EXPECT_STREQ(asked.defaultExt, wanted.defaultExt);
    }

    // Everything the design form shows of the set-up.
    struct Shown {
        Lines attackers, defenders, description;
        std::string terrain, item, skill, months, amount;
        // Compares the members above and nothing else. The unit's name box, its "behind" tick and
        // the combat spell are not among them, so a test that cares about those has to read their
        // controls itself.
        bool operator==(const Shown&) const = default;
        // GoogleTest finds this function through the type and prints both states in readable form
        // when a comparison fails.
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            auto lines = [out](const char* name, const Lines& all) {
                *out << name << ":";
                for (const std::string& line : all) *out << " [" << line << "]";
                *out << "\n";
            };
            lines("attackers", shown.attackers);
            lines("defenders", shown.defenders);
            lines("description", shown.description);
            *out << "terrain " << shown.terrain << ", item " << shown.item << ", skill " << shown.skill
                 << ", months " << shown.months << ", amount " << shown.amount;
        }
    };
    static Shown WhatTheFormShows()
    {
        // The values are matched to the members by position. The last five are all strings, so two
        // in the wrong order would still compile and be reported under the wrong names.
        return {Entries(IDC_ATTACKER_LIST), Entries(IDC_DEFENDER_LIST), Entries(IDC_DESCRIPTION),
                Chosen(IDC_TERRAIN),        Chosen(IDC_ITEMS),          Chosen(IDC_SKILLS),
                Chosen(IDC_MONTHS),         Text(IDC_AMOUNT)};
    }
};

TEST_F(FormFiles, TheDialogsAskWithTheirTitlesFiltersAndExtensions)
{
    struct Case { int command; FileDialogSpec wanted; };
    const Case cases[] = {
        {ID_FILE_OPEN_BATTLE, {false, "Load Battle File", kBattleFilters, "btl"}},
        {ID_FILE_SAVE_BATTLE, {true, "Save Battle File", kBattleFilters, "btl"}},
        {ID_LOAD_UNIT, {false, "Load Unit", kUnitFilters, "unt"}},
        {ID_SAVE_UNIT, {true, "Save Unit File", kUnitFilters, "unt"}},
        {ID_LOAD_REPORT, {false, "Load Units From Report", kReportFilters, "txt"}},
    };
    const Shown before = WhatTheFormShows();
    // The answers object lives for one round, so its record of dialogs starts empty for each
    // command and must hold exactly one entry afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Cancelled: nothing happens, nothing is written.
        PathAnswers answers({""});
        PressButton(c.command);
        ASSERT_EQ(answers.asked.size(), 1u);
        ExpectDialog(answers.asked[0], c.wanted);
    }
    EXPECT_EQ(WhatTheFormShows(), before);
    // The two save commands were among those cancelled, so an empty directory shows that neither
    // created a file before asking.
    EXPECT_TRUE(std::filesystem::is_empty(programDir));
    // The table above compares against these same constants and would accept a changed text.
    // Spelling the filters out here pins their wording.
    EXPECT_STREQ(kBattleFilters,
                 "Battle Files (*.btl)|*.btl|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
    EXPECT_STREQ(kUnitFilters,
                 "Unit Files (*.unt)|*.unt|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*");
    EXPECT_STREQ(kReportFilters, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
}

TEST_F(FormFiles, AUnitSavedAndLoadedComesBackWhole)
{
    AddItem("leader [LEAD]", 1);
    StudySkill("force [FORC]", "3 months");
    StudySkill("fire [FIRE]", "1 month");
    Choose(IDC_COMBAT_SPELL, "fire [FIRE]");
    Type(IDC_UNIT_NAME, "Pyro");
    Click(IDC_BEHIND);
    // The description is kept as the form shows it, to be compared once the unit has been cleared
    // and loaded.
    const Lines designed = Entries(IDC_DESCRIPTION);
    {
        PathAnswers answers({PathIn("pyro.unt")});
        ChooseMenu(ID_SAVE_UNIT);
    }
    ASSERT_TRUE(std::filesystem::exists(PathIn("pyro.unt")));

    PressButton(ID_CLEAR_UNIT);
    // Makes sure that clearing had an effect; otherwise the comparison after loading would prove
    // nothing.
    ASSERT_NE(Entries(IDC_DESCRIPTION), designed);
    {
        PathAnswers answers({PathIn("pyro.unt")});
        PressButton(ID_LOAD_UNIT);
    }
    EXPECT_EQ(Entries(IDC_DESCRIPTION), designed);
    // The description alone would not show whether the form's own controls were refilled, so the
    // name, the tick and the spell are read from them.
    EXPECT_EQ(Text(IDC_UNIT_NAME), "Pyro");
    EXPECT_TRUE(Checked(IDC_BEHIND));
    EXPECT_EQ(Chosen(IDC_COMBAT_SPELL), "fire [FIRE]");
}

TEST_F(FormFiles, AReportChangesNothingTheFormShows)
{
    AddItem("viking [VIKI]", 4);
    PressButton(ID_ADD_ATTACKER);
    const Shown before = WhatTheFormShows();
    // The report has a heading and one region but no unit, and loading it must leave the armies,
    // the design unit and the choices as they were.
    WriteFile(PathIn("turn.txt"), "Some faction's turn report\nplain (1,1) in Nowhere, 100 peasants.\n");
    PathAnswers answers({PathIn("turn.txt")});
    PressButton(ID_LOAD_REPORT);
    EXPECT_EQ(WhatTheFormShows(), before);
}

TEST_F(FormFiles, AFileOfAnotherKindIsRefusedAndTheSetUpStays)
{
    AddItem("viking [VIKI]", 4);
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);
    const Shown before = WhatTheFormShows();
    WriteFile(PathIn("notes.btl"), "Shopping list\nbread\n");

    // The catcher has to be in place before the command runs, because the refusal is shown in a
    // message box.
    DialogCatcher boxes;
    PathAnswers answers({PathIn("notes.btl")});
    ChooseMenu(ID_FILE_OPEN_BATTLE);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].caption, "Load Error");
    // The form refreshes from the document anyway: the same armies and design unit, and
    // the settings the document holds (the amount typed since was never stored).
    const Shown after = WhatTheFormShows();
    // The members are compared one by one because the amount does differ: AddItem() typed 4, which
    // is what the earlier state holds, and the refresh puts back the document's 1.
    EXPECT_EQ(after.attackers, before.attackers);
    EXPECT_EQ(after.defenders, before.defenders);
    EXPECT_EQ(after.description, before.description);
    EXPECT_EQ(after.amount, "1");
}

TEST_F(FormFiles, ExitStoresTheFormsSettings)
{
    {
        PathAnswers answers({SourceFile("examples/mage-duel.btl")});
        PressButton(ID_FILE_OPEN_BATTLE);  // arms the autosave
    }
    Type(IDC_AMOUNT, "9");
    Choose(IDC_MONTHS, "1 year");
    // Choose() fails on an entry that is not offered, so the box for other items is ticked before
    // iron is looked up.
    Click(IDC_SHOW_OTHER_ITEMS);
    Choose(IDC_ITEMS, "iron [IRON]");
    PressButton(ID_APP_EXIT);
    Pump();
    // The frame has to be gone first, since the settings are written on the way out.
    ASSERT_EQ(TheMainFrame(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(PathIn("tbs.dat")));

    Restart();
    EXPECT_EQ(Text(IDC_AMOUNT), "9");
    EXPECT_EQ(Chosen(IDC_MONTHS), "1 year");
    EXPECT_TRUE(Checked(IDC_SHOW_OTHER_ITEMS));
    EXPECT_EQ(Chosen(IDC_ITEMS), "iron [IRON]");
    // The choice is kept as days, with 30 to a month: 1 year is 12 times 30, or 360.
    EXPECT_EQ(Form().Fields().studyDays, 360);
}

// Without "tbs.dat" and without a battle file, what the player built is kept at exit all
// the same; a run in which nothing changed leaves the directory as it was.
TEST_F(FormFiles, AnyChangeIsKeptInTbsDatAndNoChangeWritesNothing)
{
    // The first run ends without a change, so it must leave no "tbs.dat" behind.
    PressButton(ID_APP_EXIT);
    Pump();
    ASSERT_EQ(TheMainFrame(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(PathIn("tbs.dat")));

    // Each case pairs a change with a way to read it back after the restart. Both are plain
    // function pointers, so their lambdas cannot capture anything; they work through the helpers
    // that find the form anew.
    struct Case {
        const char* name;
        void (*change)();
        std::string (*shown)();
        std::string wanted;
    };
    const Case cases[] = {
        {"a unit in an army",
         [] {
             AddItem("viking [VIKI]", 3);
             PressButton(ID_ADD_ATTACKER);
         },
         [] { return Entries(IDC_ATTACKER_LIST).at(0); }, "* Unit (1000), 3 vikings [VIKI]. Skills: none."},
        {"the design unit's name", [] { Type(IDC_UNIT_NAME, "Scouts"); }, [] { return Text(IDC_UNIT_NAME); },
         "Scouts"},
        {"the terrain", [] { Choose(IDC_TERRAIN, "forest"); }, [] { return Chosen(IDC_TERRAIN); }, "forest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has left its file, which the existence check below would otherwise find.
        // When there is no file yet, removing it does nothing.
        std::filesystem::remove(PathIn("tbs.dat"));
        Restart();
        c.change();
        // This restart ends the run that made the change and begins another, so the value read
        // afterwards has been through the file.
        Restart();
        EXPECT_TRUE(std::filesystem::exists(PathIn("tbs.dat")));
        EXPECT_EQ(c.shown(), c.wanted);
    }
}

TEST_F(FormFiles, WholeSession)
{
    // Design a unit of vikings with swords and a unit of lions; one for each side.
    AddItem("viking [VIKI]", 10);
    AddItem("sword [SWOR]", 10);
    StudySkill("combat [COMB]", "3 months");
    Type(IDC_UNIT_NAME, "Raiders");
    PressButton(ID_ADD_ATTACKER);
    // Without this the lions would be added to the unit of vikings instead of forming their own.
    PressButton(ID_CLEAR_UNIT);
    AddItem("lion [LION]", 6);
    PressButton(ID_ADD_DEFENDER);
    Choose(IDC_TERRAIN, "forest");
    // Three months of study show up as 90 days, which is level 2 here. The unit's text is too long
    // for one entry and wraps, so this single unit fills two entries of the list.
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST),
              (Lines{"* Raiders (1000), 10 vikings [VIKI], 10 swords [SWOR]. Skills: combat", "  [COMB] 2 (90)."}));
    EXPECT_EQ(Entries(IDC_DEFENDER_LIST), (Lines{"* Unit (2000), 6 lions [LION]. Skills: none."}));

    // Run the battle: the results view shows the text and both survivor sections.
    PressButton(ID_RUN_BATTLE);
    ASSERT_EQ(Frame().CurrentView(), VIEW_RESULTS);
    const Lines results = Entries(IDC_REPORT_LIST);
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(Contains(results, "Surviving Attackers:"));
    EXPECT_TRUE(Contains(results, "Surviving Defenders:"));
    // The terrain stands somewhere inside a longer line, so this looks for a part of a line where
    // Contains() would ask for a whole one.
    EXPECT_NE(std::find_if(results.begin(), results.end(),
                           [](const std::string& line) { return line.find("forest") != std::string::npos; }),
              results.end());
    EXPECT_TRUE(std::filesystem::exists(PathIn("battle.txt")));
    // While the results are shown a new battle cannot be started, but the survivors can be taken
    // over.
    EXPECT_FALSE(MenuEnabled(ID_RUN_BATTLE));
    EXPECT_TRUE(MenuEnabled(ID_UPDATE_ARMIES));
    EXPECT_EQ(Doc().Settings().terrain, 2);
    SaveScreenshot("results-view");

    // Update the armies: the design form comes back with the survivors, numbered anew.
    PressButton(ID_UPDATE_ARMIES);
    ASSERT_EQ(Frame().CurrentView(), VIEW_DESIGN_FORM);
    EXPECT_EQ(Frame().GetClientSize(), Form().TemplateSize());
    EXPECT_EQ(Chosen(IDC_TERRAIN), "forest");
    // The design unit takes no part in the battle or the update, so it still holds the lions
    // designed last.
    EXPECT_EQ(Description(), "* Unit, 6 lions [LION]. Skills: none.");
    // The outcome is left open, so both sides are checked against whatever units the document
    // holds, even none. Numbers must run on from 1000 or 2000 without a gap, in the order of the
    // unit list.
    for (ArmySide side : {SIDE_ATTACKERS, SIDE_DEFENDERS}) {
        const UnitList* units = side == SIDE_ATTACKERS ? Doc().AttackerUnits() : Doc().DefenderUnits();
        const Lines lines = Entries(side == SIDE_ATTACKERS ? IDC_ATTACKER_LIST : IDC_DEFENDER_LIST);
        int number = side == SIDE_ATTACKERS ? 1000 : 2000;
        for (const Unit* unit = units->First(); unit; unit = UnitList::Next(unit), ++number) {
            EXPECT_EQ(unit->number, number);
            // Just the beginning of the line is compared, because the figures left in a unit
            // depend on the battle.
            const std::string start = "* " + std::string(TextOf(unit->shownName.get()));
            EXPECT_NE(EntryStartingWith(side == SIDE_ATTACKERS ? IDC_ATTACKER_LIST : IDC_DEFENDER_LIST, start), -1)
                << start;
        }
        // No buildings were added in this session, so a side's list is empty exactly when it has
        // no units.
        EXPECT_EQ(lines.empty(), units->Count() == 0);
    }
    EXPECT_FALSE(MenuEnabled(ID_UPDATE_ARMIES));
    EXPECT_TRUE(MenuEnabled(ID_FILE_SAVE_BATTLE));

    // Save, empty everything, and load the file again: the form shows what it showed.
    Type(IDC_AMOUNT, "4");
    const Shown saved = WhatTheFormShows();
    {
        PathAnswers answers({PathIn("session.btl")});
        PressButton(ID_FILE_SAVE_BATTLE);
    }
    ASSERT_TRUE(std::filesystem::exists(PathIn("session.btl")));
    // Armies, design unit, terrain and amount are all changed, so the later match has to come from
    // the file. The check after them confirms that the form really looks different before loading.
    PressButton(ID_ATTACKER_CLEAR);
    PressButton(ID_DEFENDER_CLEAR);
    PressButton(ID_CLEAR_UNIT);
    Choose(IDC_TERRAIN, "ocean");
    Type(IDC_AMOUNT, "1");
    ASSERT_NE(WhatTheFormShows(), saved);
    {
        PathAnswers answers({PathIn("session.btl")});
        ChooseMenu(ID_FILE_OPEN_BATTLE);
    }
    EXPECT_EQ(WhatTheFormShows(), saved);
    EXPECT_EQ(Frame().GetTitle(), "Tessarine Battle Simulator");

    // A battle file was read, so the set-up outlives the program in "tbs.dat".
    const wxSize size = Frame().GetClientSize();
    Restart();
    EXPECT_TRUE(std::filesystem::exists(PathIn("tbs.dat")));
    EXPECT_EQ(WhatTheFormShows(), saved);
    EXPECT_EQ(Frame().GetClientSize(), size);
}

}  // namespace
}  // namespace ui_test
