#pragma once

#include <string>
#include <vector>

class ADynListElem;
class ObjectList;
class Unit;
class UnitList;

// What a list box of the program shows of the set-up, one entry per line of text:
// the design form's description and army lists, the results view's survivors, and
// the command line's listing, which prints the same entries.
struct ListLine {
    std::string text;
    ADynListElem* owner;  // the unit or building the line describes; nullptr on blank lines
};

/// Appends a multi-line text, one entry per line. A CR or an LF each end a line; an
/// empty line gives an empty entry without owner. A line that holds more than white
/// space carries the owner (a unit, a building, or nullptr).
void AppendTextLines(std::vector<ListLine>& lines, const char* text, ADynListElem* owner);

/// Appends the unit's description, indented when it stands in a building.
void AppendUnitLines(std::vector<ListLine>& lines, Unit& unit, bool inBuilding);

/// The lines of one army list: the loose units, then each building (after an empty
/// entry when anything stands above it) with its units indented under it.
std::vector<ListLine> ArmyLines(const UnitList& loose, const ObjectList& buildings);
