#ifndef PEXORA_GROUP_CHART_H
#define PEXORA_GROUP_CHART_H

#include "GroupFigures.h"

#include <string>
#include <vector>

namespace pexora
{
// Two groups' means of one figure per barrel, side by side, each a dot with
// its error bar (the standard error of the mean, none below two animals),
// on labelled axes, in the group map's two ends of colour (A blue, B red).
// Drawn offscreen at width x height pixels with VTK's charts and written as
// a PNG; false when it could not be written.
bool writeGroupChart(const std::vector<GroupBarrel>& barrels, const std::string& title, const std::string& unit,
  const std::string& groupA, const std::string& groupB, int width, int height, const std::string& path);
}

#endif
