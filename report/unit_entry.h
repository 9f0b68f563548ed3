#pragma once

#include <memory>
#include <string_view>

class Unit;

// What the entries of a report held that could not be taken into a unit.
struct EntryTally {
    int skippedItems = 0;   // item texts of an abbreviation the tables do not know, or of an
                            // amount no unit holds (unlimited, 0, beyond 32 bits)
    int skippedSkills = 0;  // skill texts and combat spells the tables do not know, or
                            // without a level or days
};

/// The unit of a unit entry ("* Name (N), ..." for the player's own, "- Name (N), ..." for
/// one the player sees), given as one line: a wrapped entry joined again (ReportEntries).
/// Never fails: words the battle does not use are passed over, and what cannot be read is
/// left out (items and skills counted in the tally). The unit keeps the report's number.
std::unique_ptr<Unit> ReadUnitEntry(std::string_view entry, EntryTally& tally);
