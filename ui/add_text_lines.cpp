/*
 * Fills list boxes and stores each line's owner as untyped client data, which the list never
 * deletes, so an entry leads back to its owner.
 */
#include "ui/add_text_lines.h"

#include "core/alist.h"
#include "setup/list_lines.h"
#include "ui/wx_text.h"

#include <wx/listbox.h>


void AddTextLines(wxListBox& list, const char* text, ADynListElem* owner)
{
    std::vector<ListLine> lines;
    AppendTextLines(lines, text, owner);
    AddListLines(list, lines);
}

void AddListLines(wxListBox& list, const std::vector<ListLine>& lines)
{
    for (const ListLine& line : lines)
        list.Append(ToWx(line.text), static_cast<void*>(line.owner));
}

ADynListElem* EntryOwner(const wxListBox& list, int entry)
{
    // Also covers wxNOT_FOUND (-1), the index of no selection.
    if (entry < 0 || entry >= static_cast<int>(list.GetCount()) || !list.HasClientUntypedData())
        return nullptr;
    return static_cast<ADynListElem*>(list.GetClientData(entry));
}
