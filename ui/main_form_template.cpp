/*
 * Holds the layout of the design form as one constant table, a row for each control, and hands it
 * out as a read-only span. A row gives the control's number, kind, text and rectangle; captions
 * and group frames carry -1 instead of a number of their own. Row order is the tab order and does
 * not follow the screen: Load Report, Load Unit and Save Unit close the table although they sit at
 * (128, 296), (4, 96) and (4, 112). Moving a row therefore changes how the keyboard walks the
 * form, while the place on screen comes from the coordinates alone.
 */
#include "ui/main_form_template.h"

#include "ui/resource_ids.h"

namespace {

// Template 102, in tab order; positions and sizes in dialog units. The arrows of the
// amount box (1012, 11 x 12 at its right edge) are attached to it after it is made.
// Deviation: the game's form gives "&Save" the letter of "&Study" and "Load &Report" that
// of "&Remove", so Alt+S and Alt+R only moved the focus between the two; "Sa&ve" and
// "Load Re&port" give every button of the form a letter of its own.
//  id                      kind                  text                       x    y    w    h
const ControlRow rows[] = {
    {-1,                    CTL_LABEL,            "Items",                  46,   6,  18,   8},
    {IDC_ITEMS,             CTL_DROPDOWN_SORTED,  "",                       66,   4, 120, 120},
    {IDC_ADD_ITEM,          CTL_BUTTON,           "&Add",                  190,   4,  46,  12},
    {IDC_AMOUNT,            CTL_EDIT_DIGITS,      "",                      240,   4,  54,  12},
    {IDC_REMOVE_ITEM,       CTL_BUTTON,           "&Remove",               298,   4,  46,  12},
    {-1,                    CTL_LABEL,            "Skills",                 45,  22,  17,   8},
    {IDC_SKILLS,            CTL_DROPDOWN_SORTED,  "",                       66,  20, 120, 104},
    {IDC_STUDY,             CTL_BUTTON,           "&Study",                190,  20,  46,  12},
    {IDC_MONTHS,            CTL_DROPDOWN,         "",                      240,  20,  54, 121},
    {IDC_FORGET,            CTL_BUTTON,           "&Forget",               298,  20,  46,  12},
    {-1,                    CTL_LABEL,            "Combat Spell",           20,  38,  42,   8},
    {IDC_COMBAT_SPELL,      CTL_DROPDOWN_SORTED,  "",                       66,  36, 120,  28},
    {IDC_BEHIND,            CTL_CHECK,            "Behind",                190,  36,  46,  10},
    {-1,                    CTL_LABEL,            "Unit Name",              28,  54,  34,   8},
    {IDC_UNIT_NAME,         CTL_EDIT,             "",                       66,  52, 244,  12},
    {-1,                    CTL_LABEL,            "Unit",                   48,  68,  14,   8},
    {-1,                    CTL_LABEL,            "Description",            26,  76,  36,   8},
    {IDC_DESCRIPTION,       CTL_LIST_VIEW,        "",                       66,  68, 244,  56},
    {ID_ADD_ATTACKER,       CTL_BUTTON,           "Add Unit to Attackers",  66, 128,  89,  12},
    {ID_ADD_DEFENDER,       CTL_BUTTON,           "Add Unit to Defenders", 159, 128,  89,  12},
    {ID_CLEAR_UNIT,         CTL_BUTTON,           "Clear Unit",            252, 128,  58,  12},
    {-1,                    CTL_GROUP,            "Show Skills",           348,   4,  72,  72},
    {IDC_SHOW_COMBAT,       CTL_CHECK,            "Combat",                354,  16,  40,  10},
    {IDC_SHOW_NORMAL,       CTL_CHECK,            "Normal",                354,  28,  38,  10},
    {IDC_SHOW_COMBAT_MAGIC, CTL_CHECK,            "Combat Magic",          354,  40,  62,  10},
    {IDC_SHOW_MAGIC,        CTL_CHECK,            "Magic",                 354,  52,  35,  10},
    {IDC_SHOW_CAN_STUDY,    CTL_CHECK,            "Can Study",             354,  64,  49,  10},
    {-1,                    CTL_GROUP,            "Show Items",            424,   4,  72,  85},
    {IDC_SHOW_MEN,          CTL_CHECK,            "Men",                   430,  16,  30,  10},
    {IDC_SHOW_MONSTERS,     CTL_CHECK,            "Monsters",              430,  26,  45,  10},
    {IDC_SHOW_WEAPONS,      CTL_CHECK,            "Weapons",               430,  36,  47,  10},
    {IDC_SHOW_ARMOUR,       CTL_CHECK,            "Armour",                430,  46,  38,  10},
    {IDC_SHOW_MOUNTS,       CTL_CHECK,            "Mounts",                430,  56,  39,  10},
    {IDC_SHOW_BATTLE_ITEMS, CTL_CHECK,            "Battle Items",          430,  66,  51,  10},
    {IDC_SHOW_OTHER_ITEMS,  CTL_CHECK,            "Other Items",           430,  76,  55,  10},
    {-1,                    CTL_LABEL,            "Terrain",               321,  82,  23,   8},
    {IDC_TERRAIN,           CTL_DROPDOWN,         "",                      348,  80,  72, 109},
    {-1,                    CTL_LABEL,            "Building",              318,  98,  26,   8},
    {IDC_BUILDING,          CTL_DROPDOWN_SORTED,  "",                      348,  96,  72, 109},
    {IDC_RUNES,             CTL_CHECK,            "Runes",                 424,  96,  37,  10},
    {-1,                    CTL_LABEL,            "Name",                  324, 114,  20,   8},
    {IDC_BUILDING_NAME,     CTL_EDIT,             "",                      348, 112, 148,  12},
    {ID_ATTACKER_BUILDING,  CTL_BUTTON,           "Attackers' Building",   348, 128,  72,  12},
    {ID_DEFENDER_BUILDING,  CTL_BUTTON,           "Defenders' Building",   424, 128,  72,  12},
    {-1,                    CTL_LABEL_SUNKEN,     "Attacking Army",          4, 144, 244,  10},
    {IDC_ATTACKER_LIST,     CTL_LIST_SINGLE,      "",                        4, 158, 244, 118},
    {ID_ATTACKER_COPY,      CTL_BUTTON,           "Copy to Design",          4, 280,  58,  12},
    {ID_ATTACKER_MOVE,      CTL_BUTTON,           "Move to Design",         66, 280,  58,  12},
    {ID_ATTACKER_DELETE,    CTL_BUTTON,           "Delete",                128, 280,  58,  12},
    {ID_ATTACKER_CLEAR,     CTL_BUTTON,           "Clear",                 190, 280,  58,  12},
    {-1,                    CTL_LABEL_SUNKEN,     "Defending Army",        252, 144, 244,  10},
    {IDC_DEFENDER_LIST,     CTL_LIST_SINGLE,      "",                      252, 158, 244, 118},
    {ID_DEFENDER_COPY,      CTL_BUTTON,           "Copy to Design",        252, 280,  58,  12},
    {ID_DEFENDER_MOVE,      CTL_BUTTON,           "Move to Design",        314, 280,  58,  12},
    {ID_DEFENDER_DELETE,    CTL_BUTTON,           "Delete",                376, 280,  58,  12},
    {ID_DEFENDER_CLEAR,     CTL_BUTTON,           "Clear",                 438, 280,  58,  12},
    {ID_FILE_OPEN_BATTLE,   CTL_BUTTON,           "&Load",                   4, 296,  58,  11},
    {ID_FILE_SAVE_BATTLE,   CTL_BUTTON,           "Sa&ve",                  66, 296,  58,  11},
    {ID_RUN_BATTLE,         CTL_DEFAULT_BUTTON,   "Run Battle!",           190, 296, 120,  11},
    {ID_APP_EXIT,           CTL_BUTTON,           "E&xit",                 438, 296,  58,  11},
    {ID_LOAD_REPORT,        CTL_BUTTON,           "Load Re&port",          128, 296,  58,  11},
    {ID_LOAD_UNIT,          CTL_BUTTON,           "Load Unit",               4,  96,  58,  12},
    {ID_SAVE_UNIT,          CTL_BUTTON,           "Save Unit",               4, 112,  58,  12},
};

}  // namespace

// Gives the caller a view of the table, not a copy. The array lives as long as the program, so the
// span may be kept, and its rows are const, so no control can be moved through it. Add, Remove,
// Study and Forget take their numbers from the header's enum; the other buttons use ID_ command
// numbers, so that button and menu can lead to the same command. A new button with an Alt letter
// needs a free one: A, R, S, F, L, V, X and P are taken.
std::span<const ControlRow> MainFormTemplate()
{
    // The span takes its length from the array's type, so adding or removing a row needs no count
    // changed here. The room on the form must be checked by hand against MAIN_FORM_WIDTH and
    // MAIN_FORM_HEIGHT, 500 x 311. For the Exit row that gives 438 + 58 = 496 across and 296 + 11
    // = 307 down, which leaves 4 units at the right and at the bottom. Group frames need the same
    // sum: Show Items ends at 4 + 85 = 89, and its last check box, Other Items, at 76 + 10 = 86.
    return rows;
}
