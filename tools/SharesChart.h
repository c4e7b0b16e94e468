#ifndef PEXORA_SHARES_CHART_H
#define PEXORA_SHARES_CHART_H

#include "Figures.h"

#include <string>

class vtkRenderWindow;

namespace pexora
{
// The volumes' shares in each barrel column and outside all as a bar chart:
// per column the control share and the deprived share side by side, in the
// volumes' green and red, on labelled axes. Drawn offscreen at width x height
// pixels and written as a PNG; returns false when it could not be written.
bool writeSharesChart(const measure::DatasetFigures& figures, int width, int height, const std::string& path);

}

#endif
