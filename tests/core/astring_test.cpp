/*
 * Checks AString as a value type: comparison, number text, copying, cleaning and breaking at a
 * width. Equality treats A-Z as a-z and an underscore as a space, while other bytes must match
 * exactly. Copies may share storage inside, so several tests change one string and confirm that
 * its copies keep their text. Duplicates, cleaned copies and broken-off rests are new strings that
 * the caller must delete, or null when there is none.
 */
#include "core/astring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(AString, NameComparison) {
    struct Case { const char* label; const char* a; const char* b; bool equal; };
    const Case cases[] = {
        {"case and underscore", "Wood_Elf", "wood elf", true},
        {"underscore against space", "Hill_Dwarf", "hill dwarf", true},
        {"both underscores", "a_b", "A_B", true},
        {"different word", "hill dwarf", "hill dwarves", false},
        {"prefix", "wood elf", "wood", false},
        {"trailing space", "wood elf", "wood elf ", false},
        {"two empty", "", "", true},
        {"empty against text", "", "a", false},
        {"digits and signs unchanged", "Unit-1!", "unit-1!", true},
        {"sign is not a letter", "[", "{", false},  // '[' is 'Z' + 1: only A-Z fold
        {"high bytes compared as they are", "\xc4", "\xe4", false},
    };
    // Each pair is tried in both orders and with plain text on either side, so the overloads
    // cannot drift apart in how they fold characters.
    for (const Case& c : cases) {
        const AString a(c.a), b(c.b);
        EXPECT_EQ(a == b, c.equal) << c.label;
        EXPECT_EQ(b == a, c.equal) << c.label << " (reversed)";
        EXPECT_EQ(a == c.b, c.equal) << c.label << " (with text)";
        EXPECT_EQ(c.a == b, c.equal) << c.label << " (text first)";
        EXPECT_EQ(a != b, !c.equal) << c.label;
        EXPECT_EQ(a != c.b, !c.equal) << c.label;
    }
    EXPECT_TRUE(AString() == static_cast<const char*>(nullptr));
}

TEST(AString, IntegerText) {
    struct Case { int32_t value; const char* text; };
    // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int,
    // and the minus sign is applied only after the literal has its type.
    const Case cases[] = {
        {0, "0"}, {-5, "-5"}, {42, "42"}, {1000, "1000"},
        {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        const AString s(c.value);
        EXPECT_STREQ(s.Text(), c.text) << c.value;
        EXPECT_EQ(s.Length(), static_cast<int32_t>(std::char_traits<char>::length(c.text))) << c.value;
    }
}

TEST(AString, ValuesAreIndependent) {
    AString a("abc");
    AString b(a);
    AString c;
    c = a;
    a += AString("d");
    EXPECT_STREQ(a.Text(), "abcd");
    EXPECT_STREQ(b.Text(), "abc");
    EXPECT_STREQ(c.Text(), "abc");
    c = "xy";
    EXPECT_STREQ(c.Text(), "xy");
    EXPECT_EQ(c.Length(), 2);
    c = static_cast<const char*>(nullptr);
    EXPECT_STREQ(c.Text(), "");
    EXPECT_EQ(c.Length(), 0);
    const AString joined = b + AString(" ") + "x" + AString(7);
    EXPECT_STREQ(joined.Text(), "abc x7");
    EXPECT_STREQ(b.Text(), "abc") << "concatenation leaves its operands";
    AString self("s");
    // Source and target are one object here, so an append that grows the buffer must not go on
    // reading from the old one.
    self += self;
    EXPECT_STREQ(self.Text(), "ss");
    EXPECT_STREQ(AString().Text(), "");
    EXPECT_STREQ(AString(std::string_view("ab\0cd", 5)).Text(), "ab") << "text stops at a zero byte";
}

// Long texts are shared by copies until one changes; every change of one copy, by any
// operation, must leave the others as they were, for texts below, at and above the
// length held in place (15) and for a text appended to itself.
TEST(AString, CopiesOfLongTextsStayIndependent) {
    // These are 5, 15, 16 and 45 characters long: the second just fits in place and the third is
    // one too long for it.
    const std::string lengths[] = {"short", std::string(15, 'x'), std::string(16, 'y'), std::string(40, 'z') + " tail"};
    struct Change {
        const char* what;
        void (*apply)(AString&);
    };
    const Change changes[] = {
        {"append", [](AString& s) { s += AString("!"); }},
        {"append itself", [](AString& s) { s += s; }},
        {"assign text", [](AString& s) { s = "other"; }},
        {"assign a long copy", [](AString& s) { s = AString(std::string_view(std::string(30, 'q'))); }},
        {"break", [](AString& s) { delete s.BreakAt(15); }},
        {"move away", [](AString& s) { AString taken(std::move(s)); }},
        {"assign a copy of itself, then append", [](AString& s) {
             // While same lives, a long text is shared between it and s, so the append must first
             // give s storage of its own.
             const AString same(s);
             s = same;
             s += AString("!");
         }},
    };
    for (const std::string& text : lengths) {
        for (const Change& change : changes) {
            SCOPED_TRACE(text + " / " + change.what);
            const AString original{std::string_view(text)};
            AString copy(original);
            AString assigned;
            assigned = copy;
            AString expected{std::string_view(text)};
            change.apply(expected);  // the same change made to a string that shares nothing
            change.apply(copy);
            EXPECT_EQ(std::string(original.Text()), text);
            EXPECT_EQ(std::string(assigned.Text()), text);
            EXPECT_EQ(original.Length(), static_cast<int32_t>(text.size()));
            EXPECT_EQ(std::string(copy.Text()), std::string(expected.Text()));
            EXPECT_EQ(copy.Length(), expected.Length());
        }
    }
    // Many appends to one long text keep every character.
    AString built;
    std::string reference;
    for (int i = 0; i < 500; ++i) {
        // The numbers 0 to 499 add up to 1390 characters, so the text soon leaves the in-place
        // storage and has to keep growing outside it.
        built += AString(i);
        reference += std::to_string(i);
    }
    EXPECT_EQ(std::string(built.Text()), reference);
}

TEST(AString, DuplicatesBelongToTheCaller) {
    const AString a("name");
    std::unique_ptr<AString> d(a.Duplicate());
    ASSERT_NE(d, nullptr);
    EXPECT_NE(d.get(), &a);
    EXPECT_STREQ(d->Text(), "name");
    std::unique_ptr<AString> e(DuplicateOf(&a));
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->Text(), "name");
    // The free functions accept null, which a member call could not: no string gives no duplicate
    // and an empty text.
    EXPECT_EQ(DuplicateOf(nullptr), nullptr);
    EXPECT_STREQ(TextOf(&a), "name");
    EXPECT_STREQ(TextOf(nullptr), "");
}

TEST(AString, CleanCopyKeepsOnlyPermittedCharacters) {
    struct Case { const char* label; const char* in; const char* out; };  // out nullptr: none
    // Of the printable signs the double quote, both parentheses and the bar are dropped. A result
    // of nothing but spaces counts as none: the quote between two spaces leaves two spaces and
    // gives null. One input is split into several literals because a hex escape would otherwise
    // take in the following c or d as a digit.
    const Case cases[] = {
        {"parentheses and bar", "Bob (the|Great)", "Bob theGreat"},
        {"three spaces", "   ", nullptr},
        {"only parentheses", "()", nullptr},
        {"empty", "", nullptr},
        {"spaces around a dropped quote", " \" ", nullptr},
        {"kept signs", "!#$%&'*+,-./:;<=>?@[\\]^_`{}~", "!#$%&'*+,-./:;<=>?@[\\]^_`{}~"},
        {"letters and digits", "AZaz09", "AZaz09"},
        {"control, tab, DEL and high bytes", "a\tb\x1f" "c\x7f" "d\x80\xff", "abcd"},
        {"leading space kept", " x", " x"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<AString> clean(AString(c.in).CleanCopy());
        if (!c.out) {
            EXPECT_EQ(clean, nullptr) << c.label;
        } else {
            ASSERT_NE(clean, nullptr) << c.label;
            EXPECT_STREQ(clean->Text(), c.out) << c.label;
        }
    }
    // Every byte value once: exactly the 62 letters and digits, the space and 28 signs pass.
    std::string all;
    // Starts at 1 because the text is passed as a C string and a zero byte would end it.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    std::unique_ptr<AString> clean(AString(all.c_str()).CleanCopy());
    ASSERT_NE(clean, nullptr);
    EXPECT_EQ(clean->Length(), 62 + 1 + 28);
}

TEST(AString, BreakAtWordBreaksAndLongWords) {
    struct Case {
        const char* label;
        std::string text;
        int32_t width;
        bool cut;            // false: none returned, string unchanged
        std::string kept;
        std::string rest;
    };
    const std::string a70(70, 'a');
    const std::string a100(100, 'a');
    // The break looks for a space from the column equal to the width down to 14 columns before it,
    // 70 to 56 for a width of 70. A space found there is dropped, so text with spaces at 60, 62
    // and 64 keeps 64 characters and returns what follows. With none there the text is cut at the
    // width and loses nothing: a space at 55 is passed over, leaving 55 + 1 + 14 characters and a
    // rest of 30. For width 15 the lowest column is 1, so a space in column 0 is not found.
    const Case cases[] = {
        {"exactly the width", a70, 70, false, a70, ""},
        {"space at the width", a70 + " ", 70, true, a70, ""},
        {"no space in the last 15 columns", a100, 70, true, a70, std::string(30, 'a')},
        {"space just before them", std::string(55, 'a') + " " + std::string(44, 'b'), 70, true,
         std::string(55, 'a') + " " + std::string(14, 'b'), std::string(30, 'b')},
        {"space at the lowest column", std::string(56, 'a') + " " + std::string(43, 'b'), 70, true,
         std::string(56, 'a'), std::string(43, 'b')},
        {"rightmost space wins", std::string(60, 'a') + " b c " + std::string(30, 'd'), 70, true,
         std::string(60, 'a') + " b c", std::string(30, 'd')},
        {"narrowest width", std::string(10, 'a') + " " + std::string(10, 'b'), 15, true,
         std::string(10, 'a'), std::string(10, 'b')},
        {"column 0 is beyond the search", std::string(" ").append(20, 'b'), 15, true,
         std::string(" ").append(14, 'b'), std::string(6, 'b')},
        {"empty", "", 70, false, "", ""},
    };
    for (const Case& c : cases) {
        AString s(c.text.c_str());
        std::unique_ptr<AString> rest(s.BreakAt(c.width));
        EXPECT_STREQ(s.Text(), c.kept.c_str()) << c.label;
        EXPECT_LE(s.Length(), c.width) << c.label;
        // Null means that no cut was made. A 71-character text whose last character is a space is
        // cut, and its rest is an empty string, not null.
        if (!c.cut) {
            EXPECT_EQ(rest, nullptr) << c.label;
        } else {
            ASSERT_NE(rest, nullptr) << c.label;
            EXPECT_STREQ(rest->Text(), c.rest.c_str()) << c.label;
        }
    }
}

TEST(AString, EmptyViewsWithoutAPointerMakeAndAddNothing) {
    // A default std::string_view holds no pointer; copying from it must not be attempted.
    AString empty{std::string_view()};
    EXPECT_STREQ(empty.Text(), "");
    AString text("abc");
    text += AString(std::string_view());
    EXPECT_STREQ(text.Text(), "abc");
}
