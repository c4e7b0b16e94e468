#ifndef PEXORA_MEASURE_SURFACE_DISTANCE_H
#define PEXORA_MEASURE_SURFACE_DISTANCE_H

#include "Figures.h"
#include "Parallel.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace pexora::measure
{
class TriangleTree;

struct SurfaceDistances
{
  double hausdorff;
  double p95;
  double mean;
};

// Symmetric distances between two surfaces, from points of each to the
// closest point on the other's triangles (not its nearest vertex), both
// directions in one set. The maximum (Hausdorff distance) is taken over every
// point a triangle uses. The 95th percentile (nearest rank) and the mean are
// taken over an even selection of at most `spreadPoints` of them per surface
// (every k-th point): an exact distance far from a finely triangulated
// surface costs many triangle tests, and the selection changes them by far
// less than the surfaces' own detail. NaN when either surface has no
// triangles. The same numbers on any number of threads (0: one per core).
constexpr std::size_t spreadPoints = 20000;
SurfaceDistances surfaceDistances(
  const Mesh& a, const Mesh& b, std::size_t spread = spreadPoints, unsigned threads = 0);

// The same work in three steps of jobs, so that other work can share the
// threads: each step's jobs may start once all jobs of the steps before it
// have ended. The meshes must outlive the work.
class SurfaceDistanceWork
{
public:
  SurfaceDistanceWork(const Mesh& a, const Mesh& b, std::size_t spread = spreadPoints);
  ~SurfaceDistanceWork();
  SurfaceDistanceWork(const SurfaceDistanceWork&) = delete;
  SurfaceDistanceWork& operator=(const SurfaceDistanceWork&) = delete;

  // The trees over each surface's triangles.
  void addTreeJobs(std::vector<Job>& jobs);
  // Exact distances of the even selection of points.
  void addSpreadJobs(std::vector<Job>& jobs);
  // The largest distance of any point, starting from the selection's.
  void addLargestJobs(std::vector<Job>& jobs);
  // Once all three steps are done.
  SurfaceDistances result() const;

private:
  struct Direction;
  std::unique_ptr<Direction> AToB, BToA;
  // The largest squared distance known so far: the pieces of the last step
  // share it, so that each skips more points.
  std::atomic<double> Largest{ 0 };
};
}

#endif
