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

// Distances of the given points of `from` to the surface `to`, written into
// `out` from `offset` on, split over the machine's cores.
void distancesTo(const Mesh& from, const std::vector<std::int64_t>& ids, const Mesh& to, std::vector<double>& out,
  std::size_t offset)
{
  const TriangleTree tree(to);
  const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  auto work = [&](unsigned part) {
    for (std::size_t k = part; k < ids.size(); k += threads)
    {
      out[offset + k] = tree.distance(from.points[ids[k]]);
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned part = 1; part < threads; ++part)
  {
    helpers.emplace_back(work, part);
  }
  work(0);
  for (std::thread& helper : helpers)
  {
    helper.join();
  }
}
}

SurfaceDistances surfaceDistances(const Mesh& a, const Mesh& b)
{
  constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();
  if (a.triangles.empty() || b.triangles.empty())
  {
    return { notDefined, notDefined, notDefined };
  }
  const std::vector<std::int64_t> idsA = usedPoints(a);
  const std::vector<std::int64_t> idsB = usedPoints(b);
  std::vector<double> distances(idsA.size() + idsB.size());
  distancesTo(a, idsA, b, distances, 0);
  distancesTo(b, idsB, a, distances, idsA.size());

  SurfaceDistances result{};
  double sum = 0;
  for (double d : distances)
  {
    sum += d;
  }
  result.mean = sum / static_cast<double>(distances.size());
  result.hausdorff = *std::max_element(distances.begin(), distances.end());
  // Nearest rank: the smallest distance that at least 95% of them do not exceed.
  const std::size_t rank =
    static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(distances.size()))) - 1;
  std::nth_element(distances.begin(), distances.begin() + rank, distances.end());
  result.p95 = distances[rank];
  return result;
}
}
