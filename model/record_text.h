#pragma once

#include <string_view>

#include "core/astring.h"
#include "core/field_reader.h"

/// The text of a name or description as a unit or object record holds it: the fallback for
/// none or the empty text, else at most the first MAX_FIELD_LINE characters.
///
/// The reader skips an empty line, and gives back a longer line as several values; either
/// would shift every later value of the file by one, so such a text could not be read back.
inline AString RecordText(const AString* text, const char* fallback) {
    if (!text || text->Length() == 0) return AString(fallback);
    return AString(std::string_view(text->Text()).substr(0, MAX_FIELD_LINE));
}
