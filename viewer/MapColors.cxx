/*
 * Turns a figure's values into colours: mapRange finds the span, mapColors builds a transfer
 * function over it, and mapColor looks up single values. White falls on 0 in a diverging map only
 * because mapRange makes its span symmetric.
 */
#include "MapColors.h"

#include <vtkColorTransferFunction.h>

#include <algorithm>
#include <cmath>

namespace pexora
{
std::array<double, 2> mapRange(const std::vector<double>& values, MapKind kind)
{
  double largest = 0;
  for (const double value : values)
  {
    if (std::isfinite(value))
    {
      // For -3 and 2 a diverging map spans -3..3 and a sequential one 0..2, as negative values
      // never widen the latter.
      largest = std::max(largest, kind == MapKind::Diverging ? std::abs(value) : value);
    }
  }
  // A span of 0..0 would put the end colours on the same point.
  if (largest <= 0)
  {
    largest = 1;
  }
  return { kind == MapKind::Diverging ? -largest : 0.0, largest };
}

vtkSmartPointer<vtkColorTransferFunction> mapColors(const MapFigure& figure, const std::array<double, 2>& range)
{
  auto colors = vtkSmartPointer<vtkColorTransferFunction>::New();
  if (figure.kind == MapKind::Diverging)
  {
    colors->SetColorSpaceToDiverging();
    colors->AddRGBPoint(range[0], divergingLow[0], divergingLow[1], divergingLow[2]);
    colors->AddRGBPoint((range[0] + range[1]) / 2, 1, 1, 1);
    colors->AddRGBPoint(range[1], divergingHigh[0], divergingHigh[1], divergingHigh[2]);
  }
  else
  {
    colors->SetColorSpaceToLab();
    colors->AddRGBPoint(range[0], 1, 1, 1);
    colors->AddRGBPoint(range[1], figure.fullColor[0], figure.fullColor[1], figure.fullColor[2]);
  }
  // A value beyond the range takes the colour of the nearer end, so a negative one in a sequential
  // map is white.
  colors->ClampingOn();
  return colors;
}

std::array<double, 3> mapColor(vtkColorTransferFunction* colors, double value)
{
  if (!std::isfinite(value))
  {
    return undefinedColor;
  }
  std::array<double, 3> color;
  colors->GetColor(value, color.data());
  return color;
}
}
