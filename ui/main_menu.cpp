/*
 * Builds the main window's menu bar from one table, read from top to bottom. A row with a
 * drop-down title opens a new menu, and that row and those below it fill this menu until the next
 * titled row. Commands get their wx ids from the resource numbers through WxId, and a second list
 * names those that start out disabled.
 */
#include "ui/main_menu.h"

#include "ui/resource_ids.h"
#include "ui/wx_text.h"

#include <wx/menu.h>

namespace {

// Marks a row as a separator line, so no command in the table may have the number 0.
constexpr int SEPARATOR = 0;

struct MenuRow {
    const char* dropDown;  // starts a new drop-down when not nullptr
    int id;                // resource number, or SEPARATOR
    const char* text;
};

// Menu 128. The bar's last entry, the "&About" command, is a one-item drop-down:
// a wx menu bar holds menus only.
const MenuRow kMainMenu[] = {
    {"&File",      ID_FILE_OPEN_BATTLE,  "&Open Battle File"},
    {nullptr,      ID_FILE_SAVE_BATTLE,  "&Save Battle File"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_LOAD_UNIT,         "Load Unit"},
    {nullptr,      ID_SAVE_UNIT,         "Save Unit"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_LOAD_REPORT,       "&Load Report"},
    {nullptr,      ID_UNITS_FROM_REPORT, "Units from &Report..."},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_APP_EXIT,          "E&xit"},
    {"&Design",    ID_ADD_ATTACKER,      "Add Unit to &Attackers"},
    {nullptr,      ID_ADD_DEFENDER,      "Add Unit to &Defenders"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_ATTACKER_BUILDING, "Attackers' Building"},
    {nullptr,      ID_DEFENDER_BUILDING, "Defenders' Building"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_CLEAR_UNIT,        "&Clear Unit"},
    {"&Attackers", ID_ATTACKER_COPY,     "&Copy to Design"},
    {nullptr,      ID_ATTACKER_MOVE,     "&Move to Design"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_ATTACKER_DELETE,   "&Delete"},
    {nullptr,      ID_ATTACKER_CLEAR,    "C&lear Attackers"},
    {"&Defenders", ID_DEFENDER_COPY,     "&Copy to Design"},
    {nullptr,      ID_DEFENDER_MOVE,     "&Move to Design"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_DEFENDER_DELETE,   "&Delete"},
    {nullptr,      ID_DEFENDER_CLEAR,    "C&lear Defenders"},
    {"&Battle",    ID_RUN_BATTLE,        "&Run Battle"},
    {nullptr,      ID_ESTIMATE_ODDS,     "Estimate &Odds..."},
    {nullptr,      ID_UPDATE_ARMIES,     "&Update Armies"},
    {nullptr,      SEPARATOR,            nullptr},
    {nullptr,      ID_CLOSE_RESULTS,     "&Close Results"},
    {"&About",     ID_APP_ABOUT,         "&About"},
};

// Marked disabled in the template; the routing enables it while the design form is shown.
const int kInitiallyDisabled[] = {ID_LOAD_REPORT};

}  // namespace

wxMenuBar* CreateMainMenu()
{
    auto* bar = new wxMenuBar;
    wxMenu* menu = nullptr;
    for (const MenuRow& row : kMainMenu) {
        // A titled row also carries the first item of its drop-down, so it goes on to the code
        // below: the first row opens "&File" and then puts "&Open Battle File" into it. The
        // table's first row must have a title, or there would be no menu to add to.
        if (row.dropDown) {
            menu = new wxMenu;
            bar->Append(menu, ToWx(row.dropDown));
        }
        // Tested before the text is used, because a separator row has none.
        if (row.id == SEPARATOR)
            menu->AppendSeparator();
        else
            menu->Append(WxId(row.id), ToWx(row.text));
    }
    // Done after the loop, since the bar finds an item by its id only in menus already appended.
    for (int id : kInitiallyDisabled) bar->Enable(WxId(id), false);
    return bar;
}
