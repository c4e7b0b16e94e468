/*
 * Assigns the samples of an x-y grid to columns, each bounded by a convex outline. convexOutline
 * drops z from a mesh's used points and wraps them in a hull. ColumnMap boxes each outline once;
 * columnsOf takes its rows from the box, cuts each row with the outline's edges to get a stretch
 * of x, and settles overlaps by the nearer centre.
 */
#include "Columns.h"

#include <algorithm>
#include <limits>

namespace pexora::measure
{
namespace
{
// Twice the signed area of the triangle o, a, b: positive for a left turn, zero on a straight
// line. (0,0), (1,0), (1,1) gives 1.
double turn(const Point2& o, const Point2& a, const Point2& b)
{
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}
}

std::vector<Point2> convexOutline(const Mesh& mesh)
{
  // Each point once, however many triangles share it.
  std::vector<char> used(mesh.points.size(), 0);
  for (const auto& tri : mesh.triangles)
  {
    for (auto id : tri)
    {
      used[id] = 1;
    }
  }
  std::vector<Point2> points;
  for (std::size_t id = 0; id < used.size(); ++id)
  {
    if (used[id])
    {
      points.push_back({ mesh.points[id][0], mesh.points[id][1] });
    }
  }
  // Sorting by x, then y, brings equal points together for unique and gives the order the hull
  // chain relies on.
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3)
  {
    return points;
  }
  // Andrew's monotone chain: lower hull, then upper hull.
  std::vector<Point2> hull(2 * points.size());
  std::size_t k = 0;
  for (const Point2& p : points)
  {
    // Zero counts as a failed turn, so points in the middle of a straight edge are dropped.
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0)
    {
      --k;
    }
    hull[k++] = p;
  }
  // Begins at the last point but one, as the last already ends the lower hull; the bound "lower"
  // keeps that hull from being popped.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;)
  {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
    {
      --k;
    }
    hull[k++] = points[i];
  }
  // The upper hull ends on the first point again, so that repeat is cut off.
  hull.resize(k - 1);
  return hull;
}

ColumnMap::ColumnMap(std::vector<Column> columns)
  : Columns(std::move(columns))
{
  for (const Column& column : this->Columns)
  {
    // Order is x min, x max, y min, y max. It starts inside out, so the first point sets all four.
    std::array<double, 4> box = { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
    for (const Point2& p : column.outline)
    {
      box = { std::min(box[0], p[0]), std::max(box[1], p[0]), std::min(box[2], p[1]), std::max(box[3], p[1]) };
    }
    this->Boxes.push_back(box);
  }
}

std::vector<std::int16_t> ColumnMap::columnsOf(const SampleGrid& grid) const
{
  std::vector<std::int16_t> columns(static_cast<std::size_t>(grid.samples()), -1);
  for (std::size_t c = 0; c < this->Columns.size(); ++c)
  {
    const std::vector<Point2>& outline = this->Columns[c].outline;
    // Fewer than three corners enclose no area, so such a column takes no sample.
    if (outline.size() < 3)
    {
      continue;
    }
    const auto& box = this->Boxes[c];
    const auto js = grid.jRange(box[2], box[3]);
    for (std::int64_t j = js[0]; j < js[1]; ++j)
    {
      // A convex outline meets a row in one stretch of x.
      const double y = grid.y(j);
      double low = std::numeric_limits<double>::max(), high = -std::numeric_limits<double>::max();
      for (std::size_t k = 0; k < outline.size(); ++k)
      {
        const Point2& a = outline[k];
        const Point2& b = outline[(k + 1) % outline.size()];
        // Both ends count, so a corner lying on the row is met by two edges, which does not change
        // the minimum and maximum.
        if ((a[1] <= y && y <= b[1]) || (b[1] <= y && y <= a[1]))
        {
          // A level edge would divide by zero, so it gives both its ends instead. Otherwise x is
          // interpolated: from (0,0) to (4,2), y = 1 gives 2.
          const double x = a[1] == b[1] ? std::min(a[0], b[0]) : a[0] + (y - a[1]) / (b[1] - a[1]) * (b[0] - a[0]);
          const double xEnd = a[1] == b[1] ? std::max(a[0], b[0]) : x;
          low = std::min(low, x);
          high = std::max(high, xEnd);
        }
      }
      const auto is = grid.iRange(low, high);
      for (std::int64_t i = is[0]; i < is[1]; ++i)
      {
        std::int16_t& taken = columns[static_cast<std::size_t>(j * grid.nx + i)];
        // Columns come in index order and each sample keeps the best so far, so after the last one
        // the nearest has it.
        if (taken < 0 || this->nearer(c, static_cast<std::size_t>(taken), grid.x(i), y))
        {
          taken = static_cast<std::int16_t>(c);
        }
      }
    }
  }
  return columns;
}

// Squared distances order like distances and save the roots. The comparison is strict, so on a tie
// the column with the lower index keeps the sample.
bool ColumnMap::nearer(std::size_t a, std::size_t b, double x, double y) const
{
  const Point2& ca = this->Columns[a].centre;
  const Point2& cb = this->Columns[b].centre;
  return (x - ca[0]) * (x - ca[0]) + (y - ca[1]) * (y - ca[1]) < (x - cb[0]) * (x - cb[0]) + (y - cb[1]) * (y - cb[1]);
}
}
