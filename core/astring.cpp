#include "core/astring.h"

#include <string>


AString::AString(const char* t) : text(std::string_view(t ? t : "")) {}

AString::AString(std::string_view bytes) : text(bytes.substr(0, bytes.find('\0'))) {}

AString::AString(int32_t number) : text(std::string_view(std::to_string(number))) {}


AString::AString(AString&& other) noexcept : AListElem(other), text(std::move(other.text)) {}

AString& AString::operator=(const AString& other) {
    text = other.text;
    return *this;
}

AString& AString::operator=(AString&& other) noexcept {
    if (this != &other) {
        text = std::move(other.text);
    }
    return *this;
}

AString& AString::operator=(const char* t) {
    text.Assign(t ? t : "");
    return *this;
}

AString operator+(const AString& a, const AString& b) {
    AString joined(a);
    joined += b;
    return joined;
}

AString& AString::operator+=(const AString& other) {
    text.Append(other.text.View());
    return *this;
}

AString& AString::operator+=(const char* t) {
    if (t) text.Append(std::string_view(t));
    return *this;
}

// Names compare letters without regard to case and read "_" as a space, so a
// name typed as "Wood_Elf" finds the race "wood elf". Only A-Z fold: bytes from
// 128 up are compared as they are.
bool AString::NamesEqual(const char* a, const char* b) {
    auto fold = [](unsigned char c) -> unsigned char {
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        if (c == '_') c = ' ';
        return c;
    };
    if (!a) a = "";
    if (!b) b = "";
    for (; *a && *b; ++a, ++b)
        if (fold(static_cast<unsigned char>(*a)) != fold(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

// A typed name may hold letters, digits, the space and the signs below; the
// double quote, the parentheses and "|" are reserved by the report formats.
static bool PermittedInName(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    if (c == ' ' || c == 33) return true;
    if (c >= 35 && c <= 39) return true;
    if (c >= 42 && c <= 47) return true;
    if (c >= 58 && c <= 64) return true;
    if (c >= 91 && c <= 96) return true;
    return c == 123 || c == 125 || c == 126;
}

AString* AString::CleanCopy() const {
    std::string kept;
    bool anythingButSpaces = false;
    for (unsigned char c : text.View()) {
        if (!PermittedInName(c)) continue;
        kept += static_cast<char>(c);
        if (c != ' ') anythingButSpaces = true;
    }
    if (!anythingButSpaces) return nullptr;
    return new AString(std::string_view(kept));
}

AString* AString::BreakAt(int32_t width) {
    if (width < 0) width = 0;
    if (Length() <= width) return nullptr;
    // Prefer a word break among the last 15 columns; the space itself is dropped.
    const int32_t lowest = width >= 14 ? width - 14 : 0;
    for (int32_t p = width; p >= lowest; --p) {
        if (text[static_cast<size_t>(p)] == ' ') {
            AString* rest = new AString(text.View().substr(static_cast<size_t>(p) + 1));
            text.Truncate(static_cast<size_t>(p));
            return rest;
        }
    }
    // A word longer than that is cut at the width.
    AString* rest = new AString(text.View().substr(static_cast<size_t>(width)));
    text.Truncate(static_cast<size_t>(width));
    return rest;
}

AString* AString::Duplicate() const { return new AString(*this); }

AString* DuplicateOf(const AString* s) { return s ? s->Duplicate() : nullptr; }

const char* TextOf(const AString* s) { return s ? s->Text() : ""; }
