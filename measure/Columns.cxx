#include "Columns.h"

#include <algorithm>
#include <limits>

namespace pexora::measure
{
namespace
{
double turn(const Point2& o, const Point2& a, const Point2& b)
{
  return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

bool holds(const std::vector<Point2>& outline, double x, double y)
{
  if (outline.size() < 3)
  {
    return false;
  }
  for (std::size_t k = 0; k < outline.size(); ++k)
  {
    if (turn(outline[k], outline[(k + 1) % outline.size()], { x, y }) < 0)
    {
      return false;
    }
  }
  return true;
}
}

std::vector<Point2> convexOutline(const Mesh& mesh)
{
  std::vector<Point2> points;
  points.reserve(mesh.triangles.size() * 3);
  for (const auto& tri : mesh.triangles)
  {
    for (auto id : tri)
    {
      points.push_back({ mesh.points[id][0], mesh.points[id][1] });
    }
  }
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
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], p) <= 0)
    {
      --k;
    }
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;)
  {
    while (k >= lower && turn(hull[k - 2], hull[k - 1], points[i]) <= 0)
    {
      --k;
    }
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

ColumnMap::ColumnMap(std::vector<Column> columns)
  : Columns(std::move(columns))
{
  for (const Column& column : this->Columns)
  {
    std::array<double, 4> box = { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
    for (const Point2& p : column.outline)
    {
      box = { std::min(box[0], p[0]), std::max(box[1], p[0]), std::min(box[2], p[1]), std::max(box[3], p[1]) };
    }
    this->Boxes.push_back(box);
  }
}

int ColumnMap::columnAt(double x, double y) const
{
  int best = -1;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t c = 0; c < this->Columns.size(); ++c)
  {
    const auto& box = this->Boxes[c];
    if (x < box[0] || x > box[1] || y < box[2] || y > box[3] || !holds(this->Columns[c].outline, x, y))
    {
      continue;
    }
    const Point2& centre = this->Columns[c].centre;
    const double distance = (x - centre[0]) * (x - centre[0]) + (y - centre[1]) * (y - centre[1]);
    if (distance < bestDistance)
    {
      bestDistance = distance;
      best = static_cast<int>(c);
    }
  }
  return best;
}
}
