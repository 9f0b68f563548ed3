// Unit and building entries of a report read into the units and buildings they describe.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/text_buffer.h"
#include "model/model.h"
#include "report/building_entry.h"
#include "report/report_entries.h"
#include "report/unit_entry.h"
#include "rules/rules.h"

namespace {

// Describe writes through a TextBuffer, which wraps long lines, so the result may hold line
// breaks. Expected texts have to go through Wrapped before they are compared.
std::string Described(const Unit& unit) {
    TextBuffer buffer;
    unit.Describe(buffer);
    return buffer.Text();
}

std::string Described(const Object& building) {
    TextBuffer buffer;
    building.Describe(buffer);
    return buffer.Text();
}

/// The paragraph as TextBuffer wraps it at indentation 0.
std::string Wrapped(const char* paragraph) {
    TextBuffer buffer;
    buffer.WriteWrapped(AString(paragraph));
    return buffer.Text();
}

// Lists the skills in the order the unit holds them, without sorting, as "type:days" with a space
// between; a unit without skills gives an empty string. The days are the stored total, not the
// days per man that an entry shows.
std::string SkillDays(const Unit& unit) {
    std::string text;
    for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
        text += (text.empty() ? "" : " ") + std::to_string(skill->type) + ":" + std::to_string(skill->days);
    return text;
}

// One entry and all that must come of it. Where describes differs from the entry, it shows what
// reading drops or changes: faction, weight and capacity go, and "Skills: none" is added when no
// skill was read.
struct UnitCase {
    const char* name;
    const char* entry;
    const char* describes;  // the line the unit read writes of itself; nullptr: the entry's own
    // 0 when the entry has no number or one that doesn't fit 32 bits. In the second case the
    // bracketed digits don't become part of the name either: "Big (99999999999)" gives the name
    // "Big".
    int number;
    // Follows from the contents, as the entry doesn't state it. Lions without men are
    // UNIT_MONSTER, and so is the bare marker; a lone leader with force is UNIT_MAGE. The unit Odd
    // is expected as a mage too, although its combat spell is unknown and left out.
    int type;
    bool behind;
    // Days in the entry times the men: 10 vikings at 30 days give 300. Repeated items and skills
    // are summed before that, so 2 + 3 orcs at 30 + 30 days give 5 * 60 = 300. For 2000000000 men
    // at 30 days the product is held at 2147483647, which shared out again is 1 day each. Without
    // men the days stay as written.
    const char* skillDays;  // "type:days ..." of the whole unit
    // Unit Odd reaches 3 with an unknown item, an unlimited amount and an illusion of lions. An
    // item cut off by the end of the entry, such as "10 swo", is dropped without being counted.
    int skippedItems;
    // An unknown combat spell counts here as well, which makes 2 for Odd together with juggling.
    // Unlike a cut-off item, a cut-off skill such as "rid" is counted.
    int skippedSkills;
};

// Lines as this program and real reports write them, with what a battle needs of each.
const UnitCase unitCases[] = {
    {"own unit as the program writes it",
     "* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills: combat [COMB] 1 (30).",
     nullptr, 1001, UNIT_NORMAL, true, "15:300", 0, 0},
    {"another's unit with the faction and words the battle does not use",
     "- Scout (1203), Wolves of the North (12), avoiding, revealing faction, 2 nomads [NOMA], horse [HORS]. "
     "Weight: 120. Capacity: 0/140/140/0. Skills: riding [RIDI] 2 (90), stealth [STEA] 1 (30).",
     "* Scout (1203), 2 nomads [NOMA], horse [HORS]. Skills: riding [RIDI] 2 (90), stealth [STEA] 1 (30).",
     1203, UNIT_NORMAL, false, "16:180 19:60", 0, 0},
    {"one item without its amount, illusions beside the real thing",
     "* Phantoms (7), 3 wolves [WOLF] (illusion), 2 wolves [WOLF], sword [SWOR]. Skills: none.",
     nullptr, 7, UNIT_MONSTER, false, "", 0, 0},
    {"description with commas, periods and a semicolon",
     "* Gate (12), 2 orcs [ORC]. Skills: none; Keeps the gate, day and night. Really; truly.",
     nullptr, 12, UNIT_NORMAL, false, "", 0, 0},
    {"a leader alone who knows magic is a mage as the rules make him",
     "* Wizard (5), leader [LEAD]. Skills: force [FORC] 1 (30).",
     "* Wizard (5), leader [LEAD]. Skills: force [FORC] 1 (30). Can Study: fire [FIRE], force shield [FSHI], "
     "energy shield [ESHI].", 5, UNIT_MAGE, false, "25:30", 0, 0},
    {"unknown abbreviations and an unlimited amount are skipped and counted",
     "* Odd (3), 5 vikings [VIKI], 2 zorks [ZORK], unlimited silver [SILV], 4 lions [LION] (illusion). "
     "Skills: combat [COMB] 1 (30), juggling [JUGG] 2 (90). Combat spell: storm [XXXX].",
     "* Odd (3), 5 vikings [VIKI]. Skills: combat [COMB] 1 (30).", 3, UNIT_MAGE, false, "15:150", 3, 2},
    {"a unit without a number",
     "* Nameless, 2 vikings [VIKI].", "* Nameless, 2 vikings [VIKI]. Skills: none.", 0, UNIT_NORMAL, false,
     "", 0, 0},
    {"an entry cut off inside an item",
     "* Guard (1001), 10 vikings [VIKI], 10 swo", "* Guard (1001), 10 vikings [VIKI]. Skills: none.", 1001,
     UNIT_NORMAL, false, "", 0, 0},
    {"an entry cut off inside the skills",
     "* Guard (1001), 10 vikings [VIKI]. Skills: combat [COMB] 1 (30), rid",
     "* Guard (1001), 10 vikings [VIKI]. Skills: combat [COMB] 1 (30).", 1001, UNIT_NORMAL, false, "15:300", 0,
     1},
    {"an amount beyond 32 bits is no amount",
     "* Horde (9), 99999999999 orcs [ORC], 2 orcs [ORC].", "* Horde (9), 2 orcs [ORC]. Skills: none.", 9,
     UNIT_NORMAL, false, "", 1, 0},
    {"a number beyond 32 bits is no number",
     "* Big (99999999999), leader [LEAD].", "* Big, leader [LEAD]. Skills: none.", 0, UNIT_NORMAL, false, "",
     0, 0},
    {"days beyond 32 bits are no days",
     "* Old (4), leader [LEAD]. Skills: combat [COMB] 1 (99999999999).", "* Old (4), leader [LEAD]. Skills: none.",
     4, UNIT_NORMAL, false, "", 0, 1},
    {"days of many men stop at the 32-bit limit",
     "* Many (4), 2000000000 vikings [VIKI]. Skills: combat [COMB] 1 (30).",
     "* Many (4), 2000000000 vikings [VIKI]. Skills: combat [COMB] 0 (1).", 4, UNIT_NORMAL, false,
     "15:2147483647", 0, 0},
    {"a level without days gives the level's days",
     "* Vets (6), 2 vikings [VIKI]. Skills: combat [COMB] 2.",
     "* Vets (6), 2 vikings [VIKI]. Skills: combat [COMB] 2 (90).", 6, UNIT_NORMAL, false, "15:180", 0, 0},
    {"a unit without men keeps its skill's whole days",
     "* Lions (8), 3 lions [LION]. Skills: combat [COMB] 0 (45).", nullptr, 8, UNIT_MONSTER, false, "15:45", 0, 0},
    {"skills of 0 days stay, as the race limits leave them",
     "* Farmers (9), 5 peasants [PEAS]. Skills: mining [MINI] 0 (0).", nullptr, 9, UNIT_NORMAL, false, "0:0", 0,
     0},
    {"a second text of an item or a skill adds to the first",
     "* Twice (2), 2 orcs [ORC], sword [SWOR], 3 orcs [ORC]. Skills: combat [COMB] 1 (30), combat [COMB] 1 (30).",
     "* Twice (2), 5 orcs [ORC], sword [SWOR]. Skills: combat [COMB] 1 (60).", 2, UNIT_NORMAL, false, "15:300", 0,
     0},
    {"a name with commas and periods",
     "* Smith, Jones & Co. (77), 2 orcs [ORC].", "* Smith, Jones & Co. (77), 2 orcs [ORC]. Skills: none.", 77,
     UNIT_NORMAL, false, "", 0, 0},
    {"signs a name may not hold go, and the spaces they leave at its ends",
     "* \x01 \"Odd\" | (5), 2 orcs [ORC]. Skills: none; \t Tabbed.", "* Odd (5), 2 orcs [ORC]. Skills: none; Tabbed.",
     5, UNIT_NORMAL, false, "", 0, 0},
    {"nothing but the marker", "* ", "* Unit. Skills: none.", 0, UNIT_MONSTER, false, "", 0, 0},
};

TEST(UnitEntry, ReadsEveryPartABattleUses) {
    for (const UnitCase& c : unitCases) {
        // A new tally for each case, so that no counts are carried over from the case before.
        EntryTally tally;
        const std::unique_ptr<Unit> unit = ReadUnitEntry(c.entry, tally);
        // ASSERT and not EXPECT, because the lines below dereference the unit. The other checks
        // let the loop go on, so one run shows all the cases that differ.
        ASSERT_NE(unit, nullptr) << c.name;
        // Both sides are wrapped by TextBuffer, so only the words can differ, not the line breaks.
        // Describe starts with "* " even for an entry that began with "- ": whose unit it is isn't
        // kept in Unit.
        EXPECT_EQ(Described(*unit), Wrapped(c.describes ? c.describes : c.entry)) << c.name;
        EXPECT_EQ(unit->number, c.number) << c.name;
        EXPECT_EQ(unit->type, c.type) << c.name;
        // HasFlag is compared with 0 to get a bool that can be set against c.behind.
        EXPECT_EQ(unit->HasFlag(FLAG_BEHIND) != 0, c.behind) << c.name;
        EXPECT_EQ(SkillDays(*unit), c.skillDays) << c.name;
        EXPECT_EQ(tally.skippedItems, c.skippedItems) << c.name;
        EXPECT_EQ(tally.skippedSkills, c.skippedSkills) << c.name;
    }
}

// Goes the whole way round: a unit built by hand is written, joined, read and written again.
TEST(UnitEntry, MageLineGivesTheMageWithItsCombatSpell) {
    Unit merlin;
    merlin.SetName("Merlin");
    merlin.SetNumber(1500);
    // With a single man the total days set below equal the days per man in the line: 90 for force
    // and 30 for fire.
    merlin.items.SetNum(I_LEADER, 1);
    merlin.items.SetNum(I_STAFF_OF_FIRE, 1);
    merlin.skills.SetDays(S_FORCE, 90);
    merlin.skills.SetDays(S_FIRE, 30);
    merlin.type = UNIT_MAGE;
    merlin.combatSpell = S_FIRE;
    merlin.description = std::make_unique<AString>("The old one. He casts, then rests.");
    const std::string line = Described(merlin);  // wrapped over four lines

    // The line as the report reader joins it again.
    ReportEntries entries(line);
    ReportEntry entry;
    // Without an entry there would be no text to read, so the test stops here.
    ASSERT_TRUE(entries.Next(entry));
    EntryTally tally;
    // ReadUnitEntry gets the joined text of the entry, not the wrapped lines; joining them is the
    // work of ReportEntries.
    const std::unique_ptr<Unit> read = ReadUnitEntry(entry.text, tally);
    EXPECT_EQ(read->type, UNIT_MAGE);
    EXPECT_EQ(read->combatSpell, S_FIRE);
    EXPECT_EQ(TextOf(read->description.get()), std::string("The old one. He casts, then rests."));
    // The strictest check of the test: it also covers the name, number, items and skill days,
    // which are not compared one by one.
    EXPECT_EQ(Described(*read), line);
}

// The counterpart of UnitCase for buildings. There is no tally here: a building is read or it
// isn't.
struct BuildingCase {
    const char* name;
    const char* entry;
    const char* describes;  // nullptr: the entry's own
    int type;
    // 0 when the entry has no number in brackets, as for Hut.
    int number;
    // The same words about runes give 3 for a tower and 5 for a magical fortress, so the value
    // depends on the type as well as on the text. Without those words it is 0.
    int runes;
};

// describes is nullptr in every row, so each building must write back exactly its own entry. In
// "Fort [A] : B [5] : Fort." the name runs up to the last bracketed number and the type follows
// the last colon. "Armored Galleon" also contains "Galleon", so a match on the shorter name would
// give the wrong type.
const BuildingCase buildingCases[] = {
    {"tower with runes", "+ Keep [200] : Tower, engraved with Runes of Warding.", nullptr, O_TOWER, 200, 3},
    {"fortress with its own runes", "+ Bastion [101] : Magical Fortress, engraved with Runes of Warding.", nullptr,
     O_MAGICAL_FORTRESS, 101, 5},
    {"unfinished, with an inner location and a description",
     "+ Hull [3] : Galleon, needs 40, contains an inner location; Half built, leaking. Slowly.", nullptr, O_GALLEON,
     3, 0},
    {"a lair keeps its report name and is closed", "+ Den [7] : Lair; Dark, damp., closed to player units.",
     nullptr, O_LAIR, 7, 0},
    {"a name with a colon and brackets", "+ Fort [A] : B [5] : Fort.", nullptr, O_FORT, 5, 0},
    {"without a number", "+ Hut : Inn.", nullptr, O_INN, 0, 0},
    {"longest type name wins", "+ Ark [9] : Armored Galleon.", nullptr, O_ARMORED_GALLEON, 9, 0},
};

TEST(BuildingEntry, ReadsNameTypeAndRunes) {
    for (const BuildingCase& c : buildingCases) {
        const std::unique_ptr<Object> building = ReadBuildingEntry(c.entry);
        // Null is a regular result for an entry whose type isn't known, so it has to be ruled out
        // before the building is used.
        ASSERT_NE(building, nullptr) << c.name;
        EXPECT_EQ(Described(*building), Wrapped(c.describes ? c.describes : c.entry)) << c.name;
        EXPECT_EQ(building->type, c.type) << c.name;
        EXPECT_EQ(building->number, c.number) << c.name;
        EXPECT_EQ(building->runes, c.runes) << c.name;
    }
}

// Where "* " alone still gives a unit, a building without a known type gives null, and callers
// must check for it. "Towerish" shows that a type name has to match as a whole word: beginning
// with "Tower" is not enough.
TEST(BuildingEntry, UnknownTypeGivesNoBuilding) {
    for (const char* entry : {"+ Keep [200] : Pagoda.", "+ Keep [200]", "+ ", "+ Keep : Towerish."})
        EXPECT_EQ(ReadBuildingEntry(entry), nullptr) << entry;
}

}  // namespace
