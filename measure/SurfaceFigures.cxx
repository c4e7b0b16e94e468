#include "SurfaceFigures.h"

#include "VerticalLine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace pexora::measure
{
namespace
{
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();

struct EdgeUse
{
  std::int64_t low, high; // point ids, low < high
  std::int64_t triangle;
  bool forward; // the triangle runs low -> high
};

// Every triangle's edges, ordered by their points (low, then high): counted
// into one bucket per low point, then each bucket, a handful of edges,
// ordered by the high point. The uses of one edge come together, in no
// particular order.
std::vector<EdgeUse> sortedEdgeUses(const Mesh& mesh)
{
  std::vector<std::size_t> bucket(mesh.points.size() + 1, 0);
  auto eachUse = [&mesh](auto visit) {
    for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
    {
      const auto& tri = mesh.triangles[t];
      for (int k = 0; k < 3; ++k)
      {
        const std::int64_t from = tri[k], to = tri[(k + 1) % 3];
        visit(EdgeUse{ std::min(from, to), std::max(from, to), static_cast<std::int64_t>(t), from < to });
      }
    }
  };
  eachUse([&bucket](const EdgeUse& use) { ++bucket[use.low + 1]; });
  for (std::size_t k = 1; k < bucket.size(); ++k)
  {
    bucket[k] += bucket[k - 1];
  }
  std::vector<EdgeUse> uses(mesh.triangles.size() * 3);
  std::vector<std::size_t> next(bucket.begin(), bucket.end() - 1);
  eachUse([&uses, &next](const EdgeUse& use) { uses[next[use.low]++] = use; });
  for (std::size_t k = 0; k + 1 < bucket.size(); ++k)
  {
    std::sort(uses.begin() + bucket[k], uses.begin() + bucket[k + 1],
      [](const EdgeUse& a, const EdgeUse& b) { return a.high < b.high; });
  }
  return uses;
}

// Edges not shared by exactly two triangles.
std::int64_t countOpenEdges(const std::vector<EdgeUse>& uses)
{
  std::int64_t open = 0;
  for (std::size_t i = 0; i < uses.size();)
  {
    std::size_t j = i;
    while (j < uses.size() && uses[j].low == uses[i].low && uses[j].high == uses[i].high)
    {
      ++j;
    }
    open += (j - i) != 2;
    i = j;
  }
  return open;
}

// Connected pieces of a closed surface, each turned consistently: flip[t]
// says whether triangle t runs against its piece's orientation. False when
// some piece cannot be turned consistently.
bool orientPieces(const Mesh& mesh, const std::vector<EdgeUse>& uses,
  std::vector<std::int64_t>& piece, std::vector<char>& flip, std::int64_t& pieces)
{
  const std::size_t count = mesh.triangles.size();
  // Neighbour across each edge, and whether both triangles run the edge the
  // same way (then one of them must be flipped).
  struct Neighbour
  {
    std::int64_t triangle;
    bool sameWay;
  };
  std::vector<Neighbour> across(count * 3, { -1, false });
  std::vector<int> filled(count, 0);
  for (std::size_t i = 0; i + 1 < uses.size(); i += 2)
  {
    const EdgeUse& a = uses[i];
    const EdgeUse& b = uses[i + 1];
    const bool sameWay = a.forward == b.forward;
    across[a.triangle * 3 + filled[a.triangle]++] = { b.triangle, sameWay };
    across[b.triangle * 3 + filled[b.triangle]++] = { a.triangle, sameWay };
  }
  piece.assign(count, -1);
  flip.assign(count, 0);
  pieces = 0;
  std::vector<std::int64_t> stack;
  for (std::size_t seed = 0; seed < count; ++seed)
  {
    if (piece[seed] >= 0)
    {
      continue;
    }
    piece[seed] = pieces;
    stack.push_back(static_cast<std::int64_t>(seed));
    while (!stack.empty())
    {
      const std::int64_t t = stack.back();
      stack.pop_back();
      for (int k = 0; k < filled[t]; ++k)
      {
        const Neighbour& n = across[t * 3 + k];
        const char wanted = flip[t] ^ static_cast<char>(n.sameWay);
        if (piece[n.triangle] < 0)
        {
          piece[n.triangle] = pieces;
          flip[n.triangle] = wanted;
          stack.push_back(n.triangle);
        }
        else if (flip[n.triangle] != wanted)
        {
          return false;
        }
      }
    }
    ++pieces;
  }
  return true;
}

struct PieceSums
{
  double volume = 0;        // signed, six times
  Point moment{};           // signed, 24 times
  Point probe{};            // a point on the piece
  bool probed = false;
  std::array<double, 6> bounds{ std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max() };
};

// How many other pieces hold the probe of piece p (a vertical ray upwards
// from it crosses them an odd number of times).
int enclosingPieces(const Mesh& mesh, const std::vector<std::int64_t>& piece,
  const std::vector<PieceSums>& sums, std::size_t p)
{
  const Point& probe = sums[p].probe;
  std::vector<int> crossings(sums.size(), 0);
  bool any = false;
  for (std::size_t q = 0; q < sums.size(); ++q)
  {
    const auto& b = sums[q].bounds;
    any |= q != p && probe[0] >= b[0] && probe[0] <= b[1] && probe[1] >= b[2] && probe[1] <= b[3] &&
      probe[2] <= b[5];
  }
  if (!any)
  {
    return 0;
  }
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
  {
    if (static_cast<std::size_t>(piece[t]) == p)
    {
      continue;
    }
    const auto& tri = mesh.triangles[t];
    double z = 0;
    if (crossVertical(mesh.points[tri[0]], mesh.points[tri[1]], mesh.points[tri[2]], probe[0], probe[1], z) &&
      z > probe[2])
    {
      ++crossings[piece[t]];
    }
  }
  int enclosing = 0;
  for (int c : crossings)
  {
    enclosing += c % 2;
  }
  return enclosing;
}

void addBounds(std::array<double, 6>& bounds, const Point& p)
{
  for (int axis = 0; axis < 3; ++axis)
  {
    bounds[2 * axis] = std::min(bounds[2 * axis], p[axis]);
    bounds[2 * axis + 1] = std::max(bounds[2 * axis + 1], p[axis]);
  }
}

void markUndefined(ModelFigures& figures, const std::string& why)
{
  figures.volume = notDefined;
  figures.centroid = { notDefined, notDefined, notDefined };
  figures.undefinedWhy = why;
}
}

ModelFigures surfaceFigures(const NamedMesh& model)
{
  const Mesh& mesh = model.mesh;
  ModelFigures figures;
  figures.name = model.name;
  figures.hasGeometry = !mesh.triangles.empty();
  if (!figures.hasGeometry)
  {
    figures.area = notDefined;
    figures.bounds.fill(notDefined);
    markUndefined(figures, "no geometry");
    return figures;
  }

  // Sums relative to a point inside the bounds, so that large coordinates do
  // not cancel each other's digits.
  PieceSums whole;
  for (const auto& tri : mesh.triangles)
  {
    for (auto id : tri)
    {
      addBounds(whole.bounds, mesh.points[id]);
    }
  }
  figures.bounds = whole.bounds;
  const Point origin = { (whole.bounds[0] + whole.bounds[1]) / 2, (whole.bounds[2] + whole.bounds[3]) / 2,
    (whole.bounds[4] + whole.bounds[5]) / 2 };

  const std::vector<EdgeUse> uses = sortedEdgeUses(mesh);
  figures.openEdges = countOpenEdges(uses);

  std::vector<std::int64_t> piece;
  std::vector<char> flip;
  std::int64_t pieces = 0;
  const bool closed = figures.openEdges == 0;
  const bool orientable = closed && orientPieces(mesh, uses, piece, flip, pieces);
  if (!closed)
  {
    piece.assign(mesh.triangles.size(), 0);
    flip.assign(mesh.triangles.size(), 0);
    pieces = 1;
  }

  std::vector<PieceSums> sums(pieces);
  double area = 0;
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
  {
    const auto& tri = mesh.triangles[t];
    Point a, b, c;
    for (int axis = 0; axis < 3; ++axis)
    {
      a[axis] = mesh.points[tri[0]][axis] - origin[axis];
      b[axis] = mesh.points[tri[1]][axis] - origin[axis];
      c[axis] = mesh.points[tri[2]][axis] - origin[axis];
    }
    if (flip[t])
    {
      std::swap(b, c);
    }
    const Point cross = { b[1] * c[2] - b[2] * c[1], b[2] * c[0] - b[0] * c[2], b[0] * c[1] - b[1] * c[0] };
    const Point ab = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
    const Point ac = { c[0] - a[0], c[1] - a[1], c[2] - a[2] };
    const Point normal = { ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2], ab[0] * ac[1] - ab[1] * ac[0] };
    area += std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]) / 2;

    PieceSums& sum = sums[piece[t]];
    const double sixVolume = a[0] * cross[0] + a[1] * cross[1] + a[2] * cross[2];
    sum.volume += sixVolume;
    for (int axis = 0; axis < 3; ++axis)
    {
      sum.moment[axis] += sixVolume * (a[axis] + b[axis] + c[axis]);
    }
    for (auto id : tri)
    {
      addBounds(sum.bounds, mesh.points[id]);
    }
    if (!sum.probed)
    {
      sum.probed = true;
      const auto& p = mesh.points;
      for (int axis = 0; axis < 3; ++axis)
      {
        sum.probe[axis] = (p[tri[0]][axis] + p[tri[1]][axis] + p[tri[2]][axis]) / 3;
      }
    }
  }
  figures.area = area;

  if (!closed)
  {
    markUndefined(figures, "not closed (" + std::to_string(figures.openEdges) + " open edges)");
    return figures;
  }
  if (!orientable)
  {
    markUndefined(figures, "surface cannot be oriented consistently");
    return figures;
  }

  double sixVolume = 0;
  Point moment{};
  for (std::size_t p = 0; p < sums.size(); ++p)
  {
    // Each piece counted as if turned outwards, then added or, inside an odd
    // number of other pieces, taken away.
    double sign = sums[p].volume < 0 ? -1 : 1;
    if (sums.size() > 1 && enclosingPieces(mesh, piece, sums, p) % 2 == 1)
    {
      sign = -sign;
    }
    sixVolume += sign * sums[p].volume;
    for (int axis = 0; axis < 3; ++axis)
    {
      moment[axis] += sign * sums[p].moment[axis];
    }
  }
  figures.volume = sixVolume / 6;
  for (int axis = 0; axis < 3; ++axis)
  {
    figures.centroid[axis] = sixVolume == 0 ? notDefined : origin[axis] + moment[axis] / (4 * sixVolume);
  }
  return figures;
}
}
