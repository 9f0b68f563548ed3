#pragma once

#include <memory>
#include <string_view>

class Object;

/// The building of a building entry ("+ Name [N] : Type, ..."), given as one line (a
/// wrapped entry joined again, ReportEntries); nullptr when no building type of the tables
/// follows the name. Its unit list is empty.
std::unique_ptr<Object> ReadBuildingEntry(std::string_view entry);
