#pragma once

#include "ui/dialog_layout.h"

#include <span>

// Control numbers of the design form (template 102). The push buttons carry the numbers
// of their menu commands (ui/resource_ids.h).
enum MainFormControl {
    IDC_ITEMS = 1007,
    IDC_ADD_ITEM = 1008,
    IDC_AMOUNT = 1013,
    IDC_AMOUNT_SPIN = 1012,
    IDC_REMOVE_ITEM = 1009,
    IDC_SKILLS = 1005,
    IDC_STUDY = 1002,
    IDC_MONTHS = 1006,
    IDC_FORGET = 1003,
    IDC_COMBAT_SPELL = 1011,
    IDC_BEHIND = 1036,
    IDC_UNIT_NAME = 1030,
    IDC_DESCRIPTION = 1022,

    IDC_SHOW_COMBAT = 1050,
    IDC_SHOW_NORMAL = 1051,
    IDC_SHOW_COMBAT_MAGIC = 1058,
    IDC_SHOW_MAGIC = 1052,
    IDC_SHOW_CAN_STUDY = 1056,

    IDC_SHOW_MEN = 1046,
    IDC_SHOW_MONSTERS = 1047,
    IDC_SHOW_WEAPONS = 1053,
    IDC_SHOW_ARMOUR = 1054,
    IDC_SHOW_MOUNTS = 1055,
    IDC_SHOW_BATTLE_ITEMS = 1048,
    IDC_SHOW_OTHER_ITEMS = 1049,

    IDC_TERRAIN = 1014,
    IDC_BUILDING = 1016,
    IDC_RUNES = 1042,
    IDC_BUILDING_NAME = 1043,
    IDC_ATTACKER_LIST = 1023,
    IDC_DEFENDER_LIST = 1026,
};

// The form measures 500 x 311 dialog units.
constexpr int MAIN_FORM_WIDTH = 500;
constexpr int MAIN_FORM_HEIGHT = 311;

// The amount box's arrows: the platform's default range runs from 100 down to 0, so the
// up arrow counts down.
constexpr int AMOUNT_SPIN_LOWEST = 100;
constexpr int AMOUNT_SPIN_HIGHEST = 0;

// What a screen reader calls the amount box and its arrows, which have no label.
constexpr const char* AMOUNT_NAME = "Amount";
constexpr const char* AMOUNT_ARROWS_NAME = "Amount up and down";

/// The controls of template 102 in tab order (the amount box's arrows are made apart).
std::span<const ControlRow> MainFormTemplate();
