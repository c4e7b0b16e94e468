#ifndef PEXORA_MAP_FIGURES_H
#define PEXORA_MAP_FIGURES_H

#include "Figures.h"

#include <array>
#include <cstddef>
#include <string>

namespace pexora
{
// How a figure's values become colours: around 0 for a change, from 0 up for
// an amount.
enum class MapKind
{
  Diverging,
  Sequential,
};

// One figure the barrel map can show, per barrel column.
struct MapFigure
{
  const char* name;  // in file names: map-<name>.png
  const char* title; // on the colour bar and in the mode label
  const char* unit;
  MapKind kind;
  // The colour of the sequential map's far end (its near end is white).
  std::array<double, 3> fullColor;
};

// The figures in the order the map key steps through them.
constexpr std::array<MapFigure, 5> mapFigures = { {
  { "difference", "Deprived minus control share", "% points", MapKind::Diverging, { 0, 0, 0 } },
  { "control-share", "Control share", "% of control", MapKind::Sequential, { 0.0, 0.45, 0.2 } },
  { "deprived-share", "Deprived share", "% of deprived", MapKind::Sequential, { 0.7, 0.05, 0.1 } },
  { "inside-control", "Barrel inside control", "% of barrel", MapKind::Sequential, { 0.0, 0.45, 0.2 } },
  { "inside-deprived", "Barrel inside deprived", "% of barrel", MapKind::Sequential, { 0.7, 0.05, 0.1 } },
} };

// A barrel column's value of figure `figure` (an index into mapFigures), NaN
// where it is not defined.
double mapValue(const measure::DatasetFigures& figures, std::size_t figure, std::size_t column);

// Why a barrel column's value is not defined, e.g. "not closed (4 open
// edges)" of the barrel itself or "control volume: not closed ...".
std::string mapValueWhy(const measure::DatasetFigures& figures, std::size_t figure, std::size_t column);

// The value as printed on the barrel: one decimal, a sign for a change, NA.
std::string mapValueText(double value, MapKind kind);
}

#endif
