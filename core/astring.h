#pragma once

#include "core/alist.h"

#include <cstdint>
#include <string_view>

#include "core/shared_text.h"

// A single-byte text value. It is also a list element, so that the lines of a
// battle's text can be kept in an AList. The text never holds a zero byte; Text()
// is always zero-terminated and Length() counts its characters.
class AString : public AListElem {
public:
    AString() = default;
    AString(const char* text);  // nullptr gives the empty string
    /// The bytes up to the first zero byte, if any.
    explicit AString(std::string_view bytes);
    /// The decimal text of the number ("-5", "0", "42").
    explicit AString(int32_t number);
    AString(const AString& other) : AListElem(other), text(other.text) {}
    AString(AString&& other) noexcept;
    AString& operator=(const AString& other);
    AString& operator=(AString&& other) noexcept;
    AString& operator=(const char* text);  // nullptr gives the empty string

    /// True when the texts are the same name: letters compare without regard to
    /// case and "_" equals a space ("Wood_Elf" == "wood elf").
    friend bool operator==(const AString& a, const AString& b) { return NamesEqual(a.Text(), b.Text()); }
    friend bool operator==(const AString& a, const char* b) { return NamesEqual(a.Text(), b); }
    friend bool operator==(const char* a, const AString& b) { return NamesEqual(a, b.Text()); }
    friend bool operator!=(const AString& a, const AString& b) { return !(a == b); }
    friend bool operator!=(const AString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const AString& b) { return !(a == b); }

    /// A new string: the first one's characters followed by the second one's.
    friend AString operator+(const AString& a, const AString& b);
    /// Appends the other string's characters to this one.
    AString& operator+=(const AString& other);
    /// Appends the characters of the text (nullptr appends nothing).
    AString& operator+=(const char* text);

    /// The zero-terminated text, valid until this string changes or dies.
    const char* Text() const { return text.c_str(); }
    /// Number of characters, at least 0.
    int32_t Length() const { return static_cast<int32_t>(text.size()); }

    /// A new heap string of only the characters a typed name may hold, or nullptr
    /// when nothing but spaces would remain. The caller owns the result.
    AString* CleanCopy() const;
    /// Cuts this string at a word break so that it keeps at most `width`
    /// characters (width is at least 15); returns the rest as a new heap string
    /// owned by the caller (possibly empty), or nullptr when nothing had to be cut.
    AString* BreakAt(int32_t width);
    /// A new heap copy owned by the caller.
    AString* Duplicate() const;

private:
    /// True when the two texts are equal under the name rule; nullptr counts as empty.
    static bool NamesEqual(const char* a, const char* b);

    SharedText text;  // copies share long texts until one changes
};

/// A new heap copy of the string owned by the caller, or nullptr for nullptr.
AString* DuplicateOf(const AString* s);
/// The string's text, or the empty text for nullptr.
const char* TextOf(const AString* s);
