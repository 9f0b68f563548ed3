/*
 * Copies units picked from a read report, with the buildings they stand in, into one side's lists
 * and leaves the report as it was.
 */
#include "report/take_units.h"

#include "model/object.h"
#include "report/unit_report.h"

#include <unordered_map>

std::unique_ptr<Object> CopyBuilding(const Object& building) {
    auto copy = std::make_unique<Object>();
    copy->type = building.type;
    copy->name.reset(DuplicateOf(building.name.get()));
    copy->description.reset(DuplicateOf(building.description.get()));
    copy->needs = building.needs;
    copy->innerLocation = building.innerLocation;
    copy->runes = building.runes;
    copy->SetNumber(building.number);
    return copy;
}

void TakeUnits(const std::vector<const ReportUnit*>& picked, UnitList& loose, ObjectList& buildings) {
    std::unordered_map<const ReportBuilding*, Object*> copies;
    for (const ReportUnit* taken : picked) {
        if (!taken || !taken->unit) continue;
        auto unit = std::make_unique<Unit>(*taken->unit);  // a copy stands in no building
        if (!taken->building) {
            loose.Append(unit.release());
            continue;
        }
        // operator[] adds a null pointer for a building not met before in this call. As the
        // reference names that map slot, the assignment below fills it, and the next unit from the
        // same building finds the copy.
        Object*& building = copies[taken->building];
        if (!building) {
            building = CopyBuilding(*taken->building->building).release();
            buildings.Append(building);
        }
        unit.release()->MoveTo(building);
    }
}
