#pragma once

// Driving the design form as the user does: choosing entries, clicking check boxes,
// typing into boxes and selecting army list lines, each through the control's own event.

#include "ui_harness.h"

#include <string>
#include <vector>

class CMainForm;

namespace ui_test {

/// The design form, which must be the view shown.
CMainForm& Form();

/// The entries of a drop-down list, in the order shown.
std::vector<std::string> ChoiceEntries(int resourceId);
/// The chosen entry's text, empty when nothing is chosen.
std::string Chosen(int resourceId);
/// Chooses the entry with exactly that text (it must be offered), as a click would.
void Choose(int resourceId, const std::string& text);

/// Whether the check box is ticked.
bool Checked(int resourceId);
/// Clicks the check box: its tick flips and it tells the form.
void Click(int resourceId);

/// The text of an edit box.
std::string Text(int resourceId);
/// Replaces an edit box's text as typing does, with one change event.
void Type(int resourceId, const std::string& text);

/// Selects the entry of a list box (-1: none) and tells the form.
void SelectEntry(int resourceId, int entry);
/// The index of the first entry that begins with the text, -1 when there is none.
int EntryStartingWith(int resourceId, const std::string& start);

/// Chooses the item, types the amount and presses "Add".
void AddItem(const std::string& item, int amount);
/// Chooses the skill and the months and presses "Study".
void StudySkill(const std::string& skill, const std::string& months);
/// The design unit's description as the form shows it, its lines joined by line feeds.
std::string Description();

}  // namespace ui_test
