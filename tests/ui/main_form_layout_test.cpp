// The design form as it looks and as the keyboard and mouse reach it: controls at their
// template places in dialog units, nothing covering anything else, every text readable,
// and real typing and clicking through the X server.

#include "main_form_driver.h"

#include "setup/main_doc.h"
#include "ui/accessible_names.h"
#include "ui/dialog_layout.h"
#include "ui/main_form.h"
#include "ui/main_form_template.h"
#include "ui/main_frame.h"
#include "ui/resource_ids.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/panel.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstring>
#include <set>

namespace ui_test {
namespace {

class FormLayout : public ShellTest {
protected:
    static wxPanel& Panel() { return *Form().Panel(); }

    // Puts the pointer over the control (keyboard focus follows it without a window
    // manager) and clicks into it.
    static void ClickInto(wxWindow& control, wxPoint at = wxDefaultPosition)
    {
        if (at == wxDefaultPosition) at = wxPoint(control.GetSize().x / 2, control.GetSize().y / 2);
        wxUIActionSimulator sim;
        sim.MouseMove(control.ClientToScreen(at));
        Pump();
        sim.MouseClick();
        Pump();
    }
};

// Every control stands on its template row, at least as wide as the template makes it,
// and keeps its place beside the others: what stood left of a control in the template
// still does, and nothing left of the first widened column moved.
TEST_F(FormLayout, ControlsKeepTheirTemplateRowsAndOrder)
{
    struct Placed { int id; wxRect wanted, shown; };
    std::vector<Placed> placed;
    for (const ControlRow& row : MainFormTemplate()) {
        if (row.id < 0) continue;
        SCOPED_TRACE(row.id);
        const wxRect wanted = DialogRect(&Panel(), row.x, row.y, row.w, row.h);
        const wxRect shown = Control(row.id).GetRect();
        placed.push_back({row.id, wanted, shown});
        EXPECT_GE(shown.x, wanted.x);
        if (wanted.x < DialogRect(&Panel(), 186, 0, 0, 0).x) {
            EXPECT_EQ(shown.x, wanted.x);
        }
        switch (row.kind) {
        case CTL_DROPDOWN:
        case CTL_DROPDOWN_SORTED: {
            // The closed list keeps the toolkit's height, centred on a row of 12 units.
            const wxRect line = DialogRect(&Panel(), row.x, row.y, row.w, 12);
            EXPECT_GE(shown.width, wanted.width);
            EXPECT_LE(std::abs((shown.y + shown.height / 2) - (line.y + line.height / 2)), 1);
            break;
        }
        case CTL_CHECK:
            EXPECT_GE(shown.width, wanted.width);
            break;
        case CTL_EDIT_DIGITS:
            // The amount box gives the arrows their 11 units at its right edge.
            EXPECT_EQ(shown.y, wanted.y);
            EXPECT_GE(shown.width + DialogSize(&Panel(), 11, 12).x, wanted.width);
            break;
        default:
            EXPECT_EQ(shown.y, wanted.y);
            EXPECT_EQ(shown.height, wanted.height);
            EXPECT_GE(shown.width, wanted.width);
        }
    }
    for (const Placed& a : placed)
        for (const Placed& b : placed)
            if (a.wanted.GetRight() < b.wanted.x && a.wanted.y == b.wanted.y) {
                EXPECT_LT(a.shown.GetRight(), b.shown.x) << a.id << " stood left of " << b.id;
            }
    const wxSize form = DialogSize(&Panel(), MAIN_FORM_WIDTH, MAIN_FORM_HEIGHT);
    EXPECT_EQ(Frame().GetClientSize().y, form.y);
    EXPECT_GE(Frame().GetClientSize().x, form.x);
    EXPECT_EQ(Frame().GetClientSize(), Form().TemplateSize());
}

// At GTK's font every drop-down list shows its longest entry whole, arrow beside it, and
// the army lists show 70 columns of their font (the battle text's wrap), capitals and all.
TEST_F(FormLayout, TheLongestEntriesAndArmyLinesFitTheirBoxes)
{
    for (int box : {IDC_SHOW_COMBAT, IDC_SHOW_NORMAL, IDC_SHOW_COMBAT_MAGIC, IDC_SHOW_MAGIC, IDC_SHOW_OTHER_ITEMS})
        if (!Checked(box)) Click(box);
    if (Checked(IDC_SHOW_CAN_STUDY)) Click(IDC_SHOW_CAN_STUDY);
    for (int id : {IDC_ITEMS, IDC_SKILLS, IDC_MONTHS, IDC_TERRAIN, IDC_BUILDING}) {
        auto& box = dynamic_cast<wxChoice&>(Control(id));
        std::string longest;
        for (const std::string& entry : ChoiceEntries(id))
            if (box.GetTextExtent(wxString::FromUTF8(entry)).x > box.GetTextExtent(wxString::FromUTF8(longest)).x)
                longest = entry;
        Choose(id, longest);
        EXPECT_LE(box.GetBestSize().x, box.GetSize().x) << longest;
    }

    // The line, in both lists, for the eye.
    PressButton(ID_CLEAR_UNIT);
    AddItem("nomad [NOMA]", 1);
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);
    PressButton(ID_CLEAR_UNIT);
    AddItem("nomad [NOMA]", 10);
    AddItem("camel [CAME]", 8);
    AddItem("sword [SWOR]", 10);
    Type(IDC_UNIT_NAME, "Riders");
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);
    EXPECT_EQ(Entries(IDC_ATTACKER_LIST).at(1), "* Riders (1001), 10 nomads [NOMA], 8 camels [CAME], 10 swords [SWOR].");
    SaveScreenshot("design-form-longest-entries");

    const char* line = " * Riders (1001), 10 nomads [NOMA], 8 camels [CAME], 10 swords [SWOR].";
    ASSERT_EQ(std::strlen(line), 70u);
    for (int id : {IDC_ATTACKER_LIST, IDC_DEFENDER_LIST}) {
        wxWindow& list = Control(id);
        EXPECT_LT(list.GetTextExtent(line).x, list.GetClientSize().x) << id;
    }
    // The lists are as wide as each other, give or take the odd pixel.
    EXPECT_LE(std::abs(Control(IDC_ATTACKER_LIST).GetSize().x - Control(IDC_DEFENDER_LIST).GetSize().x), 1);
}

TEST_F(FormLayout, TabOrderIsTheTemplatesOrder)
{
    std::vector<int> wanted;
    for (const ControlRow& row : MainFormTemplate())
        if (row.id >= 0 && row.kind != CTL_LABEL && row.kind != CTL_LABEL_SUNKEN && row.kind != CTL_GROUP)
            wanted.push_back(row.id);
    std::vector<int> order;
    for (wxWindow* child : Panel().GetChildren())
        if (child->AcceptsFocus()) order.push_back(ResourceIdOf(child->GetId()));
    EXPECT_EQ(order, wanted);
}

TEST_F(FormLayout, NothingCoversAnythingAndEveryTextIsReadable)
{
    const wxRect form(wxPoint(0, 0), Form().TemplateSize());
    std::vector<wxWindow*> controls;
    for (wxWindow* child : Panel().GetChildren())
        if (child->IsShown() && !dynamic_cast<wxStaticBox*>(child)) controls.push_back(child);
    ASSERT_GT(controls.size(), 60u);

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const wxRect r = controls[i]->GetRect();
        const std::string name = controls[i]->GetLabel().utf8_string() + " (" + std::to_string(r.x) + "," +
                                 std::to_string(r.y) + ")";
        EXPECT_TRUE(form.Contains(r)) << name << " lies outside the form";
        // Check boxes one pixel taller than their 10-unit rows may share that pixel row.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const wxRect overlap = r.Intersect(controls[j]->GetRect());
            EXPECT_TRUE(overlap.IsEmpty() || overlap.height <= 1)
                << name << " covers " << controls[j]->GetLabel().utf8_string();
        }
        // The text of a label, check box or button fits inside it.
        const wxString text = wxControl::RemoveMnemonics(controls[i]->GetLabel());
        if (text.empty() || dynamic_cast<wxTextCtrl*>(controls[i])) continue;
        const int needed = controls[i]->GetTextExtent(text).x + (dynamic_cast<wxCheckBox*>(controls[i]) ? 16 : 0);
        EXPECT_LE(needed, r.width) << name << ": text does not fit";
    }
}

// A paste into the amount box keeps only its digits, as typing does; a paste without any
// digit leaves the box as it was. Later reads of the fields then never complain.
TEST_F(FormLayout, APasteIntoTheAmountKeepsOnlyItsDigits)
{
    auto& amount = dynamic_cast<wxTextCtrl&>(Control(IDC_AMOUNT));
    struct Case { const char* name; const char* clipboard; const char* before; const char* after; };
    const Case cases[] = {
        {"letters after digits", "12ab", "1", "12"},
        {"digits among blanks and signs", " -3 4+x", "1", "34"},
        {"no digit at all", "abc", "7", "7"},
    };
    wxUIActionSimulator sim;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(c.clipboard));
        wxTheClipboard->Close();
        Type(IDC_AMOUNT, c.before);
        ClickInto(amount);
        ASSERT_EQ(wxWindow::FindFocus(), &amount);
        amount.SelectAll();
        sim.Char('v', wxMOD_CONTROL);
        Pump();
        EXPECT_EQ(Text(IDC_AMOUNT), c.after);
        DialogCatcher none;  // "Please enter an integer." would be caught and fail here
        EXPECT_TRUE(Form().ReadFields());
        EXPECT_TRUE(none.seen.empty());
    }
}

// Every underlined letter of the form presses its own button, from wherever the focus is
// on the form, even where a menu of the bar has the same letter.
TEST_F(FormLayout, EveryMnemonicPressesItsOwnButton)
{
    struct Case { char letter; int button; };
    const Case cases[] = {
        {'a', IDC_ADD_ITEM},        {'r', IDC_REMOVE_ITEM},      {'s', IDC_STUDY},
        {'f', IDC_FORGET},          {'l', ID_FILE_OPEN_BATTLE},  {'v', ID_FILE_SAVE_BATTLE},
        {'p', ID_LOAD_REPORT},      {'x', ID_APP_EXIT},
    };
    // Every button with a letter is in the table, each letter once.
    std::set<int> lettered;
    std::set<wxUniChar> letters;
    for (wxWindow* child : Panel().GetChildren()) {
        const wxString label = child->GetLabel();
        const int amp = label.Find('&');
        if (!dynamic_cast<wxButton*>(child) || amp == wxNOT_FOUND) continue;
        lettered.insert(ResourceIdOf(child->GetId()));
        EXPECT_TRUE(letters.insert(wxTolower(label[amp + 1])).second) << label;
    }
    std::set<int> inTable;
    for (const Case& c : cases) inTable.insert(c.button);
    EXPECT_EQ(lettered, inTable);

    // The clicks are caught before they act (Exit would close the window).
    std::vector<int> pressed;
    auto record = [&pressed](wxCommandEvent& event) { pressed.push_back(ResourceIdOf(event.GetId())); };
    Panel().Bind(wxEVT_BUTTON, record);
    wxUIActionSimulator sim;
    for (int from : {IDC_UNIT_NAME, IDC_AMOUNT, IDC_ATTACKER_LIST}) {
        ClickInto(Control(from));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("Alt+") + c.letter + " from " + std::to_string(from));
            pressed.clear();
            sim.Char(c.letter, wxMOD_ALT);
            Pump();
            EXPECT_EQ(pressed, std::vector<int>{c.button});
        }
    }
    // A letter only a menu has reaches no button.
    pressed.clear();
    sim.Char('b', wxMOD_ALT);
    Pump();
    sim.Char(WXK_ESCAPE);
    Pump();
    EXPECT_TRUE(pressed.empty());
    Panel().Unbind(wxEVT_BUTTON, record);

    // And the button does its work: Alt+A adds the item, not the Attackers menu.
    ClickInto(Control(IDC_UNIT_NAME));
    Choose(IDC_ITEMS, "viking [VIKI]");
    sim.Char('a', wxMOD_ALT);
    Pump();
    EXPECT_EQ(Description(), "* Unit, viking [VIKI]. Skills: none.");
}

// A screen reader reads the army lists by their headings (the list is labelled by the
// heading, which is a label), the amount box and its arrows by names of their own, and
// every other labelled control by its label. Read back from GTK's accessible objects.
TEST_F(FormLayout, ScreenReadersCanNameEveryControl)
{
    wxWindow* headings[2] = {};
    for (wxWindow* child : Panel().GetChildren()) {
        if (child->GetLabel() == "Attacking Army") headings[0] = child;
        if (child->GetLabel() == "Defending Army") headings[1] = child;
    }
    ASSERT_TRUE(headings[0] && headings[1]);
    struct Case { int id; int heading; const char* name; };
    const Case lists[] = {{IDC_ATTACKER_LIST, 0, "Attacking Army"}, {IDC_DEFENDER_LIST, 1, "Defending Army"}};
    for (const Case& c : lists) {
        EXPECT_EQ(AccessibleName(*headings[c.heading]), c.name);
        EXPECT_EQ(AccessibleName(Control(c.id)), c.name);
        EXPECT_TRUE(IsLabelledBy(Control(c.id), *headings[c.heading])) << c.name;
    }
    EXPECT_EQ(AccessibleName(Control(IDC_AMOUNT)), "Amount");
    EXPECT_EQ(AccessibleName(Control(IDC_AMOUNT_SPIN)), "Amount up and down");

    struct Named { int id; const char* name; };
    const Named named[] = {
        {IDC_ITEMS, "Items"},         {IDC_SKILLS, "Skills"},           {IDC_COMBAT_SPELL, "Combat Spell"},
        {IDC_UNIT_NAME, "Unit Name"}, {IDC_DESCRIPTION, "Unit Description"}, {IDC_TERRAIN, "Terrain"},
        {IDC_BUILDING, "Building"},   {IDC_BUILDING_NAME, "Name"},
    };
    for (const Named& n : named) EXPECT_EQ(AccessibleName(Control(n.id)), n.name) << n.id;
}

TEST_F(FormLayout, ScreenshotOfAFilledForm)
{
    AddItem("viking [VIKI]", 10);
    AddItem("sword [SWOR]", 10);
    StudySkill("combat [COMB]", "2 months");
    Type(IDC_UNIT_NAME, "Shield Wall");
    Click(IDC_BEHIND);
    PressButton(ID_ADD_ATTACKER);
    Type(IDC_BUILDING_NAME, "Keep");
    Click(IDC_RUNES);
    PressButton(ID_DEFENDER_BUILDING);
    SelectEntry(IDC_DEFENDER_LIST, 0);
    PressButton(ID_ADD_DEFENDER);
    PressButton(ID_ADD_DEFENDER);
    SelectEntry(IDC_ATTACKER_LIST, 0);
    const std::string path = SaveScreenshot("design-form-filled");
    EXPECT_FALSE(path.empty());
}

TEST_F(FormLayout, TypingReachesTheBoxesAndEnterRunsTheBattle)
{
    auto& amount = dynamic_cast<wxTextCtrl&>(Control(IDC_AMOUNT));
    ClickInto(amount);
    ASSERT_EQ(wxWindow::FindFocus(), &amount);
    wxUIActionSimulator sim;
    sim.Char(WXK_END);
    sim.Text("x2");  // the letter is refused and leaves the text as it was
    Pump();
    EXPECT_EQ(Text(IDC_AMOUNT), "12");
    EXPECT_EQ(Form().Fields().itemAmount, 12);
    amount.SelectAll();
    sim.Text("b");  // not even a selected number is lost to a refused key
    Pump();
    EXPECT_EQ(Text(IDC_AMOUNT), "12");

    // The arrows by mouse: the upper one counts down.
    wxWindow& arrows = Control(IDC_AMOUNT_SPIN);
    ClickInto(arrows, wxPoint(arrows.GetSize().x / 2, arrows.GetSize().y / 4));
    EXPECT_EQ(Text(IDC_AMOUNT), "11");
    ClickInto(arrows, wxPoint(arrows.GetSize().x / 2, arrows.GetSize().y * 3 / 4));
    EXPECT_EQ(Text(IDC_AMOUNT), "12");

    PressButton(ID_CLEAR_UNIT);
    AddItem("viking [VIKI]", 2);
    PressButton(ID_ADD_ATTACKER);
    PressButton(ID_ADD_DEFENDER);

    // Typing a name renames the unit letter by letter; Enter presses "Run Battle!".
    auto& name = dynamic_cast<wxTextCtrl&>(Control(IDC_UNIT_NAME));
    ClickInto(name);
    ASSERT_EQ(wxWindow::FindFocus(), &name);
    name.SelectAll();
    sim.Text("Bob");
    Pump();
    EXPECT_EQ(Description(), "* Bob, 2 vikings [VIKI]. Skills: none.");
    sim.Char(WXK_RETURN);
    Pump();
    EXPECT_EQ(Frame().CurrentView(), VIEW_RESULTS);
}

}  // namespace
}  // namespace ui_test
