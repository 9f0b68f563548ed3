// Whatever the program lists of an army reads back from a report into the same army: the
// lines of every unit and building of many random set-ups, put under a region entry, taken
// back side by side, list exactly as before.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/model.h"
#include "report/unit_report.h"
#include "rules/rules.h"
#include "setup/list_lines.h"
#include "setup/main_doc.h"
#include "tests/battle/random_set_ups.h"

namespace {

// Names, descriptions and buildings to dress the random units in: commas, periods,
// semicolons, brackets, a name too long for a line, descriptions wrapped over lines.
const char* const Names[] = {
    "Guard", "Smith, Jones & Co.", "The Watch; of Tor", "x*y - z", "[Old] Guard: North",
    "Averyveryverylongnamewithoutanyspacethatisfartoolongforonelineofthereportandgoesonandonwithoutend",
    "Mr. Hyde", "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k",
};
const char* const Descriptions[] = {
    nullptr, nullptr, "Keeps the gate, day and night.", "Hired in Tor. Paid; in silver.",
    "A long description that goes on and on, past the end of the line and further still, so that it wraps "
    "twice or more over the lines of the army list. Then it ends.",
    "none of your business", "Ends with a period.",
};
const int BuildingTypes[] = {O_TOWER, O_FORT, O_CASTLE, O_CITADEL, O_GALLEON, O_MAGICAL_FORTRESS, O_INN, O_LAIR};
const char* const BuildingNames[] = {nullptr, "Keep", "Old Tower: North [East]", "The Hall, of Kings."};

class Dresser {
public:
    explicit Dresser(uint32_t seed) : generator(seed) {}
    int Pick(int n) { return static_cast<int>(generator() % static_cast<uint32_t>(n)); }
    template <class T, std::size_t N> T PickOf(const T (&values)[N]) { return values[Pick(static_cast<int>(N))]; }

    void Dress(Unit& unit) {
        if (Pick(3) == 0) unit.SetName(PickOf(Names));
        if (const char* description = PickOf(Descriptions)) unit.description = std::make_unique<AString>(description);
    }

    std::unique_ptr<Object> Building() {
        const int type = PickOf(BuildingTypes);
        auto building = std::make_unique<Object>(type, Pick(2) == 0);
        if (const char* name = PickOf(BuildingNames)) building->SetName(name);
        if (Pick(4) == 0) building->needs = 1 + Pick(50);
        if (Pick(6) == 0) building->innerLocation = 1;
        if (Pick(5) == 0) building->description = std::make_unique<AString>("Built of stone, long ago.");
        return building;
    }

private:
    std::mt19937 generator;
};

/// Fills one side of the document with random units, some loose and some in buildings.
void FillSide(battle_test::RandomSetUps& maker, Dresser& dresser, UnitList& loose, ObjectList& buildings) {
    const int buildingCount = dresser.Pick(3);
    for (int i = 0; i < buildingCount; ++i) buildings.Append(dresser.Building().release());
    const int units = 1 + maker.Pick(6);
    for (int i = 0; i < units; ++i) {
        std::unique_ptr<Unit> unit = maker.MakeUnit(10 + i);
        dresser.Dress(*unit);
        const int place = dresser.Pick(buildingCount + 1);
        Object* building = buildings.First();
        for (int k = 1; k < place && building; ++k) building = ObjectList::Next(building);
        if (place > 0 && building)
            unit.release()->MoveTo(building);
        else
            loose.Append(unit.release());
    }
    // A building goes along with the units picked in it; one without units is never taken.
    for (Object* building = buildings.First(); building;) {
        Object* next = ObjectList::Next(building);
        if (building->units.Count() == 0) {
            buildings.Unlink(building);
            delete building;
        }
        building = next;
    }
}

std::string Listing(const std::vector<ListLine>& lines, const char* lineEnd) {
    std::string text;
    for (const ListLine& line : lines) text += line.text + lineEnd;
    return text;
}

/// The numbers of the side's units in list order: loose units, then each building's.
std::vector<int> Numbers(const UnitList& loose, const ObjectList& buildings) {
    std::vector<int> numbers;
    for (const Unit* unit = loose.First(); unit; unit = UnitList::Next(unit)) numbers.push_back(unit->number);
    for (const Object* building = buildings.First(); building; building = ObjectList::Next(building))
        for (const Unit* unit = building->units.First(); unit; unit = UnitList::Next(unit))
            numbers.push_back(unit->number);
    return numbers;
}

/// What a unit is beyond its line: the fields a battle file keeps, skill days per man as
/// the line shows them. Not the type: a mage that shows no combat spell and can study
/// nothing has the line of a unit that is none (the random units are mages of any race
/// and size), and a line without men is a monster unit's whatever the unit was.
std::string Records(const UnitList& loose, const ObjectList& buildings) {
    std::string text;
    auto add = [&text](const Unit& unit) {
        const int men = unit.MenCount();
        text += TextOf(unit.name.get()) + std::string("|") + TextOf(unit.description.get()) + "|" +
                std::to_string(unit.flags) + "|" + std::to_string(unit.combatSpell);
        for (const Item* item = unit.items.First(); item; item = ItemList::Next(item))
            text += " " + std::to_string(item->type) + "x" + std::to_string(item->num);
        for (const Skill* skill = unit.skills.First(); skill; skill = SkillList::Next(skill))
            text += " " + std::to_string(skill->type) + ":" + std::to_string(men > 0 ? skill->days / men : skill->days);
        text += "\n";
    };
    for (const Unit* unit = loose.First(); unit; unit = UnitList::Next(unit)) add(*unit);
    for (const Object* building = buildings.First(); building; building = ObjectList::Next(building)) {
        text += TextOf(building->name.get()) + std::string("|") + TextOf(building->description.get()) + "|" +
                std::to_string(building->type) + "|" + std::to_string(building->needs) + "\n";
        for (const Unit* unit = building->units.First(); unit; unit = UnitList::Next(unit)) add(*unit);
    }
    return text;
}

std::vector<const ReportUnit*> Picked(const UnitReport& report, const std::vector<int>& numbers) {
    std::vector<const ReportUnit*> picked;
    for (int number : numbers) {
        const std::vector<const ReportUnit*> found = report.UnitsNumbered(number);
        EXPECT_EQ(found.size(), 1u) << "unit " << number;
        if (!found.empty()) picked.push_back(found[0]);
    }
    return picked;
}

TEST(ReportRoundTrip, EveryListedUnitOfRandomSetUpsReadsBackAsItWasListed) {
    constexpr int SetUps = 1000;
    battle_test::RandomSetUps maker(11, 20);
    Dresser dresser(12);
    int failures = 0;
    for (int run = 0; run < SetUps && failures < 3; ++run) {
        CMainDoc before;
        ASSERT_TRUE(before.MakeContainers());
        FillSide(maker, dresser, *before.AttackerUnits(), *before.AttackerObjects());
        FillSide(maker, dresser, *before.DefenderUnits(), *before.DefenderObjects());
        before.NumberAttackers();
        before.NumberDefenders();
        const std::vector<ListLine> attackers = ArmyLines(*before.AttackerUnits(), *before.AttackerObjects());
        const std::vector<ListLine> defenders = ArmyLines(*before.DefenderUnits(), *before.DefenderObjects());

        // The armies as the command line lists them, under a region entry of a report.
        const char* lineEnd = run % 2 ? "\r\n" : "\n";
        const std::string text = std::string("Unclaimed silver: 100.") + lineEnd + lineEnd +
                                 "plain (1,2) in Testland, contains Tor [town]." + lineEnd + lineEnd +
                                 "Attacking Army:" + lineEnd + Listing(attackers, lineEnd) + lineEnd +
                                 "Defending Army:" + lineEnd + Listing(defenders, lineEnd);
        CMainDoc after;
        ASSERT_TRUE(after.MakeContainers());
        after.ParseReport(text.data(), text.size());
        const UnitReport& report = *after.ReportUnits();
        EXPECT_EQ(report.tally.skippedItems + report.tally.skippedSkills, 0) << "set-up " << run;
        after.AddReportUnits(true, Picked(report, Numbers(*before.AttackerUnits(), *before.AttackerObjects())));
        after.AddReportUnits(false, Picked(report, Numbers(*before.DefenderUnits(), *before.DefenderObjects())));

        const std::string attackersAfter = Listing(ArmyLines(*after.AttackerUnits(), *after.AttackerObjects()), "\n");
        const std::string defendersAfter = Listing(ArmyLines(*after.DefenderUnits(), *after.DefenderObjects()), "\n");
        const bool same = Listing(attackers, "\n") == attackersAfter && Listing(defenders, "\n") == defendersAfter;
        EXPECT_EQ(Records(*before.AttackerUnits(), *before.AttackerObjects()),
                  Records(*after.AttackerUnits(), *after.AttackerObjects()))
            << "set-up " << run;
        EXPECT_EQ(Records(*before.DefenderUnits(), *before.DefenderObjects()),
                  Records(*after.DefenderUnits(), *after.DefenderObjects()))
            << "set-up " << run;
        if (same) continue;
        ++failures;
        ADD_FAILURE() << "set-up " << run << " lists differently after the report.\nBefore:\n"
                      << Listing(attackers, "\n") << Listing(defenders, "\n")
                      << "After:\n" << attackersAfter << defendersAfter;
    }
}

}  // namespace
