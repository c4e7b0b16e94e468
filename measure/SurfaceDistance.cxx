#include "SurfaceDistance.h"

#include "TriangleTree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pexora::measure
{
namespace
{
// Points per job: enough that a job's start costs nothing beside it, few
// enough that two threads end together.
constexpr std::size_t spreadPiece = 256;
constexpr std::size_t largestPiece = 4096;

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
  // Counted first: a list grown point by point would hold up to twice its
  // size, and copy it, at millions of points.
  std::vector<std::int64_t> ids;
  ids.reserve(static_cast<std::size_t>(std::count(used.begin(), used.end(), 1)));
  for (std::size_t id = 0; id < used.size(); ++id)
  {
    if (used[id])
    {
      ids.push_back(static_cast<std::int64_t>(id));
    }
  }
  return ids;
}

void raise(std::atomic<double>& largest, double value)
{
  double known = largest.load();
  while (value > known && !largest.compare_exchange_weak(known, value))
  {
  }
}
}

struct SurfaceDistanceWork::Direction
{
  const Mesh& from;
  const Mesh& to;
  std::vector<std::int64_t> ids; // every point a triangle uses
  std::unique_ptr<TriangleTree> tree; // over `to`
  std::size_t step = 1;
  std::vector<double> spread; // squared distances of every step-th point
};

SurfaceDistanceWork::SurfaceDistanceWork(const Mesh& a, const Mesh& b, std::size_t spread)
{
  if (a.triangles.empty() || b.triangles.empty())
  {
    return;
  }
  this->AToB.reset(new Direction{ a, b, usedPoints(a), {}, 1, {} });
  this->BToA.reset(new Direction{ b, a, usedPoints(b), {}, 1, {} });
  for (Direction* direction : { this->AToB.get(), this->BToA.get() })
  {
    const std::size_t count = direction->ids.size();
    direction->step = std::max<std::size_t>(1, (count + spread - 1) / std::max<std::size_t>(spread, 1));
    direction->spread.assign((count + direction->step - 1) / direction->step, 0);
  }
}

SurfaceDistanceWork::~SurfaceDistanceWork() = default;

void SurfaceDistanceWork::addTreeJobs(std::vector<Job>& jobs)
{
  for (Direction* direction : { this->AToB.get(), this->BToA.get() })
  {
    if (direction)
    {
      jobs.push_back([direction] { direction->tree = std::make_unique<TriangleTree>(direction->to); });
    }
  }
}

void SurfaceDistanceWork::addSpreadJobs(std::vector<Job>& jobs)
{
  for (Direction* direction : { this->AToB.get(), this->BToA.get() })
  {
    if (!direction)
    {
      continue;
    }
    addPieces(jobs, direction->spread.size(), spreadPiece, [this, direction](std::size_t first, std::size_t last) {
      // Each point starts from the triangle nearest the one before it: the
      // points follow the mesh's order, mostly close to each other.
      std::int32_t hint = -1;
      double largest = 0;
      for (std::size_t k = first; k < last; ++k)
      {
        const TriangleTree::Nearest nearest =
          direction->tree->nearest(direction->from.points[direction->ids[k * direction->step]], -1, hint);
        direction->spread[k] = nearest.squared;
        hint = nearest.triangle;
        largest = std::max(largest, nearest.squared);
      }
      raise(this->Largest, largest);
    });
  }
}

void SurfaceDistanceWork::addLargestJobs(std::vector<Job>& jobs)
{
  for (Direction* direction : { this->AToB.get(), this->BToA.get() })
  {
    if (!direction)
    {
      continue;
    }
    addPieces(jobs, direction->ids.size(), largestPiece,
      [this, direction](std::size_t first, std::size_t last) {
        // A point needs its exact distance only when it may lie farther
        // than the largest known: not when the triangle nearest the point
        // before it, or any other the search meets first, is within that.
        double largest = this->Largest.load();
        std::int32_t hint = -1;
        for (std::size_t k = first; k < last; ++k)
        {
          const Point& p = direction->from.points[direction->ids[k]];
          if (hint >= 0 && direction->tree->squaredDistance(p, hint) <= largest)
          {
            continue;
          }
          const TriangleTree::Nearest nearest = direction->tree->nearest(p, largest, hint);
          hint = nearest.triangle >= 0 ? nearest.triangle : hint;
          if (nearest.squared > largest)
          {
            raise(this->Largest, nearest.squared);
          }
          largest = std::max(largest, this->Largest.load());
        }
      });
  }
}

SurfaceDistances SurfaceDistanceWork::result() const
{
  constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();
  if (!this->AToB)
  {
    return { notDefined, notDefined, notDefined };
  }
  SurfaceDistances result{};
  result.hausdorff = std::sqrt(this->Largest.load());
  std::vector<double> distances;
  for (const Direction* direction : { this->AToB.get(), this->BToA.get() })
  {
    for (double squared : direction->spread)
    {
      distances.push_back(std::sqrt(squared));
    }
  }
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

SurfaceDistances surfaceDistances(const Mesh& a, const Mesh& b, std::size_t spread, unsigned threads)
{
  SurfaceDistanceWork work(a, b, spread);
  threads = threadCount(threads);
  for (void (SurfaceDistanceWork::*step)(std::vector<Job>&) :
    { &SurfaceDistanceWork::addTreeJobs, &SurfaceDistanceWork::addSpreadJobs, &SurfaceDistanceWork::addLargestJobs })
  {
    std::vector<Job> jobs;
    (work.*step)(jobs);
    runJobs(jobs, threads);
  }
  return work.result();
}
}
