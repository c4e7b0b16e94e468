#ifndef PEXORA_MEASURE_SURFACE_DISTANCE_H
#define PEXORA_MEASURE_SURFACE_DISTANCE_H

#include "Figures.h"

namespace pexora::measure
{
struct SurfaceDistances
{
  double hausdorff;
  double p95;
  double mean;
};

// Symmetric distances between two surfaces, from points of each to the
// closest point on the other's triangles (not its nearest vertex), both
// directions in one set. The maximum (Hausdorff distance) is taken over every
// point a triangle uses. The 95th percentile (nearest rank) and the mean are
// taken over an even selection of at most `spreadPoints` of them per surface
// (every k-th point): an exact distance far from a finely triangulated
// surface costs hundreds of triangle tests, and the selection changes them
// by far less than the surfaces' own detail. NaN when either surface has no
// triangles.
constexpr std::size_t spreadPoints = 20000;
SurfaceDistances surfaceDistances(const Mesh& a, const Mesh& b, std::size_t spread = spreadPoints);
}

#endif
