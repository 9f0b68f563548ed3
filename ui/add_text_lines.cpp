#include "ui/add_text_lines.h"

#include "core/alist.h"
#include "ui/wx_text.h"

#include <wx/listbox.h>

#include <cctype>
#include <string>

namespace {

bool HasVisibleCharacter(const std::string& line)
{
    for (unsigned char c : line)
        if (!std::isspace(c))
            return true;
    return false;
}

void AddLine(wxListBox& list, const std::string& line, ADynListElem* owner)
{
    void* data = owner && HasVisibleCharacter(line) ? owner : nullptr;
    list.Append(ToWx(line), data);
}

}  // namespace

void AddTextLines(wxListBox& list, const char* text, ADynListElem* owner)
{
    if (!text)
        return;
    std::string line;
    for (const char* p = text; *p; ++p) {
        if (*p == '\r' || *p == '\n') {
            // A line end right after another (or at the very start) stands for a blank line.
            AddLine(list, line, line.empty() ? nullptr : owner);
            line.clear();
        } else {
            line.push_back(*p);
        }
    }
    if (!line.empty())
        AddLine(list, line, owner);
}

ADynListElem* EntryOwner(const wxListBox& list, int entry)
{
    if (entry < 0 || entry >= static_cast<int>(list.GetCount()) || !list.HasClientUntypedData())
        return nullptr;
    return static_cast<ADynListElem*>(list.GetClientData(entry));
}
