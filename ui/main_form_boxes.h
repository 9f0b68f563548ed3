#pragma once

#include <wx/choice.h>

#include <cstdint>

// Entries of the form's drop-down lists carry a table row as their datum; the boxes
// sort by text, so the datum, not the position, tells which row an entry is.

/// Adds an entry with its row.
inline void AppendRow(wxChoice* box, const wxString& text, int row)
{
    box->Append(text, reinterpret_cast<void*>(static_cast<intptr_t>(row)));
}

/// The row of the entry at index, or -1 when there is no such entry.
inline int RowAt(const wxChoice* box, int index)
{
    if (index < 0 || index >= static_cast<int>(box->GetCount()) || !box->HasClientUntypedData())
        return -1;
    return static_cast<int>(reinterpret_cast<intptr_t>(box->GetClientData(index)));
}

/// The row of the chosen entry, or -1 when nothing is chosen.
inline int ChosenRow(const wxChoice* box)
{
    return RowAt(box, box->GetSelection());
}

/// Chooses the entry of the row; when there is none, the first entry (in sorted order),
/// or nothing in an empty box.
inline void ChooseRowOrFirst(wxChoice* box, int row)
{
    const int count = static_cast<int>(box->GetCount());
    for (int i = 0; i < count; ++i) {
        if (RowAt(box, i) == row) {
            box->SetSelection(i);
            return;
        }
    }
    box->SetSelection(count > 0 ? 0 : wxNOT_FOUND);
}
