#include "TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pexora::measure
{
namespace
{
using Vec = std::array<double, 3>;

// Leaves of up to 16 triangles (a leaf's turned box passes over all of them
// at once; fewer levels build quicker); turned boxes on nodes of at most 128
// (above, a patch is curved too much for them to be thin, and each would
// cost a pass over all its triangles' corners to build). Both chosen by the
// time the reference data's distances took.
constexpr std::int32_t leafSize = 16;
constexpr std::int32_t framedSize = 128;

Vec sub(const Vec& a, const Vec& b)
{
  return { a[0] - b[0], a[1] - b[1], a[2] - b[2] };
}
double dot(const Vec& a, const Vec& b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec cross(const Vec& a, const Vec& b)
{
  return { a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0] };
}

// Squared distance from p to triangle a b c: the closest point by the
// triangle's Voronoi regions (vertices, edges, face).
double closestSquared(const Vec& p, const Vec& a, const Vec& b, const Vec& c)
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

// The gap beyond [low, high], less `pad`, squared; 0 within.
double squaredGap(double x, double low, double high, double pad)
{
  const double gap = std::max(low - x, x - high) - pad;
  return gap > 0 ? gap * gap : 0;
}

float roundedDown(double x)
{
  const float f = static_cast<float>(x);
  return static_cast<double>(f) <= x ? f : std::nextafter(f, -std::numeric_limits<float>::infinity());
}

float roundedUp(double x)
{
  const float f = static_cast<float>(x);
  return static_cast<double>(f) >= x ? f : std::nextafter(f, std::numeric_limits<float>::infinity());
}

Vec unit(const Vec& v)
{
  const double length = std::sqrt(dot(v, v));
  return { v[0] / length, v[1] / length, v[2] / length };
}
}

TriangleTree::TriangleTree(const Mesh& mesh)
{
  if (mesh.triangles.empty())
  {
    return;
  }
  // Triangle centres (single precision is enough to split by) with their
  // triangle, moved into tree order.
  std::vector<Item> order;
  order.reserve(mesh.triangles.size());
  for (const auto& tri : mesh.triangles)
  {
    const Vec& a = mesh.points[tri[0]];
    const Vec& b = mesh.points[tri[1]];
    const Vec& c = mesh.points[tri[2]];
    order.push_back({ { static_cast<float>((a[0] + b[0] + c[0]) / 3), static_cast<float>((a[1] + b[1] + c[1]) / 3),
                        static_cast<float>((a[2] + b[2] + c[2]) / 3) },
      static_cast<std::int32_t>(order.size()) });
    for (const Vec* corner : { &a, &b, &c })
    {
      for (double x : *corner)
      {
        this->Scale = std::max(this->Scale, std::abs(x));
      }
    }
  }
  this->Nodes.reserve(4 * mesh.triangles.size() / leafSize + 2);
  this->build(order, 0, static_cast<std::int32_t>(order.size()));

  std::vector<std::int32_t> renumbered(mesh.points.size(), -1);
  this->Triangles.reserve(order.size());
  // At most every point: grown point by point, the list would hold up to
  // twice that, and copy it.
  this->Points.reserve(mesh.points.size());
  for (const Item& item : order)
  {
    const auto& tri = mesh.triangles[item.triangle];
    std::array<std::int32_t, 3> corners;
    for (int k = 0; k < 3; ++k)
    {
      std::int32_t& id = renumbered[tri[k]];
      if (id < 0)
      {
        id = static_cast<std::int32_t>(this->Points.size());
        this->Points.push_back(mesh.points[tri[k]]);
      }
      corners[k] = id;
    }
    this->Triangles.push_back(corners);
  }
  // Each node's triangles, a stretch in tree order: a leaf's own, an inner
  // node's from its left child's first to its right child's last.
  std::vector<std::array<std::int32_t, 2>> ranges(this->Nodes.size());
  for (std::size_t index = this->Nodes.size(); index-- > 0;)
  {
    const Node& node = this->Nodes[index];
    ranges[index] = node.count > 0
      ? std::array<std::int32_t, 2>{ node.first, node.count }
      : std::array<std::int32_t, 2>{ ranges[index + 1][0], ranges[index + 1][1] + ranges[node.first][1] };
  }
  this->bound(ranges);
}

std::int32_t TriangleTree::build(std::vector<Item>& order, std::int32_t first, std::int32_t count)
{
  const std::int32_t index = static_cast<std::int32_t>(this->Nodes.size());
  this->Nodes.push_back({ {}, {}, {}, {}, 0, first, count });
  if (count <= leafSize)
  {
    return index;
  }

  // Split the triangle centres at the middle of their longest extent, or
  // where that leaves one side almost empty, at their median along it.
  std::array<float, 6> extent = { std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
    std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
    -std::numeric_limits<float>::max() };
  for (std::int32_t t = first; t < first + count; ++t)
  {
    const auto& c = order[t].centre;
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
  auto begin = order.begin() + first;
  const float middle = (extent[2 * axis] + extent[2 * axis + 1]) / 2;
  std::int32_t half = static_cast<std::int32_t>(
    std::partition(begin, begin + count, [axis, middle](const Item& a) { return a.centre[axis] < middle; }) - begin);
  if (half < count / 8 || half > count - count / 8)
  {
    half = count / 2;
    std::nth_element(begin, begin + half, begin + count,
      [axis](const Item& a, const Item& b) { return a.centre[axis] < b.centre[axis]; });
  }

  // The left child follows its parent; the parent keeps the right one.
  this->build(order, first, half);
  const std::int32_t right = this->build(order, first + half, count - half);
  this->Nodes[index].first = right;
  this->Nodes[index].count = 0;
  return index;
}

// Boxes from the leaves up (children come after their parent), then the
// turned boxes of the lower nodes.
void TriangleTree::bound(const std::vector<std::array<std::int32_t, 2>>& ranges)
{
  constexpr double huge = std::numeric_limits<double>::max();
  std::vector<Vec> normals(this->Nodes.size());
  for (std::size_t index = this->Nodes.size(); index-- > 0;)
  {
    Node& node = this->Nodes[index];
    if (node.count > 0)
    {
      std::array<double, 6> box = { huge, -huge, huge, -huge, huge, -huge };
      Vec normal{};
      for (std::int32_t t = node.first; t < node.first + node.count; ++t)
      {
        const auto& ids = this->Triangles[t];
        const std::array<Vec, 3> tri = { this->Points[ids[0]], this->Points[ids[1]], this->Points[ids[2]] };
        for (const Vec& p : tri)
        {
          for (int axis = 0; axis < 3; ++axis)
          {
            box[2 * axis] = std::min(box[2 * axis], p[axis]);
            box[2 * axis + 1] = std::max(box[2 * axis + 1], p[axis]);
          }
        }
        // Twice the triangle's area along its normal: the patch's normal
        // is their sum.
        const Vec n = cross(sub(tri[1], tri[0]), sub(tri[2], tri[0]));
        normal = { normal[0] + n[0], normal[1] + n[1], normal[2] + n[2] };
      }
      for (int k = 0; k < 6; k += 2)
      {
        node.box[k] = roundedDown(box[k]);
        node.box[k + 1] = roundedUp(box[k + 1]);
      }
      normals[index] = normal;
      continue;
    }
    const Node& left = this->Nodes[index + 1];
    const Node& right = this->Nodes[node.first];
    for (int k = 0; k < 6; k += 2)
    {
      node.box[k] = std::min(left.box[k], right.box[k]);
      node.box[k + 1] = std::max(left.box[k + 1], right.box[k + 1]);
    }
    const Vec& a = normals[index + 1];
    const Vec& b = normals[node.first];
    normals[index] = { a[0] + b[0], a[1] + b[1], a[2] + b[2] };
  }

  for (std::size_t index = 0; index < this->Nodes.size(); ++index)
  {
    Node& node = this->Nodes[index];
    const Vec& normal = normals[index];
    if (ranges[index][1] > framedSize || !(dot(normal, normal) > 0) || !std::isfinite(dot(normal, normal)))
    {
      continue;
    }
    // The first axis along the normal, the second across it towards the
    // box's longest side, the third across both.
    const Vec n = unit(normal);
    int longest = 0;
    for (int axis = 1; axis < 3; ++axis)
    {
      if (node.box[2 * axis + 1] - node.box[2 * axis] > node.box[2 * longest + 1] - node.box[2 * longest])
      {
        longest = axis;
      }
    }
    Vec along{};
    along[longest] = 1;
    Vec u = sub(along, { n[0] * n[longest], n[1] * n[longest], n[2] * n[longest] });
    if (!(dot(u, u) > 1e-6))
    {
      along = {};
      along[(longest + 1) % 3] = 1;
      u = sub(along, { n[0] * n[(longest + 1) % 3], n[1] * n[(longest + 1) % 3], n[2] * n[(longest + 1) % 3] });
    }
    u = unit(u);
    const Vec v = cross(n, u);
    for (int k = 0; k < 3; ++k)
    {
      node.axes[k] = static_cast<float>(n[k]);
      node.axes[3 + k] = static_cast<float>(u[k]);
      node.axes[6 + k] = static_cast<float>(v[k]);
    }
    // The range along the axes as stored, so that the box holds every point.
    std::array<Vec, 3> axes;
    for (int a = 0; a < 3; ++a)
    {
      axes[a] = { node.axes[3 * a], node.axes[3 * a + 1], node.axes[3 * a + 2] };
    }
    std::array<double, 3> low = { huge, huge, huge }, high = { -huge, -huge, -huge };
    for (std::int32_t t = ranges[index][0]; t < ranges[index][0] + ranges[index][1]; ++t)
    {
      for (std::int32_t id : this->Triangles[t])
      {
        const Vec& p = this->Points[id];
        for (int a = 0; a < 3; ++a)
        {
          const double x = dot(axes[a], p);
          low[a] = std::min(low[a], x);
          high[a] = std::max(high[a], x);
        }
      }
    }
    for (int a = 0; a < 3; ++a)
    {
      node.low[a] = roundedDown(low[a]);
      node.high[a] = roundedUp(high[a]);
    }
    node.framed = 1;
  }
}

// No more than the squared distance from p to any point of the node's
// triangles: the gaps to its turned box, or else its axis-aligned one, less
// `pad`, which exceeds their rounding.
double TriangleTree::lowerBound(const Node& node, const Point& p, double pad) const
{
  double bound = 0;
  if (!node.framed)
  {
    for (int axis = 0; axis < 3; ++axis)
    {
      bound += squaredGap(p[axis], node.box[2 * axis], node.box[2 * axis + 1], pad);
    }
    return bound;
  }
  for (int a = 0; a < 3; ++a)
  {
    const double x = double(node.axes[3 * a]) * p[0] + double(node.axes[3 * a + 1]) * p[1] +
      double(node.axes[3 * a + 2]) * p[2];
    bound += squaredGap(x, node.low[a], node.high[a], pad);
  }
  // The single-precision axes are orthonormal only to about 1e-7.
  return bound * (1 - 1e-6);
}

double TriangleTree::squaredDistance(const Point& p, std::int32_t triangle) const
{
  const auto& tri = this->Triangles[triangle];
  return closestSquared(p, this->Points[tri[0]], this->Points[tri[1]], this->Points[tri[2]]);
}

TriangleTree::Nearest TriangleTree::nearest(const Point& p, double enough, std::int32_t hint) const
{
  if (this->Nodes.empty())
  {
    return { std::numeric_limits<double>::infinity(), -1 };
  }
  // The largest double rather than infinity: a point with a NaN coordinate
  // is nearer no triangle and keeps it.
  Nearest found = { std::numeric_limits<double>::max(), -1 };
  if (hint >= 0 && hint < static_cast<std::int32_t>(this->Triangles.size()))
  {
    const double squared = this->squaredDistance(p, hint);
    if (squared < found.squared)
    {
      found = { squared, hint };
    }
    if (found.squared <= enough)
    {
      return found;
    }
  }
  // Far beyond the rounding of coordinates this large (about 1e-16 of them).
  const double pad = 1e-12 * (this->Scale + std::max({ std::abs(p[0]), std::abs(p[1]), std::abs(p[2]) }));

  struct Pending
  {
    std::int32_t index;
    double bound;
  };
  // Each split leaves at least an eighth on either side: any tree of int32
  // triangles is less than 160 levels deep, and the stack holds at most
  // one more than the levels.
  Pending stack[256];
  int depth = 0;
  stack[depth++] = { 0, this->lowerBound(this->Nodes[0], p, pad) };
  while (depth > 0)
  {
    const Pending pending = stack[--depth];
    if (pending.bound >= found.squared)
    {
      continue;
    }
    const Node& node = this->Nodes[pending.index];
    if (node.count > 0)
    {
      for (std::int32_t t = node.first; t < node.first + node.count; ++t)
      {
        const double squared = this->squaredDistance(p, t);
        if (squared < found.squared)
        {
          found = { squared, t };
        }
      }
      if (found.squared <= enough)
      {
        return found;
      }
      continue;
    }
    // The nearer child last, so that it is searched first.
    const std::int32_t left = pending.index + 1;
    const std::int32_t right = node.first;
    const double leftBound = this->lowerBound(this->Nodes[left], p, pad);
    const double rightBound = this->lowerBound(this->Nodes[right], p, pad);
    const bool leftNearer = leftBound <= rightBound;
    const Pending near = leftNearer ? Pending{ left, leftBound } : Pending{ right, rightBound };
    const Pending far = leftNearer ? Pending{ right, rightBound } : Pending{ left, leftBound };
    if (far.bound < found.squared)
    {
      stack[depth++] = far;
    }
    if (near.bound < found.squared)
    {
      stack[depth++] = near;
    }
  }
  return found;
}

double TriangleTree::distance(const Point& p) const
{
  return std::sqrt(this->nearest(p).squared);
}
}
