// Whole reports: units and buildings under their regions, and damaged or hostile texts.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "model/model.h"
#include "report/unit_report.h"
#include "rules/rules.h"
#include "setup/main_doc.h"

namespace {

// Binary mode hands over the line ends just as they are stored, which the size comparison of LF
// and CRLF texts depends on. A file that can't be opened gives an empty string, not an error.
std::string ReadFixture(const char* name) {
    std::ifstream in(std::string(TBS_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts a '\r' before each '\n', so the text must come in with bare '\n' ends; one that already had
// CRLF would get a second '\r'.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Text up to the first line break, which leaves out whatever ReportUnitText wrapped onto further
// lines. Without a '\n', find gives npos and substr returns the whole text.
std::string Line(const ReportUnit& unit) {
    std::string text = ReportUnitText(unit);
    return text.substr(0, text.find('\n'));
}

TEST(UnitReport, FixtureGivesTwoRegionsABuildingAndItsUnits) {
    const std::string lf = ReadFixture("two_regions.txt");
    ASSERT_FALSE(lf.empty());
    for (const std::string& text : {lf, WithCrLf(lf)}) {
        // Every added '\r' makes the copy longer, so a size unlike that of the LF text marks the
        // CRLF pass. The flag is printed with failures to tell the two passes apart.
        const bool crlf = text.size() != lf.size();
        const std::unique_ptr<UnitReport> report = ReadUnitReport(text);
        ASSERT_EQ(report->regions.size(), 2u) << crlf;
        EXPECT_EQ(report->UnitCount(), 5u) << crlf;
        EXPECT_EQ(report->tally.skippedItems + report->tally.skippedSkills, 0) << crlf;
        EXPECT_FALSE(report->cutShort);

        const ReportRegion& plain = *report->regions[0];
        // The name is the whole heading, with coordinates, province and town; terrain, x and y are
        // held apart from it as numbers.
        EXPECT_EQ(plain.name, "plain (12,34) in Aber, contains Tor [city]") << crlf;
        EXPECT_EQ(plain.terrain, 1);
        EXPECT_EQ(plain.x, 12);
        EXPECT_EQ(plain.y, 34);
        ASSERT_EQ(plain.units.size(), 2u) << crlf;
        EXPECT_TRUE(plain.units[0].own);
        // The text ends at "Skills:" because the skills are wrapped onto the next line, which Line
        // cuts off.
        EXPECT_EQ(Line(plain.units[0]), "* Guard (1001), behind, 10 vikings [VIKI], 10 swords [SWOR]. Skills:");
        EXPECT_FALSE(plain.units[1].own);
        EXPECT_EQ(Line(plain.units[1]), "- Scout (1203), 2 nomads [NOMA], horse [HORS]. Skills: none.");
        ASSERT_EQ(plain.buildings.size(), 1u) << crlf;
        const ReportBuilding& keep = *plain.buildings[0];
        EXPECT_EQ(keep.building->type, O_TOWER);
        EXPECT_EQ(keep.building->number, 200);
        EXPECT_EQ(keep.building->runes, 3);
        ASSERT_EQ(keep.units.size(), 2u) << crlf;
        // Compares addresses, not contents: the unit points back to the very ReportBuilding that
        // lists it. For a unit outside any building the pointer is null.
        EXPECT_EQ(keep.units[0].building, &keep);
        EXPECT_EQ(keep.units[0].unit->skills.GetDays(S_LONGBOW), 450);
        EXPECT_EQ(TextOf(keep.units[1].unit->description.get()),
                  std::string("Watches the gate, day and night. Never sleeps"));
        EXPECT_FALSE(keep.units[1].own);

        const ReportRegion& forest = *report->regions[1];
        EXPECT_EQ(forest.name, "forest (12,33) in Aber") << crlf;
        ASSERT_EQ(forest.units.size(), 1u);
        const Unit& merlin = *forest.units[0].unit;
        EXPECT_EQ(merlin.type, UNIT_MAGE);
        EXPECT_EQ(merlin.combatSpell, S_FIRE);
        EXPECT_EQ(merlin.skills.GetDays(S_FORCE), 90);

        // The region records of the import are the same regions.
        CMainDoc doc;
        // MakeContainers isn't called on this document: parsing alone works without the army
        // lists. Adding units to a side is another matter, and the test that does so calls it
        // first.
        doc.ParseReport(text.data(), text.size());
        ASSERT_NE(doc.ReportRegions(), nullptr);
        EXPECT_EQ(doc.ReportRegions()->Count(), 2);
        EXPECT_TRUE(doc.HasReportUnits());
    }
}

TEST(UnitReport, UnitsBeforeAnyRegionStandInARegionWithoutName) {
    const std::unique_ptr<UnitReport> report = ReadUnitReport("* Guard (1), 2 orcs [ORC].\n");
    ASSERT_EQ(report->regions.size(), 1u);
    EXPECT_EQ(report->regions[0]->name, "");
    EXPECT_EQ(report->regions[0]->terrain, -1);
    EXPECT_EQ(report->UnitCount(), 1u);
}

// Indentation decides what stands in a building. Unit 2 is deeper than Keep and so inside it; unit
// 3 is back at Keep's depth, which ends the building. Unit 4 is indented under Shed, whose type is
// unknown, so it falls to the region with a null building and must not slip into Keep, the last
// building that was read. The region's loose units are therefore 3 and 4, in text order.
TEST(UnitReport, UnitsAfterABuildingAtItsDepthAreOutsideIt) {
    const char* text =
        "plain (1,1) in Here.\n"
        "+ Keep [1] : Tower.\n"
        "  * In (2), 2 orcs [ORC].\n"
        "* Out (3), 2 orcs [ORC].\n"
        "+ Shed [2] : Pagoda.\n"
        "  * Beside (4), 2 orcs [ORC].\n";
    const std::unique_ptr<UnitReport> report = ReadUnitReport(text);
    ASSERT_EQ(report->regions.size(), 1u);
    const ReportRegion& region = *report->regions[0];
    ASSERT_EQ(region.buildings.size(), 1u);  // a building of an unknown type is left out
    ASSERT_EQ(region.buildings[0]->units.size(), 1u);
    EXPECT_EQ(region.buildings[0]->units[0].unit->number, 2);
    ASSERT_EQ(region.units.size(), 2u);
    EXPECT_EQ(region.units[0].unit->number, 3);
    EXPECT_EQ(region.units[1].unit->number, 4);
    EXPECT_EQ(region.units[1].building, nullptr);
}

// A parsed report without units is still a report: ReportUnits() is not null and keeps both
// regions. Code that wants to know whether there are units has to ask HasReportUnits().
TEST(UnitReport, ReportsWithoutUnitsGiveNone) {
    CMainDoc doc;
    const std::string text = "plain (1,1) in Here.\nforest (1,2) in There.\n";
    doc.ParseReport(text.data(), text.size());
    EXPECT_FALSE(doc.HasReportUnits());
    ASSERT_NE(doc.ReportUnits(), nullptr);
    EXPECT_EQ(doc.ReportUnits()->regions.size(), 2u);
}

// Damaged and hostile texts: each must read to an end without a crash, within bounds.
TEST(UnitReport, DamagedTextsReadToAnEnd) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(7);
    std::string garbage(1 << 20, '\0');
    for (char& c : garbage) c = static_cast<char>(generator() % 256);
    std::string markedGarbage;  // garbage in which every line looks like an entry
    // Cuts the garbage into 16384 pieces of 64 bytes. As 64 leaves 1 when divided by 3, i % 3 runs
    // 0, 1, 2 and the pieces take the unit, building and region openings in turn.
    for (std::size_t i = 0; i < garbage.size(); i += 64)
        markedGarbage += std::string(i % 3 == 0 ? "* " : i % 3 == 1 ? "+ " : "plain (") + garbage.substr(i, 64) + "\n";

    struct Case {
        const char* name;
        std::string text;
        // The number of units expected, with npos for garbage, where no number is laid down and
        // only the limits on each unit are checked.
        std::size_t units;
    };
    // An entry that is cut short still counts as a unit, even with nothing after its marker. The
    // zero byte is appended as a char because a literal passed as const char* would end there;
    // unit B behind it must not be read. After the overlong line the next unit must still be
    // found, hence 2.
    const Case cases[] = {
        {"cut off in the header", "* Guard (10", 1},
        {"cut off after the marker", "plain (1,1) in X.\n* ", 1},
        {"a zero byte ends the text", std::string("* A (1), orc [ORC].\n") + '\0' + "* B (2), orc [ORC].\n", 1},
        {"coordinates beyond 32 bits", "plain (99999999999,99999999999) in X.\n* A (1), orc [ORC].\n", 1},
        {"a line of megabytes", "* Big (1), " + std::string(4 << 20, 'x') + "\n* Next (2), orc [ORC].\n", 2},
        {"a megabyte of items", "* Army (1)" + [] {
             // The item text is 19 characters long, so it takes about 110,000 copies to pass 2
             // MiB, all of them in one line and one unit.
             std::string items;
             while (items.size() < (2u << 20)) items += ", 10 vikings [VIKI]";
             return items;
         }() + ".\n", 1},
        {"a wrapped entry of megabytes", "* Deep (1)," + [] {
             // Each piece starts with a line break and two spaces, so some 100,000 indented lines
             // carry on the same entry and the count stays at 1.
             std::string lines;
             while (lines.size() < (2u << 20)) lines += "\n  10 vikings [VIKI],";
             return lines;
         }() + "\n", 1},
        {"binary garbage", garbage, std::string::npos},
        {"garbage that looks like entries", markedGarbage, std::string::npos},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<UnitReport> report = ReadUnitReport(c.text);
        if (c.units != std::string::npos) {
            EXPECT_EQ(report->UnitCount(), c.units) << c.name;
        }
        report->ForEachUnit([&](const ReportUnit& unit) {
            // Every name and description still fits one line of a battle file.
            EXPECT_LE(unit.unit->name->Length(), 1022) << c.name;
            // The description is null when the entry has none. The name is used above without such
            // a check, so the reader has to give every unit one.
            if (unit.unit->description) {
                EXPECT_LE(unit.unit->description->Length(), 1022) << c.name;
            }
            // Amounts of the same item add up, and a sum that ran over the int range would show
            // here as a negative count.
            EXPECT_GE(unit.unit->MenCount(), 0) << c.name;
        });
    }
}

TEST(UnitReport, MillionUnitsStopAtTheLimit) {
    std::string text = "plain (1,1) in X.\n";
    for (int i = 0; i < 1000000; ++i) text += "* U (" + std::to_string(i + 1) + "), orc [ORC].\n";
    const std::unique_ptr<UnitReport> report = ReadUnitReport(text);
    // Reaching the limit is no failure: what was read up to there is kept and cutShort tells that
    // the rest is missing.
    EXPECT_TRUE(report->cutShort);
    EXPECT_EQ(report->UnitCount(), MAX_REPORT_ENTRIES - 1);  // the region is an entry too
}

TEST(UnitReport, AddedUnitsGoToTheSideInBuildingCopiesAndAreNumbered) {
    const std::string text = ReadFixture("two_regions.txt");
    CMainDoc doc;
    ASSERT_TRUE(doc.MakeContainers());
    doc.ParseReport(text.data(), text.size());
    // These references lead into the report the document itself holds. AddReportUnits has to copy
    // from it and leave it in place, since plain is read again at the end.
    const UnitReport& report = *doc.ReportUnits();
    const ReportRegion& plain = *report.regions[0];
    const ReportBuilding& keep = *plain.buildings[0];
    EXPECT_FALSE(doc.AutosaveArmed()) << "reading a report changes no set-up";
    // The order of picking mixes a loose unit between two from Keep. Loose units are numbered
    // first, so Guard gets 1000; then come Keep's units in the order picked, Spy 1001 and Archer
    // 1002. Both share a single copy of Keep, numbered 100 in place of the report's 200. The
    // defenders count from 2000.
    doc.AddReportUnits(true, {&keep.units[1], &plain.units[0], &keep.units[0]});
    EXPECT_TRUE(doc.AutosaveArmed());
    doc.AddReportUnits(false, {&report.regions[1]->units[0]});

    ASSERT_EQ(doc.AttackerUnits()->Count(), 1);
    EXPECT_EQ(TextOf(doc.AttackerUnits()->First()->shownName.get()), std::string("Guard (1000)"));
    ASSERT_EQ(doc.AttackerObjects()->Count(), 1);
    const Object& building = *doc.AttackerObjects()->First();
    EXPECT_EQ(TextOf(building.shownName.get()), std::string("Keep [100]"));
    EXPECT_EQ(building.runes, 3);
    ASSERT_EQ(building.units.Count(), 2);
    EXPECT_EQ(TextOf(building.units.First()->shownName.get()), std::string("Spy (1001)"));
    // The unit must point to the document's copy of the building, not to the one in the report.
    EXPECT_EQ(building.units.First()->object, &building);
    EXPECT_EQ(TextOf(UnitList::Next(building.units.First())->shownName.get()), std::string("Archer (1002)"));
    ASSERT_EQ(doc.DefenderUnits()->Count(), 1);
    EXPECT_EQ(TextOf(doc.DefenderUnits()->First()->shownName.get()), std::string("Merlin (2000)"));
    // The report's own units are untouched.
    EXPECT_EQ(plain.units[0].unit->number, 1001);
    EXPECT_TRUE(doc.CanRunBattle());
}

}  // namespace
