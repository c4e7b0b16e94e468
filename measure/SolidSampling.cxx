/*
 * Turns a closed mesh into sorted z crossings along the vertical lines of an x-y grid, from which
 * volumes and overlaps come as sums of interval lengths. The grid is chosen first, and solids to
 * be compared must share it, since their lines are matched by (i, j). Building a solid gathers
 * crossings triangle by triangle and regroups them by line in one flat array. The line views point
 * into that array, so they must not outlive their solid.
 */
#include "SolidSampling.h"

#include "VerticalLine.h"

#include <algorithm>
#include <cmath>

namespace pexora::measure
{
// A rectangle of 400 by 100 with a target of 10000 gives a spacing of 2 and 200 by 50 samples.
// Counts are rounded up so that the cells cover the whole rectangle.
SampleGrid chooseGrid(const std::array<double, 4>& rectangle, std::int64_t targetSamples)
{
  const double width = std::max(rectangle[1] - rectangle[0], 0.0);
  const double height = std::max(rectangle[3] - rectangle[2], 0.0);
  const double target = static_cast<double>(std::max<std::int64_t>(targetSamples, 1));
  SampleGrid grid;
  // A rectangle without area (models seen edge-on from above, or none) still
  // gets a grid of at most the target count along its length.
  grid.spacing = width > 0 && height > 0 ? std::sqrt(width * height / target) : std::max(width, height) / target;
  // Zero extent gives a spacing of 0, by which the lines below would divide; the negated test
  // catches NaN as well.
  if (!(grid.spacing > 0) || !std::isfinite(grid.spacing))
  {
    grid.spacing = 1;
  }
  grid.nx = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(width / grid.spacing)));
  grid.ny = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(height / grid.spacing)));
  // Centred on the rectangle, so that its edges are not sampled lopsidedly.
  grid.x0 = (rectangle[0] + rectangle[1]) / 2 - grid.nx * grid.spacing / 2;
  grid.y0 = (rectangle[2] + rectangle[3]) / 2 - grid.ny * grid.spacing / 2;
  return grid;
}

namespace
{
// Calls visit(i, j, z) for each hit in the order of the triangles, so the crossings of one line
// arrive scattered and unsorted.
template <typename Visit>
void visitCrossings(const Mesh& mesh, const SampleGrid& grid, Visit visit)
{
  for (const auto& tri : mesh.triangles)
  {
    const Point& a = mesh.points[tri[0]];
    const Point& b = mesh.points[tri[1]];
    const Point& c = mesh.points[tri[2]];
    const VerticalTriangle triangle(a, b, c);
    if (triangle.edgeOn())
    {
      continue;
    }
    const auto is = grid.iRange(std::min({ a[0], b[0], c[0] }), std::max({ a[0], b[0], c[0] }));
    const auto js = grid.jRange(std::min({ a[1], b[1], c[1] }), std::max({ a[1], b[1], c[1] }));
    for (std::int64_t j = js[0]; j < js[1]; ++j)
    {
      for (std::int64_t i = is[0]; i < is[1]; ++i)
      {
        double z = 0;
        if (triangle.cross(grid.x(i), grid.y(j), z))
        {
          visit(i, j, z);
        }
      }
    }
  }
}
}

SampledSolid::SampledSolid(const Mesh& mesh, const SampleGrid& grid)
  : Grid(grid)
{
  if (mesh.triangles.empty())
  {
    return;
  }
  // Only points that triangles use set the range; each triangle's own range then lies within it,
  // which keeps index() in bounds.
  double xmin = mesh.points[mesh.triangles[0][0]][0], xmax = xmin;
  double ymin = mesh.points[mesh.triangles[0][0]][1], ymax = ymin;
  for (const auto& tri : mesh.triangles)
  {
    for (auto id : tri)
    {
      xmin = std::min(xmin, mesh.points[id][0]);
      xmax = std::max(xmax, mesh.points[id][0]);
      ymin = std::min(ymin, mesh.points[id][1]);
      ymax = std::max(ymax, mesh.points[id][1]);
    }
  }
  const auto is = grid.iRange(xmin, xmax);
  const auto js = grid.jRange(ymin, ymax);
  this->i0 = is[0], this->i1 = is[1], this->j0 = js[0], this->j1 = js[1];
  if (this->i1 <= this->i0 || this->j1 <= this->j0)
  {
    // A mesh that slips between the samples gets an empty range, so line() returns before it
    // touches the empty Offsets.
    this->i0 = this->i1 = this->j0 = this->j1 = 0;
    return;
  }
  const std::int64_t width = this->i1 - this->i0;
  const std::int64_t lines = width * (this->j1 - this->j0);
  auto index = [&](std::int64_t i, std::int64_t j) { return (j - this->j0) * width + (i - this->i0); };

  // The crossings in the triangles' order, then placed line by line.
  struct Crossing
  {
    std::int64_t line;
    double z;
  };
  std::vector<Crossing> crossings;
  crossings.reserve(mesh.triangles.size());
  visitCrossings(mesh, grid, [&](std::int64_t i, std::int64_t j, double z) { crossings.push_back({ index(i, j), z }); });
  // Counts go one slot late so that the running sum turns them into starts: lines with 2, 0 and 4
  // crossings give Offsets 0, 2, 2, 6, and the last line owns Z[2] to Z[5].
  this->Offsets.assign(lines + 1, 0);
  for (const Crossing& crossing : crossings)
  {
    ++this->Offsets[crossing.line + 1];
  }
  for (std::int64_t k = 0; k < lines; ++k)
  {
    this->Offsets[k + 1] += this->Offsets[k];
  }
  this->Z.resize(this->Offsets[lines]);
  std::vector<std::int64_t> next(this->Offsets.begin(), this->Offsets.end() - 1);
  for (const Crossing& crossing : crossings)
  {
    this->Z[next[crossing.line]++] = crossing.z;
  }
  for (std::int64_t k = 0; k < lines; ++k)
  {
    auto begin = this->Z.begin() + this->Offsets[k];
    auto end = this->Z.begin() + this->Offsets[k + 1];
    std::sort(begin, end);
    if ((end - begin) % 2 != 0)
    {
      ++this->Unpaired;
    }
  }
}

SampledSolid::Line SampledSolid::line(std::int64_t i, std::int64_t j) const
{
  if (i < this->i0 || i >= this->i1 || j < this->j0 || j >= this->j1)
  {
    return {};
  }
  const std::int64_t k = (j - this->j0) * (this->i1 - this->i0) + (i - this->i0);
  const std::int64_t count = this->Offsets[k + 1] - this->Offsets[k];
  // Readers step two values at a time, so an odd count would carry them past the end.
  if (count % 2 != 0)
  {
    return {};
  }
  const double* base = this->Z.data();
  return { base + this->Offsets[k], base + this->Offsets[k + 1] };
}

double SampledSolid::volume() const
{
  double sum = 0;
  for (std::int64_t j = this->j0; j < this->j1; ++j)
  {
    for (std::int64_t i = this->i0; i < this->i1; ++i)
    {
      sum += insideLength(this->line(i, j));
    }
  }
  return sum * this->Grid.spacing * this->Grid.spacing;
}

double insideLength(SampledSolid::Line line)
{
  double length = 0;
  for (const double* z = line.begin; z != line.end; z += 2)
  {
    length += z[1] - z[0];
  }
  return length;
}

double overlapLength(SampledSolid::Line a, SampledSolid::Line b)
{
  double length = 0;
  const double* p = a.begin;
  const double* q = b.begin;
  // Of the two current intervals, the one that ends first can meet nothing further and is left
  // behind. The interval 0 to 5 against 1 to 2 and 4 to 9 adds 1 and then 1.
  while (p != a.end && q != b.end)
  {
    length += std::max(0.0, std::min(p[1], q[1]) - std::max(p[0], q[0]));
    if (p[1] < q[1])
    {
      p += 2;
    }
    else
    {
      q += 2;
    }
  }
  return length;
}
}
