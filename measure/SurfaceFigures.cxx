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

// Every triangle's edges by their points: the uses of the edges whose lower
// point is p are uses[first[p]] .. uses[first[p + 1]], ordered by the higher
// point, so that the uses of one edge come together (in no particular
// order). Counted into one bucket per point, then each bucket, a handful of
// edges, sorted. Ids are of type Id: 32-bit ones where they fit, which halves
// the largest array of the figures (the sort sees the same keys either way).
template <typename Id>
struct EdgeUses
{
  struct Use
  {
    Id high;     // the higher point id
    Id triangle; // times 2, plus 1 when the triangle runs low -> high
  };
  std::vector<std::size_t> first;
  std::vector<Use> uses;

  explicit EdgeUses(const Mesh& mesh)
    : first(mesh.points.size() + 1, 0)
    , uses(mesh.triangles.size() * 3)
  {
    auto eachUse = [&mesh](auto visit) {
      for (std::size_t t = 0; t < mesh.triangles.size(); ++t)
      {
        const auto& tri = mesh.triangles[t];
        for (int k = 0; k < 3; ++k)
        {
          const std::int64_t from = tri[k], to = tri[(k + 1) % 3];
          visit(std::min(from, to), Use{ static_cast<Id>(std::max(from, to)), static_cast<Id>(2 * t + (from < to)) });
        }
      }
    };
    eachUse([this](std::int64_t low, const Use&) { ++this->first[low + 1]; });
    for (std::size_t p = 1; p < this->first.size(); ++p)
    {
      this->first[p] += this->first[p - 1];
    }
    std::vector<std::size_t> next(this->first.begin(), this->first.end() - 1);
    eachUse([this, &next](std::int64_t low, const Use& use) { this->uses[next[low]++] = use; });
    for (std::size_t p = 0; p + 1 < this->first.size(); ++p)
    {
      std::sort(this->uses.begin() + this->first[p], this->uses.begin() + this->first[p + 1],
        [](const Use& a, const Use& b) { return a.high < b.high; });
    }
  }

  // Edges not shared by exactly two triangles.
  std::int64_t openEdges() const
  {
    std::int64_t open = 0;
    for (std::size_t p = 0; p + 1 < this->first.size(); ++p)
    {
      for (std::size_t i = this->first[p]; i < this->first[p + 1];)
      {
        std::size_t j = i;
        while (j < this->first[p + 1] && this->uses[j].high == this->uses[i].high)
        {
          ++j;
        }
        open += (j - i) != 2;
        i = j;
      }
    }
    return open;
  }
};

// Triangles joined into pieces across shared edges, each with the parity of
// its flip relative to its piece's root: a union-find over the triangles,
// which keeps its few arrays in the cache where a walk from neighbour to
// neighbour would not.
template <typename Id>
class Pieces
{
public:
  explicit Pieces(std::size_t count)
    : Parent(count)
    , Parity(count, 0)
    , Size(count, 1)
  {
    for (std::size_t t = 0; t < count; ++t)
    {
      this->Parent[t] = static_cast<Id>(t);
    }
  }

  // The root of t's piece, and whether t is flipped relative to it.
  Id find(Id t, char& parity)
  {
    parity = 0;
    while (this->Parent[t] != t)
    {
      // Halving the path: t skips to its grandparent.
      const Id up = this->Parent[t];
      if (this->Parent[up] != up)
      {
        this->Parity[t] ^= this->Parity[up];
        this->Parent[t] = this->Parent[up];
      }
      parity ^= this->Parity[t];
      t = this->Parent[t];
    }
    return t;
  }

  // Joins a and b so that exactly one is flipped when `differ`; false when
  // their piece already says otherwise.
  bool join(Id a, Id b, bool differ)
  {
    char pa = 0, pb = 0;
    Id ra = this->find(a, pa);
    Id rb = this->find(b, pb);
    if (ra == rb)
    {
      return (pa ^ pb) == static_cast<char>(differ);
    }
    if (this->Size[ra] < this->Size[rb])
    {
      std::swap(ra, rb);
    }
    this->Parent[rb] = ra;
    this->Parity[rb] = static_cast<char>(pa ^ pb ^ static_cast<char>(differ));
    this->Size[ra] += this->Size[rb];
    return true;
  }

private:
  std::vector<Id> Parent;
  std::vector<char> Parity;
  std::vector<Id> Size;
};

// Connected pieces of a closed surface, each turned consistently: flip[t]
// says whether triangle t runs against its piece's orientation, where the
// piece's first triangle sets it; pieces are numbered in the order of their
// first triangles. False when some piece cannot be turned consistently.
template <typename Id>
bool orientPieces(const Mesh& mesh, const EdgeUses<Id>& edges, std::vector<std::int64_t>& piece,
  std::vector<char>& flip, std::int64_t& pieces)
{
  const std::size_t count = mesh.triangles.size();
  Pieces<Id> joined(count);
  // On a closed surface each edge has two uses, side by side. When both
  // triangles run the edge the same way, one of them must be flipped.
  for (std::size_t i = 0; i + 1 < edges.uses.size(); i += 2)
  {
    const auto& a = edges.uses[i];
    const auto& b = edges.uses[i + 1];
    if (!joined.join(a.triangle / 2, b.triangle / 2, (a.triangle % 2) == (b.triangle % 2)))
    {
      return false;
    }
  }
  std::vector<std::int64_t> number(count, -1);
  std::vector<char> rootFlip(count, 0);
  piece.assign(count, 0);
  flip.assign(count, 0);
  pieces = 0;
  for (std::size_t t = 0; t < count; ++t)
  {
    char parity = 0;
    const Id root = joined.find(static_cast<Id>(t), parity);
    if (number[root] < 0)
    {
      number[root] = pieces++;
      rootFlip[root] = parity;
    }
    piece[t] = number[root];
    flip[t] = parity ^ rootFlip[root];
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

// The open edges, and on a closed surface its pieces turned consistently
// (false when they cannot be). The edges' arrays are gone when it returns.
template <typename Id>
bool edgeFigures(const Mesh& mesh, ModelFigures& figures, std::vector<std::int64_t>& piece,
  std::vector<char>& flip, std::int64_t& pieces)
{
  const EdgeUses<Id> edges(mesh);
  figures.openEdges = edges.openEdges();
  return figures.openEdges == 0 && orientPieces(mesh, edges, piece, flip, pieces);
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

  std::vector<std::int64_t> piece;
  std::vector<char> flip;
  std::int64_t pieces = 0;
  const std::uint64_t limit = std::numeric_limits<std::int32_t>::max();
  const bool orientable = mesh.points.size() <= limit && 2 * mesh.triangles.size() + 1 <= limit
    ? edgeFigures<std::int32_t>(mesh, figures, piece, flip, pieces)
    : edgeFigures<std::int64_t>(mesh, figures, piece, flip, pieces);
  const bool closed = figures.openEdges == 0;
  // Without pieces turned consistently only the area and bounds are
  // defined: they come from one piece, nothing flipped.
  if (!orientable)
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
