/*
 * Fixed texts for the file dialogs: each row joins save or open mode, title, filter list and
 * extension.
 */
#pragma once

#include "ui/path_chooser.h"

// The program's file dialogs.
inline constexpr const char* kBattleFilters =
    "Battle Files (*.btl)|*.btl|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*";
// Pairs of shown text and pattern, split by bars; the first pattern, *.unt, agrees with the
// extension in both unit rows below.
inline constexpr const char* kUnitFilters =
    "Unit Files (*.unt)|*.unt|Text Files (*.txt)|*.txt|Data Files (*.dat)|*.dat|All Files (*.*)|*.*";
inline constexpr const char* kReportFilters = "Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

//                                               save   title                     filters         ext
inline constexpr FileDialogSpec kOpenBattleDialog{false, "Load Battle File",       kBattleFilters, "btl"};
// Shares its filter list with the open dialog, so a change to kBattleFilters reaches both.
inline constexpr FileDialogSpec kSaveBattleDialog{true,  "Save Battle File",       kBattleFilters, "btl"};
inline constexpr FileDialogSpec kLoadUnitDialog  {false, "Load Unit",              kUnitFilters,   "unt"};
inline constexpr FileDialogSpec kSaveUnitDialog  {true,  "Save Unit File",         kUnitFilters,   "unt"};
inline constexpr FileDialogSpec kLoadReportDialog{false, "Load Units From Report", kReportFilters, "txt"};
