#pragma once

#include <string_view>

/// The ItemTypes row written with the abbreviation: with illusion true the illusion of
/// that name, else the row that is no illusion (the table writes illusions with the
/// abbreviation of the monster they copy); -1 when the table has no such row.
int ItemOfAbbreviation(std::string_view abbr, bool illusion);

/// The SkillTypes row written with the abbreviation, or -1.
int SkillOfAbbreviation(std::string_view abbr);
