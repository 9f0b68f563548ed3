#pragma once

#include <wx/string.h>

#include <string>

/// The program's single-byte text as a wx string: UTF-8 when it is valid UTF-8,
/// else each byte as its Latin-1 character, so no text is ever shown empty.
inline wxString ToWx(const char* text)
{
    if (!text) return {};
    wxString utf8 = wxString::FromUTF8(text);
    if (utf8.empty() && *text) return wxString(text, wxConvISO8859_1);
    return utf8;
}

/// The same for a std::string.
inline wxString ToWx(const std::string& text)
{
    return ToWx(text.c_str());
}
