/*
 * Checks buildings and ships, their units and the lists and regions that hold them: construction,
 * naming, the report line, moving and numbering units, and the saved record. Helpers reduce an
 * object to its report text or its units' shown names for comparison. Records are handled as lists
 * of lines, so a test can change one value by its index or cut the record after any line. The
 * cut-off tests do this at every length and expect a failed read that still leaves only complete
 * objects and units behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_reader.h"
#include "core/field_writer.h"
#include "core/text_buffer.h"
#include "model/object.h"
#include "model_test_support.h"
#include "rules/item_rows.h"
#include "rules/object_rows.h"
#include "rules/object_types.h"

namespace {

using Lines = std::vector<std::string>;

// Returns a std::string so that the text is copied out before the buffer holding it is destroyed.
std::string Described(const Object& object) {
    TextBuffer buffer;
    object.Describe(buffer);
    return buffer.Text();
}

std::vector<std::string> Names(const UnitList& list) {
    std::vector<std::string> names;
    for (const Unit* u = list.First(); u; u = UnitList::Next(u)) names.push_back(u->shownName->Text());
    return names;
}

// The unit belongs to no object yet, so the caller has to move it into one or delete it. An amount
// of 0 leaves it without items. No number is set, which is why these units show a bare name such
// as "Guard" until they are renumbered.
Unit* NewUnit(const char* name, int itemType, int amount) {
    auto* unit = new Unit;
    unit->SetName(name);
    if (amount != 0) unit->SetItem(itemType, amount);
    return unit;
}

TEST(ObjectConstruction, DefaultIsTheDummy) {
    Object dummy;
    EXPECT_EQ(dummy.elemType, ELEM_OBJECT);
    EXPECT_STREQ(dummy.name->Text(), "Dummy");
    EXPECT_STREQ(dummy.shownName->Text(), "Dummy");
    EXPECT_EQ(dummy.type, O_NONE);
    EXPECT_EQ(dummy.innerLocation, -1);
    // Having no description is a null pointer, not an empty text.
    EXPECT_EQ(dummy.description, nullptr);
    EXPECT_EQ(dummy.number + dummy.needs + dummy.runes, 0);
    EXPECT_EQ(Described(dummy), "");
}

TEST(ObjectConstruction, TypeNamesAndRunes) {
    struct Case { const char* name; int type; bool runes; int expectedType; const char* objectName; int level; };
    // The flag only asks for runes; the type decides the level, 3 for a tower or citadel and 5 for
    // a magical fortress, and types that cannot bear them stay at 0. A row outside the table is
    // turned into O_NONE and gets the dummy's name.
    const Case cases[] = {
        {"tower with runes", O_TOWER, true, O_TOWER, "Tower", 3},
        {"citadel with runes", O_CITADEL, true, O_CITADEL, "Citadel", 3},
        {"magical fortress with runes", O_MAGICAL_FORTRESS, true, O_MAGICAL_FORTRESS, "Magical Fortress", 5},
        {"galleon cannot bear runes", O_GALLEON, true, O_GALLEON, "Galleon", 0},
        {"shaft cannot bear runes", O_SHAFT, true, O_SHAFT, "Shaft", 0},
        {"tower without runes", O_TOWER, false, O_TOWER, "Tower", 0},
        {"row past the table is no building", OBJECT_COUNT, true, O_NONE, "Dummy", 0},
        {"negative row is no building", -1, true, O_NONE, "Dummy", 0},
    };
    for (const Case& c : cases) {
        Object object(c.type, c.runes);
        EXPECT_EQ(object.type, c.expectedType) << c.name;
        EXPECT_STREQ(object.name->Text(), c.objectName) << c.name;
        EXPECT_STREQ(object.shownName->Text(), c.objectName) << c.name;
        EXPECT_EQ(object.runes, c.level) << c.name;
        EXPECT_EQ(object.elemType, ELEM_OBJECT) << c.name;
    }
}

TEST(ObjectNames, OnlyBuildingsWithoutMonstersTakeANewName) {
    struct Case { const char* name; int type; const char* newName; const char* shown; };
    // Cleaning drops the quotes from the first name and leaves nothing of "()|", so that tower
    // keeps the name it had, just as it does for a null pointer. Lairs, shafts and O_NONE refuse
    // even a good name.
    const Case cases[] = {
        {"tower takes the cleaned name", O_TOWER, "The \"Keep\"", "The Keep [7]"},
        {"tower keeps its name for nothing usable", O_TOWER, "()|", "Tower [7]"},
        {"tower keeps its name for none", O_TOWER, nullptr, "Tower [7]"},
        {"lair keeps its name", O_LAIR, "Home", "Lair [7]"},
        {"second lair keeps its name", O_LAIR_ILLYRTHID, "Home", "Lair [7]"},
        {"shaft keeps its name", O_SHAFT, "Pit", "Shaft [7]"},
        {"none keeps its name", O_NONE, "Somewhere", "None [7]"},
        {"ship takes the name", O_LONGBOAT, "Swift", "Swift [7]"},
    };
    for (const Case& c : cases) {
        Object object(c.type, false);
        // The number is set before the name, so SetName has to build the shown name anew with the
        // number still behind it.
        object.SetNumber(7);
        object.SetName(c.newName);
        EXPECT_STREQ(object.shownName->Text(), c.shown) << c.name;
    }
    Object tower(O_TOWER, false);
    // Number 0 means unnumbered and adds no brackets to the shown name.
    tower.SetNumber(0);
    EXPECT_STREQ(tower.shownName->Text(), "Tower");
}

TEST(ObjectText, ReportLines) {
    struct Case { const char* name; int type; bool runes; const char* newName; int number; int needs; int inner;
                  const char* description; const char* line; };
    // The parts come in a fixed order: needs, inner location, runes, then the description after a
    // semicolon, with "closed to player units" last. An inner location of 0 counts as present and
    // -1 as none. In the "everything" case the text up to "location," fills exactly 70 columns, so
    // the rest wraps to a second line indented by two spaces.
    const Case cases[] = {
        {"keep", O_TOWER, true, "Keep", 200, 0, -1, nullptr, "+ Keep [200] : Tower, engraved with Runes of Warding.\n"},
        {"unfinished fort", O_FORT, false, nullptr, 0, 25, -1, nullptr, "+ Fort : Fort, needs 25.\n"},
        {"everything", O_MAGICAL_FORTRESS, true, "Aerie", 101, 3, 0, "high above",
         "+ Aerie [101] : Magical Fortress, needs 3, contains an inner location,\n"
         "  engraved with Runes of Warding; high above.\n"},
        {"lair closed after its description", O_LAIR, false, nullptr, 5, 0, -1, "a damp hole",
         "+ Lair [5] : Lair; a damp hole, closed to player units.\n"},
        {"lair closed", O_CRYPT, false, nullptr, 0, 0, -1, nullptr, "+ Crypt : Crypt, closed to player units.\n"},
        {"none writes nothing", O_NONE, false, nullptr, 9, 4, 0, "ignored", ""},
    };
    for (const Case& c : cases) {
        Object object(c.type, c.runes);
        object.SetName(c.newName);
        object.SetNumber(c.number);
        object.needs = c.needs;
        object.innerLocation = c.inner;
        if (c.description) object.description = std::make_unique<AString>(c.description);
        EXPECT_EQ(Described(object), c.line) << c.name;
    }
    Object broken(O_TOWER, false);
    // Assigning the field goes past the constructor's check of the row, so Describe has to check
    // the type itself.
    broken.type = 99;  // a type the table does not have writes nothing
    EXPECT_EQ(Described(broken), "");
}

TEST(ObjectUnits, MoveToLeavesOneListAndJoinsAnother) {
    Object a(O_TOWER, false), b(O_FORT, false);
    Unit* first = NewUnit("First", I_VIKING, 1);
    Unit* second = NewUnit("Second", I_VIKING, 1);
    // MoveTo keeps two things in step, the unit's object pointer and the list the unit stands in,
    // so each move below is checked from both sides.
    first->MoveTo(&a);
    second->MoveTo(&a);
    EXPECT_EQ(first->object, &a);
    EXPECT_EQ(Names(a.units), (std::vector<std::string>{"First", "Second"}));

    first->MoveTo(&b);
    EXPECT_EQ(first->object, &b);
    EXPECT_EQ(Names(a.units), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(Names(b.units), (std::vector<std::string>{"First"}));

    second->MoveTo(&a);  // into the object it is in: it goes to the tail of the same list
    EXPECT_EQ(a.units.Count(), 1);

    first->MoveTo(nullptr);  // out of every object: the caller owns it now
    EXPECT_EQ(first->object, nullptr);
    EXPECT_EQ(b.units.Count(), 0);
    // No object's list holds the unit any more, so the test has to delete it.
    delete first;
}

TEST(ObjectUnits, NumberingAndPurging) {
    ObjectList buildings;
    auto* tower = new Object(O_TOWER, false);
    auto* fort = new Object(O_FORT, false);
    buildings.Append(tower);
    buildings.Append(fort);
    for (const char* name : {"A", "B"}) NewUnit(name, I_VIKING, 1)->MoveTo(tower);
    for (const char* name : {"C", "D", "E"}) NewUnit(name, I_VIKING, 1)->MoveTo(fort);

    // Numbers run on from one object to the next in list order, and the result is the next free
    // number: five units from 1000 take 1000 to 1004 and give 1005. Renumber does the same for the
    // objects themselves, with two from 100 giving 102.
    EXPECT_EQ(buildings.RenumberUnits(1000), 1005);
    EXPECT_EQ(Names(tower->units), (std::vector<std::string>{"A (1000)", "B (1001)"}));
    EXPECT_EQ(Names(fort->units), (std::vector<std::string>{"C (1002)", "D (1003)", "E (1004)"}));
    EXPECT_EQ(buildings.Renumber(100), 102);
    EXPECT_STREQ(tower->shownName->Text(), "Tower [100]");
    EXPECT_STREQ(fort->shownName->Text(), "Fort [101]");

    // Purging empties the objects but leaves them in the list.
    buildings.PurgeUnits();
    EXPECT_EQ(tower->units.Count() + fort->units.Count(), 0);
    EXPECT_EQ(buildings.Count(), 2);
    ObjectList empty;
    // With nothing to number, the start value comes back as it was.
    EXPECT_EQ(empty.RenumberUnits(7), 7);
    EXPECT_EQ(empty.Renumber(7), 7);
}

// A Keep [200] with runes and a description of "none", holding two vikings and a unit
// that holds only silver.
const Lines kKeepRecord = {
    "Object", "200", "4", "0", "Keep", "none", "-1", "3", "Number of Units in Object", "2",
    "Unit", "Guard", "none", "Number", "1000", "0", "0", "Items", "Number of Items", "1", "Item", "1", "2",
    "Skills", "Number of Skills", "0", "-1",
    "Unit", "Purse", "none", "Number", "1001", "0", "0", "Items", "Number of Items", "1", "Item", "17", "9",
    "Skills", "Number of Skills", "0", "-1"};

// The caller passes the file in, so it decides on the tag and how long the file lives. Opening is
// checked with EXPECT because ASSERT cannot be used in a function that returns a value. The result
// is false when the record cannot be read in full.
bool ReadObject(Object& object, const Lines& lines, ScratchFile& file) {
    file.SetLines(lines);
    FieldReader in;
    EXPECT_TRUE(in.Open(file.path));
    return object.ReadFields(in);
}

TEST(ObjectRecord, RoundTripKeepsUnitsWithoutFigures) {
    ScratchFile file;
    Object keep;
    EXPECT_TRUE(ReadObject(keep, kKeepRecord, file));
    EXPECT_STREQ(keep.shownName->Text(), "Keep [200]");
    EXPECT_EQ(keep.type, O_TOWER);
    EXPECT_EQ(keep.description, nullptr);
    EXPECT_EQ(keep.runes, 3);
    EXPECT_EQ(keep.innerLocation, -1);
    EXPECT_EQ(Names(keep.units), (std::vector<std::string>{"Guard (1000)", "Purse (1001)"}));
    // Reading must set each unit's pointer back to the object, not just put the unit into the
    // list.
    for (const Unit* u = keep.units.First(); u; u = UnitList::Next(u)) EXPECT_EQ(u->object, &keep);

    // The tag gives this file its own path, since the first one is still alive in the same test.
    ScratchFile again("again");
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(again.path));
        keep.WriteFields(out);
        ASSERT_TRUE(out.Close());
    }
    Lines expected = kKeepRecord;
    expected[32] = "3";  // the purse was read without men and came back as a monster unit
    EXPECT_EQ(again.Lines(), expected);
}

TEST(ObjectRecord, DescriptionAndTypeFromTheFile) {
    ScratchFile file;
    Lines lines = kKeepRecord;
    // Index 5 is the description, where the word "none" stands for no description at all; index 2
    // is the type.
    lines[5] = "old and grey";
    lines[2] = "30";  // a type the table does not have: no building, units kept
    Object object;
    EXPECT_TRUE(ReadObject(object, lines, file));
    EXPECT_STREQ(TextOf(object.description.get()), "old and grey");
    EXPECT_EQ(object.type, O_NONE);
    EXPECT_EQ(object.units.Count(), 2);
    EXPECT_FALSE(object.CanRename());
    EXPECT_EQ(Described(object), "");
}

TEST(ObjectRecord, LongNamesAreCutSoTheRecordReadsBack) {
    // A name longer than a line the reader gives back would shift every later value.
    struct Case { const char* name; size_t length; size_t readBack; };
    // At the limit the name comes back whole; one character more, or more than twice the limit,
    // comes back cut to MAX_FIELD_LINE characters.
    const Case cases[] = {
        {"fits exactly", MAX_FIELD_LINE, MAX_FIELD_LINE},
        {"one too long", MAX_FIELD_LINE + 1, MAX_FIELD_LINE},
        {"far too long", 2 * MAX_FIELD_LINE + 3, MAX_FIELD_LINE},
    };
    for (const Case& c : cases) {
        ScratchFile file;
        Object tower(O_TOWER, true);
        tower.SetNumber(100);
        const std::string longName(c.length, 'k');
        tower.SetName(longName.c_str());
        NewUnit("Guard", I_VIKING, 3)->MoveTo(&tower);
        {
            FieldWriter out;
            ASSERT_TRUE(out.Open(file.path));
            tower.WriteFields(out);
            ASSERT_TRUE(out.Close());
        }
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path));
        Object back;
        EXPECT_TRUE(back.ReadFields(in)) << c.name;
        EXPECT_EQ(std::string(back.name->Text()), longName.substr(0, c.readBack)) << c.name;
        // The values that follow the name in the record are what a leftover piece of it would push
        // out of place: the description, the runes and the units.
        EXPECT_EQ(back.description, nullptr) << c.name;
        EXPECT_EQ(back.runes, 3) << c.name;
        EXPECT_EQ(Names(back.units), (std::vector<std::string>{"Guard"})) << c.name;
    }
}

TEST(ObjectRecord, CutOffRecordFailsButLeavesAWholeObject) {
    // Runs from an empty file to one lacking only its last line, so each of these reads has to
    // fail. The first unit is complete from 10 + 17 = 27 lines on.
    for (size_t kept = 0; kept < kKeepRecord.size(); ++kept) {
        ScratchFile file;
        Object object;
        EXPECT_FALSE(ReadObject(object, Lines(kKeepRecord.begin(), kKeepRecord.begin() + kept), file)) << kept;
        ASSERT_NE(object.name, nullptr) << kept;
        ASSERT_NE(object.shownName, nullptr) << kept;
        // Only units read in full are inside; each one points back here.
        const int whole = kept >= 44 ? 2 : kept >= 27 ? 1 : 0;
        EXPECT_EQ(object.units.Count(), whole) << kept;
        for (const Unit* u = object.units.First(); u; u = UnitList::Next(u)) EXPECT_EQ(u->object, &object);
        // Describing the object must work after a failed read too; the text itself is not
        // compared.
        Described(object);
    }
}

TEST(ObjectListBlock, RoundTripAndCutOff) {
    // Tagged because the loop below makes an untagged scratch file while this one is still in use.
    ScratchFile full("full");
    ObjectList buildings;
    buildings.Append(new Object(O_TOWER, true));
    buildings.Append(new Object(O_LAIR, false));
    NewUnit("Guard", I_VIKING, 3)->MoveTo(buildings.First());
    buildings.Renumber(100);
    {
        FieldWriter out;
        ASSERT_TRUE(out.Open(full.path));
        buildings.WriteFields(out);
        ASSERT_TRUE(out.Close());
    }
    const Lines lines = full.Lines();
    ASSERT_EQ(lines[0], "Number of Objects");
    ASSERT_EQ(lines[1], "2");
    {
        FieldReader in;
        ASSERT_TRUE(in.Open(full.path));
        ObjectList back;
        EXPECT_TRUE(back.ReadFields(in));
        ASSERT_EQ(back.Count(), 2);
        EXPECT_STREQ(back.First()->shownName->Text(), "Tower [100]");
        EXPECT_EQ(back.First()->runes, 3);
        EXPECT_EQ(Names(back.First()->units), (std::vector<std::string>{"Guard"}));
        EXPECT_STREQ(ObjectList::Next(back.First())->shownName->Text(), "Lair [101]");
    }
    // The first object ends after its one unit record; an object cut off is dropped whole.
    const size_t firstEnds = 2 + 10 + 17;
    for (size_t kept = 0; kept < lines.size(); ++kept) {
        ScratchFile file;
        file.SetLines(Lines(lines.begin(), lines.begin() + kept));
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path));
        ObjectList back;
        EXPECT_FALSE(back.ReadFields(in)) << kept;
        EXPECT_EQ(back.Count(), kept >= firstEnds ? 1 : 0) << kept;
    }
}

TEST(ObjectListBlock, ImpossibleCounts) {
    // Counts far beyond what the file holds, for objects and for units inside an object, and one
    // that is no number. Reading has to give up where the lines end, and the object whose units
    // are missing is not kept.
    const Lines cases[] = {
        {"Number of Objects", "2147483647"},
        {"Number of Objects", "1", "Object", "0", "4", "0", "Keep", "none", "-1", "0", "Number of Units in Object",
         "2147483647"},
        {"Number of Objects", "x"},
    };
    for (const Lines& lines : cases) {
        ScratchFile file;
        file.SetLines(lines);
        FieldReader in;
        ASSERT_TRUE(in.Open(file.path));
        ObjectList back;
        EXPECT_FALSE(back.ReadFields(in)) << lines.size();
        EXPECT_EQ(back.Count(), 0) << lines.size();
    }
}

// Even a region made without arguments, which has no name yet, holds one object, so code can rely
// on First() of a newly made region not being null.
TEST(Regions, ConstructionAlwaysHoldsTheDummy) {
    ARegion site;
    EXPECT_EQ(site.name, nullptr);
    EXPECT_EQ(site.terrain + site.x + site.y + site.level, 0);
    ASSERT_EQ(site.objects.Count(), 1);
    EXPECT_STREQ(site.objects.First()->name->Text(), "Dummy");

    ARegion plain("plain (12,4) in Verl", 1, 12, 4, 1);
    EXPECT_STREQ(plain.name->Text(), "plain (12,4) in Verl");
    EXPECT_EQ(plain.terrain, 1);
    EXPECT_EQ(plain.x, 12);
    EXPECT_EQ(plain.y, 4);
    EXPECT_EQ(plain.level, 1);
    EXPECT_EQ(plain.objects.Count(), 1);
}

TEST(UnitPointers, FindUnitPtrFindsTheFirstReference) {
    Unit a, b, c;
    AList damaged;
    // The list holds references, not the units, so the same unit can stand in it twice. The search
    // compares unit addresses and returns the UnitPtr entry itself: for a that is the first of its
    // two, and null when the unit is not referenced or the list is empty.
    auto* first = new UnitPtr(&a);
    auto* second = new UnitPtr(&b);
    damaged.Append(first);
    damaged.Append(second);
    damaged.Append(new UnitPtr(&a));
    EXPECT_EQ(FindUnitPtr(damaged, &a), first);
    EXPECT_EQ(FindUnitPtr(damaged, &b), second);
    EXPECT_EQ(FindUnitPtr(damaged, &c), nullptr);
    EXPECT_EQ(FindUnitPtr(AList(), &a), nullptr);

    Location here(&a, nullptr);
    EXPECT_EQ(here.unit, &a);
}

}  // namespace
