#pragma once

#include <cstdint>
#include <string>

// How the odds window writes its figures: whole numbers with thousands separated by
// commas, shares as percentages with one decimal, times in seconds or minutes.

/// 1234567 as "1,234,567".
std::string CountText(int64_t value);
/// A share from 0 to 1 as "63.2 %".
std::string PercentText(double share);
/// A mean as "12.3", or "12" when it is whole.
std::string MeanText(double value);
/// A time as "0.04 s", "2.5 s", "12 s" or "3 min 05 s".
std::string DurationText(double seconds);
