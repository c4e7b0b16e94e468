#include "SurfaceDistance.h"

#include "TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace pexora::measure
{
namespace
{
std::vector<std::int64_t> usedPoints(const Mesh& mesh)
{
  std::vector<char> used(mesh.points.size(), 0);
  for (const auto& tri : mesh.triangles)
  {
    for (auto id : tri)
    {
      used[id] = 1;
    }
  }
  std::vector<std::int64_t> ids;
  for (std::size_t id = 0; id < used.size(); ++id)
  {
    if (used[id])
    {
      ids.push_back(static_cast<std::int64_t>(id));
    }
  }
  return ids;
}

// Runs work(part, parts) on the machine's cores and waits for all.
template <typename Work>
void onCores(Work work)
{
  const unsigned parts = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> helpers;
  for (unsigned part = 1; part < parts; ++part)
  {
    helpers.emplace_back(work, part, parts);
  }
  work(0u, parts);
  for (std::thread& helper : helpers)
  {
    helper.join();
  }
}

struct Direction
{
  const Mesh& from;
  std::vector<std::int64_t> ids; // every point a triangle uses
  const TriangleTree& to;
};

// The largest distance of any point: a point only needs its exact distance
// when no triangle lies within the largest found so far.
double largestDistance(const Direction& direction)
{
  std::vector<double> largest(std::max(1u, std::min(8u, std::thread::hardware_concurrency())), 0);
  onCores([&](unsigned part, unsigned parts) {
    double mine = 0;
    for (std::size_t k = part; k < direction.ids.size(); k += parts)
    {
      const auto& p = direction.from.points[direction.ids[k]];
      if (!direction.to.within(p, mine))
      {
        mine = std::max(mine, direction.to.distance(p));
      }
    }
    largest[part] = mine;
  });
  return *std::max_element(largest.begin(), largest.end());
}

// Exact distances of every k-th point, at most `spread` of them.
std::vector<double> spreadDistances(const Direction& direction, std::size_t spread)
{
  const std::size_t step = std::max<std::size_t>(1, (direction.ids.size() + spread - 1) / std::max<std::size_t>(spread, 1));
  std::vector<double> distances((direction.ids.size() + step - 1) / step);
  onCores([&](unsigned part, unsigned parts) {
    for (std::size_t k = part; k < distances.size(); k += parts)
    {
      distances[k] = direction.to.distance(direction.from.points[direction.ids[k * step]]);
    }
  });
  return distances;
}
}

SurfaceDistances surfaceDistances(const Mesh& a, const Mesh& b, std::size_t spread)
{
  constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();
  if (a.triangles.empty() || b.triangles.empty())
  {
    return { notDefined, notDefined, notDefined };
  }
  const TriangleTree treeA(a);
  const TriangleTree treeB(b);
  const Direction aToB{ a, usedPoints(a), treeB };
  const Direction bToA{ b, usedPoints(b), treeA };

  SurfaceDistances result{};
  result.hausdorff = std::max(largestDistance(aToB), largestDistance(bToA));

  std::vector<double> distances = spreadDistances(aToB, spread);
  const std::vector<double> back = spreadDistances(bToA, spread);
  distances.insert(distances.end(), back.begin(), back.end());
  double sum = 0;
  for (double d : distances)
  {
    sum += d;
  }
  result.mean = sum / static_cast<double>(distances.size());
  // Nearest rank: the smallest distance that at least 95% of them do not exceed.
  const std::size_t rank =
    static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(distances.size()))) - 1;
  std::nth_element(distances.begin(), distances.begin() + rank, distances.end());
  result.p95 = distances[rank];
  return result;
}
}
