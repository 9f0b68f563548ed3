/*
 * Saves one design unit to a file, loads it back and checks which files are refused with which
 * message. Every test starts from a document filled by BuildMageDuel(). Equality is judged on
 * text: DesignText() for the design unit, SetUpBytes() for the whole set-up. Messages land in a
 * captured list, so the tests can count and read them.
 */
#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

namespace {

class UnitFileTest : public testing::Test {
protected:
    void SetUp() override {
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
    }
    std::string DesignText() {
        TextBuffer text;
        doc.DesignUnit()->Describe(text);
        return text.Text();
    }

    // Members are built in this order and destroyed in reverse, so the message capture and the
    // directory outlive the document that uses them.
    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
};

}  // namespace

TEST_F(UnitFileTest, SavesAndLoadsTheDesignUnitOnly) {
    const std::string path = dir.File("scouts.unt");
    ASSERT_TRUE(doc.SaveUnitFile(path));
    const std::string bytes = ReadBytes(path);
    EXPECT_TRUE(bytes.starts_with("TBS Unit v1.1\r\nUnit\r\nScouts\r\nnone\r\n"));
    EXPECT_TRUE(bytes.ends_with("Skill\r\n16\r\n150\r\n-1\r\n"));
    const std::string design = DesignText();

    // With the unit cleared and the attackers purged, a matching design can come only from the
    // file, and attackers that reappeared would show that the load touched more.
    doc.DesignUnit()->Clear();
    doc.AttackerUnits()->Purge();
    ASSERT_TRUE(doc.LoadUnitFile(path));
    EXPECT_EQ(DesignText(), design);
    EXPECT_EQ(doc.AttackerUnits()->Count(), 0);  // nothing but the design unit changes
    EXPECT_TRUE(doc.AutosaveArmed());            // the design unit changed: it is kept at the end
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(UnitFileTest, BattleFileServesAsAUnitFile) {
    const std::string path = dir.File("duel.btl");
    ASSERT_TRUE(doc.WriteBattleFile(path));
    const std::string design = DesignText();
    doc.DesignUnit()->Clear();
    ASSERT_TRUE(doc.LoadUnitFile(path));
    EXPECT_EQ(DesignText(), design);
}

TEST_F(UnitFileTest, UnitFileIsNoBattleFileAndOtherFilesNoUnitFiles) {
    const std::string unitPath = dir.File("scouts.unt");
    ASSERT_TRUE(doc.SaveUnitFile(unitPath));
    const std::string before = SetUpBytes(doc, dir);
    EXPECT_FALSE(doc.OpenBattleFile(unitPath));
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0], "Incorrect Battle File Format:\r\n" + unitPath);

    struct Case {
        const char* firstLine;
        const char* message;
    };
    // The "%" stands for the file's path, filled in below.
    const Case cases[] = {
        {"TBS Unit v1.0", "Incorrect Unit File Format:\r\n%"},
        {"VERSION,2.31", "Incorrect Unit File Format:\r\n%\r\nThis appears to be an TesMap battle file."},
    };
    const std::string other = dir.File("other.unt");
    for (const Case& c : cases) {
        // The refused battle file has already left one message, and the count below must cover
        // this case alone.
        messages.Reset();
        WriteBytes(other, std::string(c.firstLine) + "\r\nUnit\r\nX\r\n");
        EXPECT_FALSE(doc.LoadUnitFile(other)) << c.firstLine;
        std::string expected = c.message;
        expected.replace(expected.find('%'), 1, other);
        ASSERT_EQ(messages.texts.size(), 1u) << c.firstLine;
        EXPECT_EQ(messages.titles[0], "Load Error");
        EXPECT_EQ(messages.texts[0], expected);
    }
    EXPECT_EQ(SetUpBytes(doc, dir), before);
}
