#include "tests/setup/mage_duel.h"
#include "tests/setup/setup_support.h"

#include <cstring>
#include <string>
#include <vector>

// Battle and unit files come from outside: a damaged one never crashes the program,
// never hangs it, and never costs the user the set-up already held.

namespace {

class DamagedFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The document holds the example; the file read into it is another set-up.
        MakeDocument(doc, dir);
        BuildMageDuel(doc);
        before = SetUpBytes(doc, dir);

        CMainDoc other;
        MakeDocument(other, dir);
        BuildMageDuel(other);
        other.AttackerUnits()->First()->SetName("Ignis");
        other.DefenderObjects()->First()->SetName("Bastion");
        FormFields fields;
        other.GetSettings(fields);
        fields.terrain = 2;
        other.PutSettings(fields);
        good = SetUpBytes(other, dir);
        lines = SplitLines(good);
        path = dir.File("damaged.btl");
    }

    static std::vector<std::string> SplitLines(const std::string& bytes) {
        std::vector<std::string> split;
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", at);
            split.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        return split;
    }

    static std::string JoinLines(const std::vector<std::string>& some) {
        std::string bytes;
        for (const std::string& line : some) bytes += line + "\r\n";
        return bytes;
    }

    /// Opens the bytes as a battle file; true when they were read.
    bool Open(const std::string& content) {
        messages.Reset();
        WriteBytes(path, content);
        return doc.OpenBattleFile(path);
    }

    /// Checks that the open failed with one "Load Error" and the set-up is as before.
    void ExpectRefused(bool read, const std::string& label) {
        EXPECT_FALSE(read) << label;
        ASSERT_EQ(messages.texts.size(), 1u) << label;
        EXPECT_EQ(messages.titles[0], "Load Error") << label;
        EXPECT_TRUE(messages.texts[0].starts_with("Damaged Battle File:\r\n" + path + "\r\n")) << label;
        EXPECT_EQ(SetUpBytes(doc, dir), before) << label;
        EXPECT_TRUE(doc.IsModified()) << label;
    }

    CapturedMessages messages;
    ScratchDir dir;
    CMainDoc doc;
    std::string before;
    std::string good;
    std::vector<std::string> lines;
    std::string path;
};

/// Whether the line holds a number, as counts, rows and flags are written.
bool IsNumber(const std::string& line) {
    if (line.empty()) return false;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(line[i])) || (i == 0 && line[i] == '-'))) return false;
    return true;
}

}  // namespace

TEST_F(DamagedFileTest, CutAtEveryLineIsRefusedAndKeepsTheSetUp) {
    // Cut after the header and after every later line but the last two: the building
    // name may be missing, everything before it may not.
    for (std::size_t keep = 1; keep + 1 < lines.size(); ++keep) {
        const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<long>(keep));
        ExpectRefused(Open(JoinLines(head)), "cut after line " + std::to_string(keep));
        // The same cut in the middle of the next line, without its line end.
        ExpectRefused(Open(JoinLines(head) + lines[keep].substr(0, lines[keep].size() / 2)),
                      "cut inside line " + std::to_string(keep + 1));
    }
}

TEST_F(DamagedFileTest, CutBeforeTheBuildingNameStillReadsTheSetUp) {
    ASSERT_EQ(lines.back(), "Keep");
    const std::vector<std::string> head(lines.begin(), lines.end() - 1);
    EXPECT_TRUE(Open(JoinLines(head)));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(std::string(doc.AttackerUnits()->First()->name->Text()), "Ignis");
    EXPECT_EQ(doc.Settings().buildingName, "Keep");  // the document's name stays
}

TEST_F(DamagedFileTest, GarbageWhereAnyNumberBelongsIsRefused) {
    int numbers = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (!IsNumber(lines[i])) continue;
        ++numbers;
        for (const char* garbage : {"x", "twelve", "", "99999999999"}) {
            std::vector<std::string> damaged = lines;
            damaged[i] = garbage;
            // An empty line is skipped and takes the next value's place: the file then
            // ends early, or some later number finds a text.
            ExpectRefused(Open(JoinLines(damaged)),
                          "line " + std::to_string(i + 1) + " '" + lines[i] + "' as '" + garbage + "'");
        }
    }
    EXPECT_GT(numbers, 50);
}

TEST_F(DamagedFileTest, HugeCountsEndAtTheEndOfTheFile) {
    // Every count of a block, made as large as a number may be or larger than the file
    // can hold: the reader runs out of values at once and the load is refused.
    int counts = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (!lines[i].starts_with("Number of")) continue;
        ++counts;
        for (const char* huge : {"2147483647", "100000"}) {
            std::vector<std::string> damaged = lines;
            damaged[i + 1] = huge;
            ExpectRefused(Open(JoinLines(damaged)), lines[i] + " at line " + std::to_string(i + 2) + " = " + huge);
        }
    }
    EXPECT_GT(counts, 10);
}

TEST_F(DamagedFileTest, NegativeCountsAndRowsOutsideTheTablesNeverCrash) {
    // Values that are numbers but make no sense: each file either loads or is refused,
    // and whatever was loaded can be listed, described, fought and saved.
    struct Case {
        const char* name;
        const char* from;
        const char* to;
    };
    const Case cases[] = {
        {"negative unit count", "Number of Units\r\n2\r\n", "Number of Units\r\n-5\r\n"},
        {"negative object count", "Number of Objects\r\n1\r\n", "Number of Objects\r\n-1\r\n"},
        {"negative item count", "Number of Items\r\n3\r\n", "Number of Items\r\n-3\r\n"},
        {"item row past the table", "Item\r\n0\r\n1\r\n", "Item\r\n5000\r\n1\r\n"},
        {"negative item row", "Item\r\n0\r\n1\r\n", "Item\r\n-7\r\n1\r\n"},
        {"skill row past the table", "Skill\r\n25\r\n", "Skill\r\n900\r\n"},
        {"combat spell past the table", "\r\n28\r\nUnit\r\n", "\r\n2000000\r\nUnit\r\n"},
        {"unit type unknown", "Number\r\n1000\r\n1\r\n", "Number\r\n1000\r\n77\r\n"},
        {"object type past the table", "Object\r\n200\r\n4\r\n", "Object\r\n200\r\n4000\r\n"},
        {"negative object type", "Object\r\n200\r\n4\r\n", "Object\r\n200\r\n-4\r\n"},
        {"huge item amount", "Item\r\n3\r\n20\r\n", "Item\r\n3\r\n2147483647\r\n"},
    };
    for (const Case& c : cases) {
        std::string damaged = good;
        const std::size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        damaged.replace(at, std::string(c.from).size(), c.to);
        const bool read = Open(damaged);
        if (!read) {
            EXPECT_EQ(SetUpBytes(doc, dir), before) << c.name;
            continue;
        }
        for (UnitList* side : {doc.AttackerUnits(), doc.DefenderUnits()})
            for (Unit* u = side->First(); u; u = UnitList::Next(u)) {
                TextBuffer text;
                u->Describe(text);
            }
        for (ObjectList* side : {doc.AttackerObjects(), doc.DefenderObjects()})
            for (Object* o = side->First(); o; o = ObjectList::Next(o)) {
                TextBuffer text;
                o->Describe(text);
            }
        doc.NumberAttackers();
        doc.NumberDefenders();
        doc.SetResultsPath(dir.File("battle.txt"));
        doc.RunBattle();
        SetUpBytes(doc, dir);
        // Back to the example for the next case.
        WriteBytes(path, before);
        ASSERT_TRUE(doc.OpenBattleFile(path)) << c.name;
    }
}

// A unit of 2147483647 men read from a file is listed and saved, but a side that large is
// refused: the battle would otherwise build one soldier for every man.
TEST_F(DamagedFileTest, HugeArmyIsNotFoughtSoldierBySoldier) {
    std::string damaged = good;
    const std::string lancers = "Item\r\n3\r\n20\r\n";
    damaged.replace(damaged.find(lancers), lancers.size(), "Item\r\n3\r\n2147483647\r\n");
    ASSERT_TRUE(Open(damaged));
    doc.SetResultsPath(dir.File("battle.txt"));
    const std::string opened = SetUpBytes(doc, dir);
    const RandomState random = ProgramRandom();
    EXPECT_FALSE(doc.RunBattle());
    EXPECT_EQ(std::memcmp(&random, &ProgramRandom(), sizeof random), 0) << "no draw is made";
    EXPECT_FALSE(doc.HasResults());
    EXPECT_FALSE(doc.HasSurvivors());
    EXPECT_EQ(SetUpBytes(doc, dir), opened) << "both armies are as they were";
}

TEST_F(DamagedFileTest, DamagedUnitFileKeepsTheDesignUnit) {
    const std::string unitPath = dir.File("design.unt");
    ASSERT_TRUE(doc.SaveUnitFile(unitPath));
    const std::vector<std::string> unitLines = SplitLines(ReadBytes(unitPath));
    for (std::size_t keep = 1; keep < unitLines.size(); ++keep) {
        messages.Reset();
        const std::vector<std::string> head(unitLines.begin(), unitLines.begin() + static_cast<long>(keep));
        WriteBytes(unitPath, JoinLines(head));
        EXPECT_FALSE(doc.LoadUnitFile(unitPath)) << keep;
        ASSERT_EQ(messages.texts.size(), 1u) << keep;
        EXPECT_TRUE(messages.texts[0].starts_with("Damaged Unit File:\r\n" + unitPath + "\r\n")) << keep;
        EXPECT_EQ(SetUpBytes(doc, dir), before) << keep;
    }
}
