#include "core/text_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

std::string Rep(int n, char c) { return std::string(static_cast<size_t>(n), c); }

// A run of distinct letters, so that a wrong cut shows in the text.
std::string Letters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('a' + i % 26);
    return s;
}

}  // namespace

TEST(TextBuffer, NewBufferIsEmpty) {
    TextBuffer buffer;
    EXPECT_STREQ(buffer.Text(), "");
    EXPECT_EQ(buffer.Length(), 0);
    EXPECT_EQ(buffer.Indentation(), 0);
    EXPECT_EQ(buffer.Capacity(), TEXT_BUFFER_STEP);
}

TEST(TextBuffer, WrapsAtColumn70WithItsIndentation) {
    struct Case { const char* label; int indent; std::string paragraph; std::string text; };
    const std::string l70 = Letters(70), l150 = Letters(150);
    const Case cases[] = {
        {"short", 0, "The battle begins.", "The battle begins.\n"},
        {"empty paragraph", 0, "", "\n"},
        {"70 without spaces", 0, l70, l70 + "\n"},
        {"70 without spaces, indented", 1, l70, "  " + l70.substr(0, 68) + "\n    " + l70.substr(68) + "\n"},
        {"150 without spaces", 0, l150,
         l150.substr(0, 70) + "\n  " + l150.substr(70, 68) + "\n  " + l150.substr(138) + "\n"},
        {"space at column 70", 0, l70 + " ", l70 + "\n  \n"},
        {"word break", 0, Rep(60, 'a') + " " + Rep(20, 'b'), Rep(60, 'a') + "\n  " + Rep(20, 'b') + "\n"},
        {"word break, indented twice", 2, Rep(60, 'a') + " " + Rep(20, 'b'),
         "    " + Rep(60, 'a') + "\n      " + Rep(20, 'b') + "\n"},
    };
    for (const Case& c : cases) {
        TextBuffer buffer;
        for (int i = 0; i < c.indent; ++i) buffer.Indent();
        buffer.WriteWrapped(AString(c.paragraph.c_str()));
        EXPECT_EQ(buffer.Text(), c.text) << c.label;
        EXPECT_EQ(buffer.Length(), static_cast<int32_t>(c.text.size())) << c.label;
    }
}

TEST(TextBuffer, IndentAndOutdentFrameNestedParagraphs) {
    TextBuffer buffer;
    buffer.Outdent();
    EXPECT_EQ(buffer.Indentation(), 0) << "never below 0";
    buffer.WriteWrapped(AString("Attackers:"));
    buffer.Indent();
    buffer.WriteWrapped(AString("Unit (1)"));
    buffer.Outdent();
    buffer.WriteWrapped(AString("Defenders:"));
    EXPECT_STREQ(buffer.Text(), "Attackers:\n  Unit (1)\nDefenders:\n");
}

// Growth keeps the text as if the storage had been large enough from the start,
// and follows the step rule: 4 full lines of 71 bytes need 284 + 10 > 256.
TEST(TextBuffer, GrowsByAtLeastOneStep) {
    TextBuffer buffer;
    std::string expected;
    const std::string line = Letters(70);
    for (int i = 0; i < 3; ++i) {
        buffer.WriteWrapped(AString(line.c_str()));
        expected += line + "\n";
    }
    EXPECT_EQ(buffer.Capacity(), 256);
    buffer.WriteWrapped(AString(line.c_str()));
    expected += line + "\n";
    EXPECT_EQ(buffer.Capacity(), 512);
    const std::string longParagraph = Letters(1000);
    buffer.WriteWrapped(AString(longParagraph.c_str()));
    expected += longParagraph.substr(0, 70) + "\n";
    for (size_t at = 70; at < longParagraph.size(); at += 68) expected += "  " + longParagraph.substr(at, 68) + "\n";
    EXPECT_EQ(buffer.Text(), expected);
    EXPECT_GE(buffer.Capacity(), buffer.Length() + 1);
}

// Room reserved ahead is used without growing again and changes no byte of the text;
// a reservation of nothing or of less than there is room for leaves the buffer as it is.
TEST(TextBuffer, ReservedRoomIsUsedWithoutGrowing) {
    TextBuffer plain;
    TextBuffer reserved;
    reserved.Reserve(-5);
    reserved.Reserve(100);
    EXPECT_EQ(reserved.Capacity(), TEXT_BUFFER_STEP);
    reserved.Reserve(2000);
    const int32_t capacity = reserved.Capacity();
    for (int i = 0; i < 20; ++i) {
        plain.WriteWrapped(std::string_view(Letters(60 + i)));
        reserved.WriteWrapped(std::string_view(Letters(60 + i)));
    }
    EXPECT_EQ(reserved.Capacity(), capacity);
    EXPECT_STREQ(reserved.Text(), plain.Text());
}

// Lines that fit the width, written as they stand with their LFs, give the bytes that
// wrapping each of them gives, and the text stays zero-terminated behind them.
TEST(TextBuffer, WriteLinesGivesWhatWrappingShortLinesGives) {
    const std::string lines[] = {"Round 1:", "", Letters(70), "a\nb", "Guard (12) loses 3."};
    TextBuffer wrapped;
    TextBuffer copied;
    std::string run;
    for (const std::string& line : lines) {
        wrapped.WriteWrapped(std::string_view(line));
        run += line + "\n";
    }
    copied.WriteLines("");
    copied.WriteLines(run);
    EXPECT_STREQ(copied.Text(), wrapped.Text());
    EXPECT_EQ(copied.Length(), wrapped.Length());
}

// Far deeper than any report goes, a long word must still end up written and
// the paragraph must end.
TEST(TextBuffer, DeepIndentationStillEnds) {
    TextBuffer buffer;
    for (int i = 0; i < 40; ++i) buffer.Indent();
    const std::string word = Letters(200);
    buffer.WriteWrapped(AString(word.c_str()));
    std::string letters;
    for (const char* p = buffer.Text(); *p; ++p)
        if (*p != ' ' && *p != '\n') letters += *p;
    EXPECT_EQ(letters, word);
    EXPECT_EQ(buffer.Indentation(), 40);
}

TEST(TextBuffer, OnePassWrapGivesTheLinesOfBreakingLineByLine) {
    // The wrap as the game states it: build each line from the indentation and the
    // remainder, split it with BreakAt, go on with what is left. The buffer must give
    // the same bytes for words of every length, runs of spaces and every depth.
    auto byBreakAt = [](const std::string& paragraph, int levels) {
        levels = std::min(levels, 27);
        std::string text;
        AString line = AString(std::string(static_cast<size_t>(levels) * 2, ' ')) + AString(paragraph);
        std::unique_ptr<AString> rest(line.BreakAt(WRAP_WIDTH));
        text += std::string(line.Text()) + "\n";
        const AString continuation(std::string(static_cast<size_t>(levels + 1) * 2, ' '));
        while (rest) {
            line = continuation + *rest;
            rest.reset(line.BreakAt(WRAP_WIDTH));
            text += std::string(line.Text()) + "\n";
        }
        return text;
    };
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int round = 0; round < 400; ++round) {
        std::string paragraph;
        const uint32_t words = next(40);
        for (uint32_t w = 0; w < words; ++w) {
            paragraph += std::string(next(4) == 0 ? 1 + next(3) : 1, ' ');
            paragraph += std::string(1 + next(round % 3 == 0 ? 90 : 12), static_cast<char>('a' + next(26)));
        }
        if (paragraph.empty() || paragraph[0] == ' ') paragraph.insert(0, "x");
        const int levels = static_cast<int>(next(32));
        TextBuffer buffer;
        for (int i = 0; i < levels; ++i) buffer.Indent();
        buffer.WriteWrapped(AString(paragraph));
        EXPECT_EQ(buffer.Text(), byBreakAt(paragraph, levels)) << "round " << round << ", " << levels << " levels";
    }
}
