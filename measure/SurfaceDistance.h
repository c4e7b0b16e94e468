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

// Symmetric distances between two surfaces: from every point of each that a
// triangle uses to the closest point on the other's triangles (not its
// nearest vertex), both directions in one set: its maximum (the Hausdorff
// distance), 95th percentile (nearest rank) and mean. NaN when either has no
// triangles.
SurfaceDistances surfaceDistances(const Mesh& a, const Mesh& b);
}

#endif
