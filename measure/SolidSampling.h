#ifndef PEXORA_MEASURE_SOLID_SAMPLING_H
#define PEXORA_MEASURE_SOLID_SAMPLING_H

#include "Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pexora::measure
{
// A regular grid of sample points in the x-y plane: sample (i, j) lies at
// x0 + (i + 1/2) spacing, y0 + (j + 1/2) spacing.
struct SampleGrid
{
  double x0 = 0, y0 = 0, spacing = 1;
  std::int64_t nx = 0, ny = 0;

  double x(std::int64_t i) const { return x0 + (i + 0.5) * spacing; }
  double y(std::int64_t j) const { return y0 + (j + 0.5) * spacing; }
  // The samples [first, last) whose x (or y) lies in [low, high].
  std::array<std::int64_t, 2> iRange(double low, double high) const { return range(low, high, x0, nx); }
  std::array<std::int64_t, 2> jRange(double low, double high) const { return range(low, high, y0, ny); }
  std::int64_t samples() const { return nx * ny; }

private:
  std::array<std::int64_t, 2> range(double low, double high, double origin, std::int64_t count) const
  {
    return { std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil((low - origin) / spacing - 0.5))),
      std::min<std::int64_t>(count, static_cast<std::int64_t>(std::floor((high - origin) / spacing - 0.5)) + 1) };
  }
};

// Square cells over the x-y rectangle (xmin xmax ymin ymax), as many as the
// target count comes to.
SampleGrid chooseGrid(const std::array<double, 4>& rectangle, std::int64_t targetSamples);

// A closed surface's solid along every vertical sample line of a grid: the
// sorted z where the line crosses the surface, taken in pairs as the
// intervals inside the solid (even-odd rule, so orientation does not
// matter). Exact in z; the only approximation is the x-y sampling.
class SampledSolid
{
public:
  struct Line
  {
    const double* begin = nullptr;
    const double* end = nullptr;
    bool empty() const { return begin == end; }
  };

  SampledSolid() = default;
  SampledSolid(const Mesh& mesh, const SampleGrid& grid);

  // The crossings along sample (i, j); none outside the surface's range.
  Line line(std::int64_t i, std::int64_t j) const;
  // Lines whose crossings did not pair up (an edge case of touching faces);
  // they count as empty.
  std::int64_t unpairedLines() const { return Unpaired; }
  // The solid's volume as the samples see it.
  double volume() const;

  std::int64_t i0 = 0, i1 = 0, j0 = 0, j1 = 0; // sample range [i0, i1) x [j0, j1)

private:
  SampleGrid Grid;
  std::vector<std::int64_t> Offsets;
  std::vector<double> Z;
  std::int64_t Unpaired = 0;
};

// Length of the inside intervals of one line, and of two lines together.
double insideLength(SampledSolid::Line line);
double overlapLength(SampledSolid::Line a, SampledSolid::Line b);
}

#endif
