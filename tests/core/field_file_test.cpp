/*
 * Checks that FieldWriter and FieldReader agree on a text format with one value per line, ended by
 * CR LF. Values carry no names or types, so a file must be read in the order in which it was
 * written. The reader skips white space and blank lines before a value, and after its first
 * failure it stays failed; the writer likewise holds on to an error until Close(). The fixture
 * gives a test a scratch file of its own, and the last tests use devices to bring about endless
 * input and a full disk.
 */
#include "core/field_reader.h"
#include "core/field_writer.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

class FieldFile : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at once out of each other's files.
        path = testing::TempDir() + "tbs_field_" + std::to_string(::getpid()) + "_" + info->name() + ".txt";
        std::remove(path.c_str());
    }
    void TearDown() override { std::remove(path.c_str()); }

    void WriteBytes(const std::string& bytes) {
        // Binary mode stops the stream from translating line ends, as the cases depend on exact
        // bytes. Truncating lets a loop reuse the path for one case after another.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string ReadBytes() {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Every string value the file gives, up to the end.
    std::vector<std::string> ReadAllStrings() {
        // The null that ends the loop stands for both end of file and failure; a file that does
        // not open gives an empty list.
        std::vector<std::string> values;
        FieldReader reader;
        if (!reader.Open(path)) return values;
        while (std::unique_ptr<AString> s{reader.ReadString()}) values.push_back(s->Text());
        return values;
    }

    std::string path;
};

}  // namespace

TEST_F(FieldFile, WritesCrLfLinesAndReadsThemBack) {
    FieldWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteInt(5);
    writer.WriteInt(-12);
    writer.WriteString(AString("Dummy"));
    writer.WriteText("Number of Items");
    EXPECT_TRUE(writer.Good());
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(ReadBytes(), "5\r\n-12\r\nDummy\r\nNumber of Items\r\n");

    FieldReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.ReadInt(), 5);
    EXPECT_EQ(reader.ReadInt(), -12);
    std::unique_ptr<AString> s(reader.ReadString());
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->Text(), "Dummy");
    s.reset(reader.ReadString());
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->Text(), "Number of Items");
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(reader.ReadString(), nullptr);
    EXPECT_TRUE(reader.Failed());
}

// A description or a battle's text goes out as one value of several lines; the
// file keeps CR LF line ends throughout.
TEST_F(FieldFile, MultiLineTextKeepsCrLfLineEnds) {
    FieldWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteText("first\n  second\n");
    writer.WriteText(nullptr);
    writer.WriteText("last");
    ASSERT_TRUE(writer.Close());
    // The text's own last line end is followed by the one that closes the value, which makes one
    // blank line, and the null text makes the second. Reading skips both and drops the indent, so
    // the two texts come back as three values.
    EXPECT_EQ(ReadBytes(), "first\r\n  second\r\n\r\n\r\nlast\r\n");
    EXPECT_EQ(ReadAllStrings(), (std::vector<std::string>{"first", "second", "last"}));
}

TEST_F(FieldFile, OpeningAnExistingFileForWritingEmptiesIt) {
    WriteBytes("old content that is longer\r\n");
    FieldWriter writer;
    ASSERT_TRUE(writer.Open(path));
    writer.WriteInt(1);
    ASSERT_TRUE(writer.Close());
    EXPECT_EQ(ReadBytes(), "1\r\n");
}

TEST_F(FieldFile, StringValuesFromEveryShapeOfLine) {
    // The bytes are a std::string so that they can hold zeros. The case with zero bytes passes its
    // length, as construction from the literal alone would stop at the first zero; 9 also takes in
    // the literal's closing zero, so that file ends in one as well.
    struct Case { const char* label; std::string bytes; std::vector<std::string> values; };
    // A value holds at most 1022 characters and a longer line goes on as the next value: 1022 x
    // followed by yz reads as two values, and 2044 characters as two full ones with no empty
    // third.
    const std::string long1022(1022, 'x');
    const Case cases[] = {
        {"empty line in the middle is skipped", "a\r\n\r\nb\r\n", {"a", "b"}},
        {"leading white space dropped", "  \t lead\r\n", {"lead"}},
        {"trailing spaces kept", "trail  \r\n", {"trail  "}},
        {"LF alone ends a line", "a\nb\n", {"a", "b"}},
        {"no final line end", "a\r\nlast", {"a", "last"}},
        {"CR at the very end", "a\r\nlast\r", {"a", "last"}},
        {"CR inside a line kept", "a\rb\r\n", {"a\rb"}},
        {"zero bytes between values skipped", std::string("a\r\n\0\0b\r\n", 9), {"a", "b"}},
        {"only blank lines", "\r\n\r\n  \r\n\n", {}},
        {"empty file", "", {}},
        {"line of 1022 characters", long1022 + "\r\nnext\r\n", {long1022, "next"}},
        {"line of 1021 characters", long1022.substr(1) + "\r\n", {long1022.substr(1)}},
        {"line over 1022 characters", long1022 + "yz\r\n", {long1022, "yz"}},
        {"line of two limits", long1022 + long1022 + "\r\n", {long1022, long1022}},
    };
    for (const Case& c : cases) {
        WriteBytes(c.bytes);
        EXPECT_EQ(ReadAllStrings(), c.values) << c.label;
    }
}

// The reader takes the file in chunks of FIELD_READ_CHUNK bytes: a value, its CR LF or a
// number cut by the end of a chunk reads as if the file were one piece.
TEST_F(FieldFile, ValuesAcrossTheReadersChunksReadAsOnePiece) {
    struct Case { const char* label; std::string tail; size_t before; std::vector<std::string> values; };
    // The filler line ends `before` bytes ahead of the chunk's end, so the tail starts there.
    const Case cases[] = {
        {"value cut in the middle", "abcdef\r\nnext\r\n", 3, {"abcdef", "next"}},
        {"CR and LF in two chunks", "abc\r\nnext\r\n", 4, {"abc", "next"}},
        {"lone CR before the cut kept", "ab\rcd\r\n", 3, {"ab\rcd"}},
        {"value ending the chunk", "abc\r\n", 5, {"abc"}},
        {"number cut in the middle", "12345\r\n", 2, {"12345"}},
    };
    for (const Case& c : cases) {
        // The 2 is for the CR LF after the filler. With before = 3 the first chunk has room for
        // abc, and def falls into the second; with 4 the chunk ends between CR and LF.
        const size_t fillerLength = FIELD_READ_CHUNK - c.before - 2;
        std::string bytes;
        for (size_t left = fillerLength; left > 0;) {
            // Filler lines of at most 500 characters stay below the limit for one value. A bare LF
            // between them counts towards the filler length, hence the extra 1, while the last
            // line's CR LF was set aside above.
            const size_t line = std::min<size_t>(left, 500);
            bytes += std::string(line, 'f') + (left > line ? "\n" : "\r\n");
            left -= line + (left > line ? 1 : 0);
        }
        ASSERT_EQ(bytes.size(), FIELD_READ_CHUNK - c.before) << c.label;
        WriteBytes(bytes + c.tail);
        std::vector<std::string> values = ReadAllStrings();
        ASSERT_FALSE(values.empty()) << c.label;
        values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(c.values.size()));
        EXPECT_EQ(values, c.values) << c.label;
    }
    // And as a number.
    WriteBytes(std::string(FIELD_READ_CHUNK - 2, '\n') + "-12345\r\n");
    FieldReader reader;
    ASSERT_TRUE(reader.Open(path));
    // The line feeds fill all but 2 bytes of the first chunk, so -1 ends it and 2345 opens the
    // next.
    EXPECT_EQ(reader.ReadInt(), -12345);
    EXPECT_FALSE(reader.Failed());
}

TEST_F(FieldFile, IntegerValues) {
    struct Case { const char* label; std::string bytes; int32_t value; bool failed; };
    // A number out of range gives 0 and a failure and is not clamped. As 0 is also a proper value,
    // Failed() tells the two apart. White space of exactly MAX_WHITE_SPACE_RUN bytes is still
    // accepted and one more is not, and MAX_FIELD_LINE + 1 zeros fail although their value would
    // be 0.
    const Case cases[] = {
        {"plain", "42\r\n", 42, false},
        {"negative", "-7\r\n", -7, false},
        {"plus sign", "+3\r\n", 3, false},
        {"after blank lines", "\r\n\r\n  \t 12\r\n", 12, false},
        {"no final line end", "9", 9, false},
        {"largest", "2147483647\r\n", 2147483647, false},
        {"smallest", "-2147483648\r\n", -2147483647 - 1, false},
        {"digits then text", "12abc\r\n", 12, false},
        {"just over the largest", "2147483648\r\n", 0, true},
        {"just under the smallest", "-2147483649\r\n", 0, true},
        {"far too many digits", "99999999999999999999999\r\n", 0, true},
        {"a word", "Dummy\r\n", 0, true},
        {"a sign alone", "-\r\n", 0, true},
        {"empty file", "", 0, true},
        {"only blank lines", "\r\n\r\n", 0, true},
        {"leading zeros", "007\r\n", 7, false},
        {"a line of zeros longer than a line", std::string(MAX_FIELD_LINE + 1, '0') + "\r\n", 0, true},
        {"white space longer than any file has", std::string(MAX_WHITE_SPACE_RUN + 1, '\n') + "5\r\n", 0, true},
        {"white space just short of that", std::string(MAX_WHITE_SPACE_RUN, '\n') + "5\r\n", 5, false},
    };
    for (const Case& c : cases) {
        WriteBytes(c.bytes);
        FieldReader reader;
        ASSERT_TRUE(reader.Open(path)) << c.label;
        EXPECT_EQ(reader.ReadInt(), c.value) << c.label;
        EXPECT_EQ(reader.Failed(), c.failed) << c.label;
        EXPECT_EQ(reader.Good(), !c.failed) << c.label;
    }
}

// A number is read up to its last digit; the rest of its line comes next.
TEST_F(FieldFile, RestOfANumbersLineIsTheNextValue) {
    WriteBytes("12abc\r\n7 \r\nname\r\n");
    FieldReader reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.ReadInt(), 12);
    std::unique_ptr<AString> s(reader.ReadString());
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->Text(), "abc");
    EXPECT_EQ(reader.ReadInt(), 7);
    // The space and CR LF after 7 are skipped as leading white space, so the next value is name
    // and not an empty one.
    s.reset(reader.ReadString());
    ASSERT_NE(s, nullptr);
    EXPECT_STREQ(s->Text(), "name");
}

// A count from a damaged file must not keep a loader busy: once a value is
// missing every later read fails at once, however many are asked for.
TEST_F(FieldFile, AfterAFailureEveryReadFailsAtOnce) {
    struct Case { const char* label; std::string bytes; };
    const Case cases[] = {
        {"word where a number is due", "3\r\nDummy\r\n5\r\nname\r\n"},
        {"end of file", "3\r\n"},
    };
    for (const Case& c : cases) {
        WriteBytes(c.bytes);
        FieldReader reader;
        ASSERT_TRUE(reader.Open(path)) << c.label;
        EXPECT_EQ(reader.ReadInt(), 3) << c.label;
        // The word or the end of file fails this read. In the first case the 5 and the name
        // further on must stay unread, as a reader that went on would hand out values in the wrong
        // places.
        EXPECT_EQ(reader.ReadInt(), 0) << c.label;
        EXPECT_TRUE(reader.Failed()) << c.label;
        for (int i = 0; i < 100000; ++i) {
            ASSERT_EQ(reader.ReadInt(), 0) << c.label;
            ASSERT_EQ(reader.ReadString(), nullptr) << c.label;
        }
        EXPECT_TRUE(reader.Failed()) << c.label;
    }
}

TEST_F(FieldFile, OpeningFailuresAreReportedQuietly) {
    FieldReader reader;
    EXPECT_FALSE(reader.Open(path)) << "no such file";
    EXPECT_EQ(ReadBytes(), "");
    EXPECT_FALSE(std::ifstream(path).good()) << "the reader never creates a file";
    EXPECT_FALSE(reader.Open(static_cast<const char*>(nullptr)));
    EXPECT_EQ(reader.ReadString(), nullptr) << "reading an unopened file";
    EXPECT_EQ(reader.ReadInt(), 0);

    FieldWriter writer;
    EXPECT_FALSE(writer.Open(testing::TempDir() + "no_such_dir/tbs.dat"));
    EXPECT_FALSE(writer.Good());
    writer.WriteInt(1);  // ignored, not a crash
    EXPECT_FALSE(writer.Close()) << "closing an unopened writer reports no save";
}

// A save goes to a scratch file and is renamed over the old one only when
// Close() says every byte arrived; a full disk must not look like success.
// A device that never ends gives zero bytes for ever: the reader must give up.
TEST(FieldReaderDevice, EndlessZeroBytesReadAsTheEnd) {
    FieldReader reader;
    if (!reader.Open("/dev/zero")) GTEST_SKIP() << "no /dev/zero here";
    // Zero bytes before a value are skipped, so without a limit on the skipping this read would
    // not return.
    EXPECT_EQ(reader.ReadInt(), 0);
    EXPECT_TRUE(reader.Failed());
    // A second reader is needed, because the first has failed and would give null whatever the
    // bytes were.
    FieldReader strings;
    ASSERT_TRUE(strings.Open("/dev/zero"));
    EXPECT_EQ(strings.ReadString(), nullptr);
    EXPECT_TRUE(strings.Failed());
}

TEST(FieldWriterSave, FullDiskMakesCloseFail) {
    FieldWriter writer;
    if (!writer.Open("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // Each line is 42 bytes with its CR LF, some 420,000 in all, so a write can fail well before
    // Close(). The failure has to be remembered and still be reported there.
    for (int i = 0; i < 10000; ++i) writer.WriteText("a line that fills the buffer of the file");
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.Good());
}

TEST(FieldWriterSave, AttachedStreamIsLeftOpenAndAFailureKeepsItsReason) {
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    FieldWriter writer;
    ASSERT_TRUE(writer.Attach(stream));
    writer.WriteInt(7);
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(writer.ErrorNumber(), 0);
    EXPECT_EQ(std::fputs("more", stream), 1);  // still open: Close only flushed it
    std::fclose(stream);

    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full) GTEST_SKIP() << "no /dev/full here";
    ASSERT_TRUE(writer.Attach(full));
    for (int i = 0; i < 10000; ++i) writer.WriteText("a line that fills the buffer of the stream");
    EXPECT_FALSE(writer.Close());
    // The reason must outlast the writes that follow the first failure and Close() itself, so that
    // a caller can still ask for it.
    EXPECT_EQ(writer.ErrorNumber(), ENOSPC);
    std::fclose(full);
}
