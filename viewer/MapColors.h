#ifndef PEXORA_MAP_COLORS_H
#define PEXORA_MAP_COLORS_H

#include "MapFigures.h"

#include <vtkSmartPointer.h>

#include <array>
#include <vector>

class vtkColorTransferFunction;

namespace pexora
{
// Ends of the diverging map: Moreland's colour-blind-safe blue and red, with
// white between them at 0.
constexpr std::array<double, 3> divergingLow = { 0.230, 0.299, 0.754 };
constexpr std::array<double, 3> divergingHigh = { 0.706, 0.016, 0.150 };
// A barrel whose value is not defined: a grey no map gives.
constexpr std::array<double, 3> undefinedColor = { 0.55, 0.55, 0.55 };

// The range a map spans for these values (NaN ones left out): -m..m for a
// diverging map, m the largest size of a value; 0..m for a sequential one.
// Never empty: without values, or with all 0, m is 1.
std::array<double, 2> mapRange(const std::vector<double>& values, MapKind kind);

// The colours of a figure's map over a range from mapRange: blue, white at 0
// and red through Moreland's diverging colour space; white to the figure's
// full colour through CIE L*a*b*, so lightness alone tells the values apart.
vtkSmartPointer<vtkColorTransferFunction> mapColors(const MapFigure& figure, const std::array<double, 2>& range);

// The colour of a value; undefinedColor for NaN.
std::array<double, 3> mapColor(vtkColorTransferFunction* colors, double value);
}

#endif
