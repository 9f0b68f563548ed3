#include "core/text_out.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

// The pieces of every kind, written across several growths of the room, give the text
// they would give appended to a std::string.
TEST(TextOut, PiecesGiveTheirTextAcrossGrowth) {
    TextOut out;
    std::string expected;
    EXPECT_EQ(out.View(), "") << "new";
    out.Append(std::string_view());
    EXPECT_EQ(out.View(), "") << "an empty piece on an empty text";
    for (int i = 0; i < 300; ++i) {
        out += "Company (";
        out.Append(int64_t{i} * 1000003);
        out += ')';
        out.Append(std::string_view(i % 7 == 0 ? "" : ", behind"));
        expected += "Company (" + std::to_string(int64_t{i} * 1000003) + ")" + (i % 7 == 0 ? "" : ", behind");
    }
    EXPECT_EQ(out.View(), expected);
    EXPECT_EQ(out.Size(), expected.size());
    EXPECT_GT(out.Capacity(), out.Size());
}

// Pieces of every length up to well past the short ones copied inline, each a different
// cut of the letters, so that a piece copied short, long or out of place shows.
TEST(TextOut, PiecesOfEveryLength) {
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    TextOut out;
    std::string expected;
    for (size_t n = 0; n <= 40; ++n) {
        const std::string_view piece = std::string_view(letters).substr(n % 7, n);
        out.Append(piece);
        out += '|';
        expected += std::string(piece) + "|";
    }
    EXPECT_EQ(out.View(), expected);
}

TEST(TextOut, NumbersAsDecimalText) {
    struct Case { int64_t number; const char* text; };
    const Case cases[] = {
        {0, "0"}, {-5, "-5"}, {42, "42"}, {std::numeric_limits<int32_t>::max(), "2147483647"},
        {std::numeric_limits<int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        TextOut out;
        out += 'x';
        out.Append(c.number);
        EXPECT_EQ(out.View(), std::string("x") + c.text) << c.text;
    }
}

// Clear keeps the room; a move takes text and room and leaves an empty text
// that can be written again; Free lets the room go.
TEST(TextOut, ClearMoveAndFree) {
    TextOut out;
    out += "Round 1:\nRound 2:\n";
    const size_t room = out.Capacity();
    out.Clear();
    EXPECT_EQ(out.View(), "");
    EXPECT_EQ(out.Capacity(), room);

    out += "kept";
    TextOut moved(std::move(out));
    EXPECT_EQ(moved.View(), "kept");
    EXPECT_EQ(moved.Capacity(), room);
    EXPECT_EQ(out.Capacity(), 0u);  // NOLINT(bugprone-use-after-move): a moved-from text is empty
    out += "again";
    EXPECT_EQ(out.View(), "again");
    out = std::move(moved);
    EXPECT_EQ(out.View(), "kept");

    out.Free();
    EXPECT_EQ(out.Capacity(), 0u);
    out += "after";
    EXPECT_EQ(out.View(), "after");
}
