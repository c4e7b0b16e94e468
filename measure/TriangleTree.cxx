#include "TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace pexora::measure
{
namespace
{
using Vec = std::array<double, 3>;

Vec sub(const Vec& a, const Vec& b)
{
  return { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
}
double dot(const Vec& a, const Vec& b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Squared distance from p to triangle a b c: the closest point by the
// triangle's Voronoi regions (vertices, edges, face).
double squaredDistance(const Vec& p, const Vec& a, const Vec& b, const Vec& c)
{
  const Vec ab = sub(b, a), ac = sub(c, a), ap = sub(p, a);
  const double d1 = dot(ab, ap), d2 = dot(ac, ap);
  auto squared = [&](const Vec& q) {
    const Vec d = sub(p, q);
    return dot(d, d);
  };
  auto along = [](const Vec& from, const Vec& dir, double t) {
    return Vec{ from[0] + t * dir[0], from[1] + t * dir[1], from[2] + t * dir[2] };
  };
  if (d1 <= 0 && d2 <= 0)
  {
    return squared(a);
  }
  const Vec bp = sub(p, b);
  const double d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3)
  {
    return squared(b);
  }
  const double vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0)
  {
    return squared(along(a, ab, d1 / (d1 - d3)));
  }
  const Vec cp = sub(p, c);
  const double d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6)
  {
    return squared(c);
  }
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0)
  {
    return squared(along(a, ac, d2 / (d2 - d6)));
  }
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
  {
    return squared(along(b, sub(c, b), (d4 - d3) / ((d4 - d3) + (d5 - d6))));
  }
  const double denominator = va + vb + vc;
  if (denominator == 0)
  {
    // A degenerate triangle: its edges hold every point of it.
    return std::min({ squared(a), squared(b), squared(c) });
  }
  const double v = vb / denominator, w = vc / denominator;
  return squared({ a[0] + ab[0] * v + ac[0] * w, a[1] + ab[1] * v + ac[1] * w, a[2] + ab[2] * v + ac[2] * w });
}

double boxSquaredDistance(const std::array<double, 6>& box, const Vec& p)
{
  double sum = 0;
  for (int axis = 0; axis < 3; ++axis)
  {
    const double below = box[2 * axis] - p[axis];
    const double above = p[axis] - box[2 * axis + 1];
    const double gap = std::max({ below, above, 0.0 });
    sum += gap * gap;
  }
  return sum;
}
}

TriangleTree::TriangleTree(const Mesh& mesh)
{
  this->Triangles.reserve(mesh.triangles.size());
  this->Order.reserve(mesh.triangles.size());
  for (const auto& tri : mesh.triangles)
  {
    this->Triangles.push_back({ mesh.points[tri[0]], mesh.points[tri[1]], mesh.points[tri[2]] });
    const auto& t = this->Triangles.back();
    this->Order.push_back({ { static_cast<float>((t[0][0] + t[1][0] + t[2][0]) / 3),
                              static_cast<float>((t[0][1] + t[1][1] + t[2][1]) / 3),
                              static_cast<float>((t[0][2] + t[1][2] + t[2][2]) / 3) },
      static_cast<std::int32_t>(this->Order.size()) });
  }
  if (!this->Triangles.empty())
  {
    this->Nodes.reserve(this->Triangles.size() / 2 + 2);
    this->build(0, static_cast<std::int32_t>(this->Triangles.size()));
    std::vector<std::array<Vec, 3>> ordered(this->Triangles.size());
    for (std::size_t k = 0; k < ordered.size(); ++k)
    {
      ordered[k] = this->Triangles[this->Order[k].triangle];
    }
    this->Triangles = std::move(ordered);
  }
  this->Order = {};
}

std::int32_t TriangleTree::build(std::int32_t first, std::int32_t count)
{
  constexpr std::int32_t leafSize = 4;
  constexpr double huge = std::numeric_limits<double>::max();
  const std::int32_t index = static_cast<std::int32_t>(this->Nodes.size());
  this->Nodes.push_back({ { huge, -huge, huge, -huge, huge, -huge }, first, count });
  if (count <= leafSize)
  {
    auto& box = this->Nodes[index].box;
    for (std::int32_t t = first; t < first + count; ++t)
    {
      for (const Vec& p : this->Triangles[this->Order[t].triangle])
      {
        for (int axis = 0; axis < 3; ++axis)
        {
          box[2 * axis] = std::min(box[2 * axis], p[axis]);
          box[2 * axis + 1] = std::max(box[2 * axis + 1], p[axis]);
        }
      }
    }
    return index;
  }

  // Split at the median of the triangle centres along their longest extent.
  std::array<float, 6> extent = { std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max() };
  for (std::int32_t t = first; t < first + count; ++t)
  {
    const auto& c = this->Order[t].centre;
    for (int axis = 0; axis < 3; ++axis)
    {
      extent[2 * axis] = std::min(extent[2 * axis], c[axis]);
      extent[2 * axis + 1] = std::max(extent[2 * axis + 1], c[axis]);
    }
  }
  int axis = 0;
  for (int a = 1; a < 3; ++a)
  {
    if (extent[2 * a + 1] - extent[2 * a] > extent[2 * axis + 1] - extent[2 * axis])
    {
      axis = a;
    }
  }
  const std::int32_t half = count / 2;
  auto begin = this->Order.begin() + first;
  std::nth_element(begin, begin + half, begin + count,
    [axis](const Item& a, const Item& b) { return a.centre[axis] < b.centre[axis]; });

  // The left child follows its parent; the parent keeps the right one. Its
  // box holds both children's.
  this->build(first, half);
  const std::int32_t right = this->build(first + half, count - half);
  Node& node = this->Nodes[index];
  node.first = right;
  node.count = 0;
  for (int k = 0; k < 3; ++k)
  {
    node.box[2 * k] = std::min(this->Nodes[index + 1].box[2 * k], this->Nodes[right].box[2 * k]);
    node.box[2 * k + 1] = std::max(this->Nodes[index + 1].box[2 * k + 1], this->Nodes[right].box[2 * k + 1]);
  }
  return index;
}

double TriangleTree::distance(const std::array<double, 3>& p) const
{
  return this->Nodes.empty() ? std::numeric_limits<double>::infinity() : std::sqrt(this->search(p, -1));
}

bool TriangleTree::within(const std::array<double, 3>& p, double limit) const
{
  return !this->Nodes.empty() && this->search(p, limit * limit) <= limit * limit;
}

double TriangleTree::search(const std::array<double, 3>& p, double stopBelow) const
{
  double best = std::numeric_limits<double>::max();
  std::int32_t stack[128];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0)
  {
    const std::int32_t index = stack[--depth];
    const Node& node = this->Nodes[index];
    if (boxSquaredDistance(node.box, p) >= best)
    {
      continue;
    }
    if (node.count > 0)
    {
      for (std::int32_t t = node.first; t < node.first + node.count; ++t)
      {
        const auto& tri = this->Triangles[t];
        best = std::min(best, squaredDistance(p, tri[0], tri[1], tri[2]));
      }
      if (best <= stopBelow)
      {
        return best;
      }
      continue;
    }
    // The nearer child last, so that it is searched first.
    const std::int32_t left = index + 1;
    const std::int32_t right = node.first;
    const bool leftNearer = boxSquaredDistance(this->Nodes[left].box, p) <= boxSquaredDistance(this->Nodes[right].box, p);
    stack[depth++] = leftNearer ? right : left;
    stack[depth++] = leftNearer ? left : right;
  }
  return best;
}
}
