#pragma once

// Resource numbers of the menu commands, push buttons and views. Menu commands
// and push buttons share one number per command.

enum ResourceId {
    IDR_MAINFRAME = 128,            // menu, icon and title string

    IDD_ABOUTBOX = 100,
    IDD_MAIN_FORM = 102,
    IDD_BATTLE_REPORT = 139,

    IDOK_ABOUT = 1,                 // the about box's "OK"

    ID_FILE_OPEN_BATTLE = 57601,
    ID_FILE_SAVE_BATTLE = 57604,
    ID_LOAD_UNIT = 1065,
    ID_SAVE_UNIT = 1066,
    ID_LOAD_REPORT = 32773,
    ID_UNITS_FROM_REPORT = 32850,   // the window of the report's units
    ID_APP_EXIT = 57665,

    ID_ADD_ATTACKER = 32788,
    ID_ADD_DEFENDER = 32787,
    ID_ATTACKER_BUILDING = 32785,
    ID_DEFENDER_BUILDING = 32784,
    ID_CLEAR_UNIT = 32786,

    ID_ATTACKER_COPY = 32789,
    ID_ATTACKER_MOVE = 32790,
    ID_ATTACKER_DELETE = 32791,
    ID_ATTACKER_CLEAR = 32779,

    ID_DEFENDER_COPY = 32792,
    ID_DEFENDER_MOVE = 32793,
    ID_DEFENDER_DELETE = 32794,
    ID_DEFENDER_CLEAR = 32780,

    ID_RUN_BATTLE = 1028,
    ID_ESTIMATE_ODDS = 32810,       // the odds window (ui/odds_window.h)
    ID_UPDATE_ARMIES = 32775,
    ID_CLOSE_RESULTS = 32774,

    ID_APP_ABOUT = 57664,

    IDC_REPORT_LIST = 1062,
};

// wxWidgets refuses window and menu ids of 0x7fff and above, and most command
// numbers lie there. Every id handed to wx goes through WxId; the numbers below
// 0x7fff pass unchanged, the others move down by 0x7000, where no other number
// of the program (templates 1 to 1066, wx's stock ids 5000 to 5999) lies.
constexpr int kWxIdShift = 0x7000;

/// The wx id of a resource number; -1 (no id) stays -1.
constexpr int WxId(int resourceId)
{
    return resourceId >= 0x7fff ? resourceId - kWxIdShift : resourceId;
}

/// The resource number of a wx id made by WxId.
constexpr int ResourceIdOf(int wxId)
{
    return wxId >= 0x7fff - kWxIdShift ? wxId + kWxIdShift : wxId;
}

static_assert(WxId(57665) < 0x7fff && ResourceIdOf(WxId(57665)) == 57665);
static_assert(WxId(32773) == 4101 && ResourceIdOf(WxId(1066)) == 1066);
