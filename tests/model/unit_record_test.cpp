/*
 * Checks that units come through saving and loading, and that damaged files do no harm to them. A
 * record is a run of lines in a fixed order with the items and skills as counted blocks inside; a
 * block of units is a title, a count and that many records. The helpers write a unit to a scratch
 * file, or put lines into one and read them back. kMageRecord serves both as the expected output
 * and as the material from which broken input is cut. The shown name and the type are worked out
 * anew on reading, so they can differ from what the lines say.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "core/text_buffer.h"
#include "model/object.h"
#include "model/unit.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/skill_rows.h"

namespace {

using Lines = std::vector<std::string>;

// The record of a mage with everything a record holds.
void MakeMage(Unit& unit) {
    unit.SetName("Zed the Red");
    unit.SetNumber(1003);
    unit.description = std::make_unique<AString>("in a red hat");
    unit.type = UNIT_MAGE;
    unit.flags = FLAG_BEHIND | FLAG_INVISIBLE;
    unit.SetItem(I_LEADER, 1);
    unit.SetItem(I_STAFF_OF_FIRE, 1);
    unit.skills.SetDays(S_FORCE, 90);
    unit.skills.SetDays(S_FIRE, 30);
    unit.combatSpell = S_FIRE;
}

// Positions matter here, because other tests replace lines by index: 1 is the name, 2 the
// description, 4 the number, 5 the type, 6 the flags, 11 the row of the first item and 25, the
// last, the combat spell. A new field in the record shifts them.
const Lines kMageRecord = {"Unit", "Zed the Red", "in a red hat", "Number", "1003", "1", "33", "Items",
                           "Number of Items", "2", "Item", "0", "1", "Item", "99", "1", "Skills",
                           "Number of Skills", "2", "Skill", "25", "90", "Skill", "28", "30", "28"};

// EXPECT and not ASSERT, since a failing ASSERT returns without a value and cannot stand in a
// function that returns one. Close comes before Lines, so the record is complete when it is read.
Lines RecordOf(const Unit& unit, ScratchFile& file) {
    FieldWriter out;
    EXPECT_TRUE(out.Open(file.path));
    unit.WriteFields(out);
    EXPECT_TRUE(out.Close());
    return file.Lines();
}

// Hands back the result of ReadFields, so that a test can also expect a failed read; a file that
// does not open is recorded as a failure of its own.
bool ReadUnit(Unit& unit, const Lines& lines, ScratchFile& file) {
    file.SetLines(lines);
    FieldReader in;
    EXPECT_TRUE(in.Open(file.path));
    return unit.ReadFields(in);
}

TEST(UnitRecord, WritesEveryFieldInOrderAndReadsBackTheSame) {
    ScratchFile file;
    Unit mage;
    MakeMage(mage);
    EXPECT_EQ(RecordOf(mage, file), kMageRecord);

    Unit back;
    back.SetItem(I_HORSE, 5);  // read in place: what was there goes
    back.skills.SetDays(S_RIDING, 30);
    EXPECT_TRUE(ReadUnit(back, kMageRecord, file));
    // The shown name is not in the record; it is put together from the name and the number.
    EXPECT_STREQ(back.shownName->Text(), "Zed the Red (1003)");
    EXPECT_STREQ(back.description->Text(), "in a red hat");
    EXPECT_EQ(back.type, UNIT_MAGE);
    EXPECT_EQ(back.flags, FLAG_BEHIND | FLAG_INVISIBLE);
    EXPECT_EQ(back.combatSpell, S_FIRE);
    EXPECT_EQ(back.GetItem(I_HORSE), 0);
    EXPECT_EQ(back.skills.GetDays(S_RIDING), 0);
    // Writing the unit just read must give the same lines again, which also covers the items and
    // skills not compared above.
    ScratchFile again("again");
    EXPECT_EQ(RecordOf(back, again), kMageRecord);
}

// The record says nothing about the object and the unit is read in place, so both ends of the link
// must stay: the unit's pointer and the tower's list.
TEST(UnitRecord, ObjectIsLeftAlone) {
    ScratchFile file;
    Object tower(4, false);
    Unit* unit = new Unit;
    unit->MoveTo(&tower);
    EXPECT_TRUE(ReadUnit(*unit, kMageRecord, file));
    EXPECT_EQ(unit->object, &tower);
    EXPECT_EQ(tower.units.First(), unit);
}

// These values change on reading, or come close to one that does, and the read still succeeds. The
// word none in the three spellings tried means no description, but nonesuch is kept. A number
// below 1 is left off the shown name. With item row 62 in place of the leader the type line still
// says mage, yet a unit without men becomes a monster unit, and its spell stays. Spells outside
// rows 0 to 83 become -1.
TEST(UnitRecord, FieldsThatReadBackDifferently) {
    struct Case {
        const char* name;
        int line;          // the value of kMageRecord to replace
        const char* value;
        const char* shownName;
        const char* description;  // nullptr: none
        int type;
        int combatSpell;
    };
    const Case cases[] = {
        {"description none", 2, "none", "Zed the Red (1003)", nullptr, UNIT_MAGE, S_FIRE},
        {"description None", 2, "None", "Zed the Red (1003)", nullptr, UNIT_MAGE, S_FIRE},
        {"description NONE", 2, "NONE", "Zed the Red (1003)", nullptr, UNIT_MAGE, S_FIRE},
        {"description nonesuch", 2, "nonesuch", "Zed the Red (1003)", "nonesuch", UNIT_MAGE, S_FIRE},
        {"number 0", 4, "0", "Zed the Red", "in a red hat", UNIT_MAGE, S_FIRE},
        {"negative number", 4, "-7", "Zed the Red", "in a red hat", UNIT_MAGE, S_FIRE},
        {"no men makes a monster unit", 11, "62", "Zed the Red (1003)", "in a red hat", UNIT_MONSTER, S_FIRE},
        {"spell past the skill table", 25, "84", "Zed the Red (1003)", "in a red hat", UNIT_MAGE, -1},
        {"negative spell", 25, "-5", "Zed the Red (1003)", "in a red hat", UNIT_MAGE, -1},
        {"no spell", 25, "-1", "Zed the Red (1003)", "in a red hat", UNIT_MAGE, -1},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        Lines lines = kMageRecord;
        lines[c.line] = c.value;
        Unit unit;
        EXPECT_TRUE(ReadUnit(unit, lines, file)) << c.name;
        EXPECT_STREQ(unit.shownName->Text(), c.shownName) << c.name;
        if (c.description) {
            EXPECT_STREQ(TextOf(unit.description.get()), c.description) << c.name;
        } else {
            EXPECT_EQ(unit.description, nullptr) << c.name;
        }
        EXPECT_EQ(unit.type, c.type) << c.name;
        EXPECT_EQ(unit.combatSpell, c.combatSpell) << c.name;
    }
}

// An empty name is written as Unit and an empty description as none, the word that reads back as
// no description at all.
TEST(UnitRecord, EmptyTextsAreWrittenSoTheyReadBack) {
    ScratchFile file;
    Unit unit;
    unit.description = std::make_unique<AString>("");
    unit.name = std::make_unique<AString>("");
    const Lines lines = RecordOf(unit, file);
    EXPECT_EQ(lines[1], "Unit");
    EXPECT_EQ(lines[2], "none");
}

TEST(UnitRecord, LongNamesAreCutSoTheRecordReadsBack) {
    // The reader gives back at most MAX_FIELD_LINE characters of a line; the rest of a
    // longer name must not turn into the description and shift the record after it.
    struct Case { const char* name; size_t length; size_t readBack; };
    // The last length is over three times the limit, so a name broken into pieces would push
    // several extra lines into the record.
    const Case cases[] = {
        {"fits exactly", MAX_FIELD_LINE, MAX_FIELD_LINE},
        {"one too long", MAX_FIELD_LINE + 1, MAX_FIELD_LINE},
        {"far too long", 3 * MAX_FIELD_LINE + 7, MAX_FIELD_LINE},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        Unit unit;
        MakeMage(unit);
        const std::string longName(c.length, 'x');
        unit.SetName(longName.c_str());
        // The unit itself keeps the full name; the cut shows up after the trip through the file.
        ASSERT_EQ(static_cast<size_t>(unit.name->Length()), c.length) << c.name;
        Lines lines = RecordOf(unit, file);
        Unit back;
        EXPECT_TRUE(ReadUnit(back, lines, file)) << c.name;
        EXPECT_EQ(std::string(back.name->Text()), longName.substr(0, c.readBack)) << c.name;
        // With the name line put back, the rest must equal the plain mage record, so no line was
        // added or moved.
        lines[1] = kMageRecord[1];
        EXPECT_EQ(lines, kMageRecord) << c.name;
        EXPECT_STREQ(back.description->Text(), "in a red hat") << c.name;
        EXPECT_EQ(back.combatSpell, S_FIRE) << c.name;
    }
}

TEST(UnitRecord, CutOffRecordLeavesAWholeUnit) {
    // Every prefix of the record, down to an empty file: the read fails, nothing crashes,
    // and the unit still has names and lists that the texts can use.
    for (size_t kept = 0; kept < kMageRecord.size(); ++kept) {
        ScratchFile file;
        const Lines lines(kMageRecord.begin(), kMageRecord.begin() + kept);
        Unit unit;
        // The unit starts out full, so values left over from before the read would show up below.
        MakeMage(unit);
        EXPECT_FALSE(ReadUnit(unit, lines, file)) << kept << " lines";
        // ASSERT here, because the lines below go through the name and the texts need both.
        ASSERT_NE(unit.name, nullptr) << kept;
        ASSERT_NE(unit.shownName, nullptr) << kept;
        // The spell is the last line of the record, so it is missing from every prefix, and S_FIRE
        // from the setup must not stay.
        EXPECT_EQ(unit.combatSpell, -1) << kept;
        TextBuffer buffer;
        unit.Describe(buffer);
        EXPECT_GT(buffer.Length(), 0) << kept;
        EXPECT_GT(unit.BattleLine()->Length(), 0) << kept;
        // With fewer than two lines there is no name to read, and the default replaces the old
        // one.
        if (kept < 2) {
            EXPECT_STREQ(unit.name->Text(), "Unit") << kept;
        }
    }
}

// The type at index 5 comes before the items and skills, so the read fails with both lists empty.
// Without men the type then comes out as UNIT_MONSTER.
TEST(UnitRecord, GarbageInANumberFailsTheRead) {
    ScratchFile file;
    Lines lines = kMageRecord;
    lines[5] = "mage";
    Unit unit;
    EXPECT_FALSE(ReadUnit(unit, lines, file));
    EXPECT_EQ(unit.items.Count(), 0);
    EXPECT_EQ(unit.skills.Count(), 0);
    EXPECT_EQ(unit.type, UNIT_MONSTER);
}

TEST(UnitRecord, WriteDescriptionWritesTheWrappedLines) {
    ScratchFile file;
    Unit unit;
    unit.SetName("Guard");
    unit.SetNumber(1001);
    unit.SetFlag(FLAG_BEHIND, true);
    unit.SetItem(I_VIKING, 10);
    unit.SetItem(I_SWORD, 10);
    unit.skills.SetDays(S_COMBAT, 300);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(file.path));
        unit.WriteDescription(out);
        ASSERT_TRUE(out.Close());
    }
    // 300 days for 10 men show as 30 each, level 1. Bytes are compared and not lines, so the CRLF
    // ends, the two-space indent of the wrapped line and the closing blank line count too.
    EXPECT_EQ(file.Bytes(), "* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills:\r\n"
                            "  combat [COMB] 1 (30).\r\n\r\n");
}

// Three units: a viking squad, a pack of wolves and one that holds only silver.
void MakeArmy(UnitList& list) {
    const int kinds[] = {I_VIKING, I_WOLF, I_SILVER};
    int number = 1000;
    for (int kind : kinds) {
        auto* unit = new Unit;
        unit->SetNumber(number++);
        unit->SetItem(kind, 5);
        list.Append(unit);
    }
}

// The shown names carry the numbers, which is what tells these units apart: MakeArmy gives them no
// names of their own.
std::vector<std::string> Names(const UnitList& list) {
    std::vector<std::string> names;
    for (const Unit* u = list.First(); u; u = UnitList::Next(u)) names.push_back(u->shownName->Text());
    return names;
}

// All three units are written, but the one with silver is dropped on reading because it has no
// figures. The read still counts as a success.
TEST(UnitListBlock, RoundTripDropsUnitsWithoutFigures) {
    ScratchFile file;
    UnitList army;
    MakeArmy(army);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(file.path));
        army.WriteFields(out);
        ASSERT_TRUE(out.Close());
    }
    const Lines lines = file.Lines();
    EXPECT_EQ(lines[0], "Number of Units");
    EXPECT_EQ(lines[1], "3");
    FieldReader in;
    ASSERT_TRUE(in.Open(file.path));
    UnitList back;
    EXPECT_TRUE(back.ReadFields(in));
    EXPECT_EQ(Names(back), (std::vector<std::string>{"Unit (1000)", "Unit (1001)"}));
    EXPECT_EQ(back.First()->type, UNIT_NORMAL);
    EXPECT_EQ(UnitList::Next(back.First())->type, UNIT_MONSTER);
}

TEST(UnitListBlock, CutOffBlockKeepsOnlyWholeUnits) {
    ScratchFile full("full");
    UnitList army;
    MakeArmy(army);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(full.path));
        army.WriteFields(out);
        ASSERT_TRUE(out.Close());
    }
    const Lines lines = full.Lines();
    // The 2 stands for the title and the count. A record here has 17 lines, so the whole file has
    // 53.
    const size_t recordLines = (lines.size() - 2) / 3;  // the three records are the same length
    for (size_t kept = 0; kept < lines.size(); ++kept) {
        ScratchFile file;
        file.SetLines(Lines(lines.begin(), lines.begin() + kept));
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path));
        UnitList back;
        EXPECT_FALSE(back.ReadFields(in)) << kept;
        // A record that is cut is dropped whole: 35 lines hold (35 - 2) / 17 = 1 unit, 36 lines
        // hold 2. The third unit has no figures and would not be kept in any case, hence the limit
        // of 2.
        const size_t whole = kept < 2 ? 0 : std::min<size_t>((kept - 2) / recordLines, 2);
        EXPECT_EQ(static_cast<size_t>(back.Count()), whole) << kept << " lines";
        for (const Unit* u = back.First(); u; u = UnitList::Next(u)) EXPECT_EQ(u->FigureCount(), 5) << kept;
    }
}

// A count of 0 or less means no units and is a success; the line after the 0 adds none. A count
// past 32 bits or one that is not a number fails. With a huge count the read must end at the first
// record it cannot get, instead of going on for two billion.
TEST(UnitListBlock, ImpossibleCounts) {
    struct Case { const char* name; Lines lines; int units; bool whole; };
    const Case cases[] = {
        {"count 0", {"Number of Units", "0", "Unit"}, 0, true},
        {"negative count", {"Number of Units", "-2147483648"}, 0, true},
        {"count past 32 bits", {"Number of Units", "99999999999"}, 0, false},
        {"huge count, empty rest", {"Number of Units", "2147483647"}, 0, false},
        {"count not a number", {"Number of Units", "three"}, 0, false},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        file.SetLines(c.lines);
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path)) << c.name;
        UnitList list;
        EXPECT_EQ(list.ReadFields(in), c.whole) << c.name;
        EXPECT_EQ(list.Count(), c.units) << c.name;
    }
}

// Renumber returns the number after the last one given, so numbering can go on from there: 2000
// and three units give 2003, and an empty list hands the 5 back. The shown names change along with
// the numbers.
TEST(UnitListNumbers, RenumberGivesConsecutiveNumbers) {
    UnitList army;
    MakeArmy(army);
    EXPECT_EQ(army.Renumber(2000), 2003);
    EXPECT_EQ(Names(army), (std::vector<std::string>{"Unit (2000)", "Unit (2001)", "Unit (2002)"}));
    UnitList empty;
    EXPECT_EQ(empty.Renumber(5), 5);
}

}  // namespace
