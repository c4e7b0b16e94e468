#ifndef PEXORA_SHARES_CHART_H
#define PEXORA_SHARES_CHART_H

#include "Dataset.h"
#include "Figures.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pexora
{
// The volumes' shares in each barrel column as a bar chart: per column the
// control share and the deprived share side by side, in the volumes' green
// and red, on labelled axes; the shares outside all columns as a line of text
// under it (on the reference data they are six times any column's, and as
// bars they would flatten the columns). Drawn offscreen at width x height
// pixels and written as a PNG; returns false when it could not be written.
// The columns as a field is read (see fieldOrder), or in the figures' order.
bool writeSharesChart(const measure::DatasetFigures& figures, const Dataset& dataset, int width, int height,
  const std::string& path);
bool writeSharesChart(const measure::DatasetFigures& figures, int width, int height, const std::string& path);

// The columns (indices into figures.columns) as a field is read: rows A to
// E, each by ascending arc, then the straddlers alpha to delta, then barrels
// whose place the dataset does not give, in the figures' order.
std::vector<std::size_t> fieldOrder(const measure::DatasetFigures& figures, const Dataset& dataset);

// "outside all columns: control 60.4 %, deprived 58.8 %", NA where a share is
// not defined.
std::string outsideColumnsText(const measure::DatasetFigures& figures);
}

#endif
