#pragma once

#include <string>
#include <vector>

#include "odds/chart_layout.h"

// Draws chart layouts into a picture file, one chart under the other, without a display.

/// The charts as an SVG document (text).
std::string ChartsSvg(const std::vector<ChartLayout>& charts);

/// Writes the charts to the file: SVG for a name ending in ".svg", PNG (drawn with cairo)
/// for ".png", in either case of letters. False, with `error` saying why, when the name
/// has neither ending or the file cannot be written.
bool WriteChartFile(const std::string& path, const std::vector<ChartLayout>& charts, std::string& error);
