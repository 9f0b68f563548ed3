#pragma once

#include <vector>

class ADynListElem;
class wxListBox;
struct ListLine;

/// Adds a multi-line text to a list box, one entry per line. A CR or an LF each end a
/// line; an empty line gives an empty entry without data. A line that holds more than
/// white space carries the owner (a unit or a building, or nullptr) as its client data.
void AddTextLines(wxListBox& list, const char* text, ADynListElem* owner);

/// Adds lines made by the set-up's list-line helpers, each carrying its owner.
void AddListLines(wxListBox& list, const std::vector<ListLine>& lines);

/// The unit or building an entry of a list filled by AddTextLines carries, or nullptr
/// (no entry there, a blank line, or a line added without owner).
ADynListElem* EntryOwner(const wxListBox& list, int entry);
