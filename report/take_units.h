#pragma once

#include <memory>
#include <vector>

class Object;
class ObjectList;
class UnitList;
struct ReportUnit;

/// A new building like the report's (name, number, type, needs, inner location, runes,
/// description), without units.
std::unique_ptr<Object> CopyBuilding(const Object& building);

/// Adds copies of the picked units to a side, in the order picked: a unit that stands in
/// a building goes into a copy of that building, made once per call and appended to the
/// side's buildings; any other unit is appended to the side's loose units. The copies keep
/// the report's names and numbers; the caller numbers the side afterwards.
void TakeUnits(const std::vector<const ReportUnit*>& picked, UnitList& loose, ObjectList& buildings);
