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
  this->Centres.reserve(mesh.triangles.size());
  for (const auto& tri : mesh.triangles)
  {
    this->Triangles.push_back({ mesh.points[tri[0]], mesh.points[tri[1]], mesh.points[tri[2]] });
    const auto& t = this->Triangles.back();
    this->Centres.push_back(
      { (t[0][0] + t[1][0] + t[2][0]) / 3, (t[0][1] + t[1][1] + t[2][1]) / 3, (t[0][2] + t[1][2] + t[2][2]) / 3 });
  }
  if (!this->Triangles.empty())
  {
    this->Nodes.reserve(2 * this->Triangles.size() / 4 + 2);
    this->build(0, static_cast<std::int32_t>(this->Triangles.size()));
  }
}

std::int32_t TriangleTree::build(std::int32_t first, std::int32_t count)
{
  constexpr std::int32_t leafSize = 4;
  const std::int32_t index = static_cast<std::int32_t>(this->Nodes.size());
  Node node;
  node.box = { std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
    -std::numeric_limits<double>::max() };
  for (std::int32_t t = first; t < first + count; ++t)
  {
    for (const Vec& p : this->Triangles[t])
    {
      for (int axis = 0; axis < 3; ++axis)
      {
        node.box[2 * axis] = std::min(node.box[2 * axis], p[axis]);
        node.box[2 * axis + 1] = std::max(node.box[2 * axis + 1], p[axis]);
      }
    }
  }
  node.first = first;
  node.count = count;
  this->Nodes.push_back(node);
  if (count <= leafSize)
  {
    return index;
  }

  // Split at the median of the triangle centres along the longest side.
  int axis = 0;
  for (int a = 1; a < 3; ++a)
  {
    if (node.box[2 * a + 1] - node.box[2 * a] > node.box[2 * axis + 1] - node.box[2 * axis])
    {
      axis = a;
    }
  }
  const std::int32_t half = count / 2;
  std::vector<std::int32_t> order(count);
  std::iota(order.begin(), order.end(), first);
  std::nth_element(order.begin(), order.begin() + half, order.end(),
    [&](std::int32_t a, std::int32_t b) { return this->Centres[a][axis] < this->Centres[b][axis]; });
  std::vector<std::array<Vec, 3>> triangles(count);
  std::vector<Vec> centres(count);
  for (std::int32_t k = 0; k < count; ++k)
  {
    triangles[k] = this->Triangles[order[k]];
    centres[k] = this->Centres[order[k]];
  }
  std::copy(triangles.begin(), triangles.end(), this->Triangles.begin() + first);
  std::copy(centres.begin(), centres.end(), this->Centres.begin() + first);

  // The left child follows its parent; the parent keeps the right one.
  this->Nodes[index].count = 0;
  this->build(first, half);
  this->Nodes[index].first = this->build(first + half, count - half);
  return index;
}

double TriangleTree::distance(const std::array<double, 3>& p) const
{
  if (this->Nodes.empty())
  {
    return std::numeric_limits<double>::infinity();
  }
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
      continue;
    }
    // The nearer child last, so that it is searched first.
    const std::int32_t left = index + 1;
    const std::int32_t right = node.first;
    const bool leftNearer =
      boxSquaredDistance(this->Nodes[left].box, p) <= boxSquaredDistance(this->Nodes[right].box, p);
    stack[depth++] = leftNearer ? right : left;
    stack[depth++] = leftNearer ? left : right;
  }
  return std::sqrt(best);
}
}
