/*
 * Reads one column's value for a map figure, words the reason when there is none, and formats it
 * for display. The figure's index ties the parts together: the rows of figureNeeds and the cases
 * of mapValue follow the same order and have to change together.
 */
#include "MapFigures.h"

#include <cmath>
#include <cstdio>

namespace pexora
{
namespace
{
// Which models a figure needs closed.
struct Needs
{
  bool control;
  bool deprived;
  bool barrel;
};

// Row 0, the difference of two shares, needs both volumes; row 3 needs the control volume and the
// column's barrel. A figure added without a row would still compile, with its flags all false, and
// mapValueWhy would then say just "not defined".
constexpr std::array<Needs, mapFigures.size()> figureNeeds = { {
  { true, true, false },
  { true, false, false },
  { false, true, false },
  { true, false, true },
  { false, true, true },
} };

std::string whyNot(const measure::ModelFigures& model, const std::string& what)
{
  if (!model.hasGeometry)
  {
    // A volume the dataset lacks says so (FiguresPanel sets why).
    return what + ": " + (model.undefinedWhy.empty() ? std::string("no geometry") : model.undefinedWhy);
  }
  return what + ": " + (model.undefinedWhy.empty() ? std::string("not defined") : model.undefinedWhy);
}

bool defined(const measure::ModelFigures& model)
{
  return model.closed() && std::isfinite(model.volume);
}
}

double mapValue(const measure::DatasetFigures& figures, std::size_t figure, std::size_t column)
{
  // A column past the end gives NaN, which mapValueText writes as "NA".
  if (column >= figures.columns.size())
  {
    return std::nan("");
  }
  const measure::ColumnFigures& c = figures.columns[column];
  switch (figure)
  {
    case 0:
      return c.deprivedShare - c.controlShare;
    case 1:
      return c.controlShare;
    case 2:
      return c.deprivedShare;
    case 3:
      return c.insideControl;
    case 4:
      return c.insideDeprived;
    default:
      return std::nan("");
  }
}

// Meant for a value that came out undefined, as it gives a reason in every case. The barrel is
// looked at first, because its reason belongs to this column while a volume's would be the same
// for all columns. The remainder keeps the index inside the table.
std::string mapValueWhy(const measure::DatasetFigures& figures, std::size_t figure, std::size_t column)
{
  const Needs needs = figureNeeds[figure % figureNeeds.size()];
  if (needs.barrel && column < figures.barrels.size() && !defined(figures.barrels[column]))
  {
    const measure::ModelFigures& barrel = figures.barrels[column];
    return barrel.hasGeometry ? (barrel.undefinedWhy.empty() ? std::string("not defined") : barrel.undefinedWhy)
                              : std::string("no geometry");
  }
  if (needs.control && !defined(figures.control))
  {
    return whyNot(figures.control, "control volume");
  }
  if (needs.deprived && !defined(figures.deprived))
  {
    return whyNot(figures.deprived, "deprived volume");
  }
  return "not defined";
}

std::string mapValueText(double value, MapKind kind)
{
  if (!std::isfinite(value))
  {
    return "NA";
  }
  // No "-0.0": a change that rounds to nothing reads as none.
  if (std::abs(value) < 0.05)
  {
    value = 0;
  }
  char text[32];
  // Diverging values carry their sign, so 2.34 reads "+2.3" there and "2.3" in a sequential map;
  // -0.04 was set to 0 above and reads "0.0" in both.
  std::snprintf(text, sizeof text, kind == MapKind::Diverging && value != 0 ? "%+.1f" : "%.1f", value);
  return text;
}
}
