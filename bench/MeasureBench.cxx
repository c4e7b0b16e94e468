// MeasureBench: what the figures of a dataset cost. Run in a folder holding
// vrmlData/ (build/bin). Reads the 21 models as PexoraMeasure does, then
// times, best of a few runs, each stage of measureDataset and the whole.
// Nothing is asserted: it prints figures.
#include "MeshFromPolyData.h"
#include "ModelLoader.h"
#include "SceneTables.h"
#include "SolidSampling.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <string>
#include <time.h>
#include <utility>
#include <thread>
#include <vector>

namespace
{
using namespace pexora;
using Clock = std::chrono::steady_clock;

double cpuSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// Best of a few runs: wall seconds, and the processor seconds of all threads
// in that run (on a busy machine the wall time says little, the processor
// time less wrongly what a quiet one would take).
template <typename Work>
std::pair<double, double> bestSeconds(int runs, Work work)
{
  std::pair<double, double> best = { 1e300, 1e300 };
  for (int run = 0; run < runs; ++run)
  {
    const Clock::time_point start = Clock::now();
    const double cpuStart = cpuSeconds();
    work();
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    if (wall < best.first)
    {
      best = { wall, cpuSeconds() - cpuStart };
    }
  }
  return best;
}

void printRow(const char* what, std::pair<double, double> seconds)
{
  std::printf("%-42s %8.3f %8.3f\n", what, seconds.first, seconds.second);
}
}

int main(int argc, char* argv[])
{
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::vector<std::string> files;
  for (const BarrelRow& row : barrelTable)
  {
    files.emplace_back(row.file);
  }
  files.emplace_back(deprivedVolume.file);
  files.emplace_back(controlVolume.file);

  const Clock::time_point start = Clock::now();
  std::vector<measure::NamedMesh> barrels;
  {
    ModelLoader loader(files);
    for (const std::string& file : files)
    {
      barrels.push_back({ file, measure::meshFromPolyData(loader.take(file).geometry) });
    }
  }
  const double loading = std::chrono::duration<double>(Clock::now() - start).count();
  const measure::NamedMesh control = barrels.back();
  barrels.pop_back();
  const measure::NamedMesh deprived = barrels.back();
  barrels.pop_back();

  std::printf("Volumes: control %zu, deprived %zu triangles; %u threads\n", control.mesh.triangles.size(),
    deprived.mesh.triangles.size(), std::thread::hardware_concurrency());
  std::printf("%-42s %8s %8s\n", "Stage (best of runs)", "wall [s]", "cpu [s]");
  std::printf("%-42s %8.3f %8s\n", "Reading 21 models (this cache state)", loading, "-");
  printRow("Surface figures, both volumes", bestSeconds(runs, [&] {
    measure::surfaceFigures(control);
    measure::surfaceFigures(deprived);
  }));
  printRow("Surface distances", bestSeconds(runs, [&] { measure::surfaceDistances(control.mesh, deprived.mesh); }));
  measure::SampleGrid grid;
  grid.x0 = -2000, grid.y0 = -2000, grid.spacing = 4000.0 / 1024, grid.nx = grid.ny = 1024;
  printRow("Sampling both volumes, 1024 x 1024", bestSeconds(runs, [&] {
    measure::SampledSolid(control.mesh, grid);
    measure::SampledSolid(deprived.mesh, grid);
  }));
  measure::DatasetFigures figures;
  printRow("measureDataset, all figures",
    bestSeconds(runs, [&] { figures = measure::measureDataset(control, deprived, barrels); }));
  std::printf("Grid: %lld samples, spacing %.3f um; largest volume error %.4f %%\n",
    static_cast<long long>(figures.sampling.voxels), figures.sampling.voxelSize, figures.sampling.volumeError);

  // The sampling's error: Dice and shares against a grid with 16 times the
  // samples (a quarter of the spacing), whose own error is far smaller.
  const measure::DatasetFigures fine =
    measure::measureDataset(control, deprived, barrels, 16 * measure::defaultSamples);
  double worst = std::abs(figures.comparison.dice - fine.comparison.dice) * 100;
  const char* worstWhat = "dice";
  auto compare = [&](double a, double b, const char* what) {
    if (std::abs(a - b) > worst)
    {
      worst = std::abs(a - b);
      worstWhat = what;
    }
  };
  for (std::size_t b = 0; b < figures.columns.size(); ++b)
  {
    compare(figures.columns[b].controlShare, fine.columns[b].controlShare, "control share");
    compare(figures.columns[b].deprivedShare, fine.columns[b].deprivedShare, "deprived share");
    compare(figures.columns[b].insideControl, fine.columns[b].insideControl, "barrel inside control");
    compare(figures.columns[b].insideDeprived, fine.columns[b].insideDeprived, "barrel inside deprived");
  }
  compare(figures.controlOutsideColumns, fine.controlOutsideColumns, "control outside columns");
  compare(figures.deprivedOutsideColumns, fine.deprivedOutsideColumns, "deprived outside columns");
  std::printf("Against a grid of %lld samples: Dice %.5f vs %.5f; largest difference of Dice or a share %.4f "
              "percentage points (%s)\n",
    static_cast<long long>(fine.sampling.voxels), figures.comparison.dice, fine.comparison.dice, worst, worstWhat);

  // The distances' selection of points against every point.
  const measure::SurfaceDistances every = measure::surfaceDistances(control.mesh, deprived.mesh, 1u << 30);
  std::printf("Distances from %zu points per surface against every point: p95 %.3f vs %.3f um, mean %.3f vs %.3f um\n",
    measure::spreadPoints, figures.comparison.distanceP95, every.p95, figures.comparison.distanceMean, every.mean);
  return 0;
}
