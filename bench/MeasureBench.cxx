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
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using namespace pexora;
using Clock = std::chrono::steady_clock;

template <typename Work>
double bestSeconds(int runs, Work work)
{
  double best = 1e300;
  for (int run = 0; run < runs; ++run)
  {
    const Clock::time_point start = Clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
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

  std::printf("Volumes: control %zu, deprived %zu triangles\n", control.mesh.triangles.size(),
    deprived.mesh.triangles.size());
  std::printf("Reading 21 models (loader, this cache state) [s]  %.3f\n", loading);
  std::printf("Surface figures, both volumes [s]                 %.3f\n", bestSeconds(runs, [&] {
    measure::surfaceFigures(control);
    measure::surfaceFigures(deprived);
  }));
  std::printf("Surface distances [s]                             %.3f\n",
    bestSeconds(runs, [&] { measure::surfaceDistances(control.mesh, deprived.mesh); }));
  measure::SampleGrid grid;
  grid.x0 = -2000, grid.y0 = -2000, grid.spacing = 4000.0 / 1024, grid.nx = grid.ny = 1024;
  std::printf("Sampling both volumes, 1024 x 1024 [s]            %.3f\n", bestSeconds(runs, [&] {
    measure::SampledSolid(control.mesh, grid);
    measure::SampledSolid(deprived.mesh, grid);
  }));
  measure::DatasetFigures figures;
  std::printf("measureDataset, all figures [s]                   %.3f\n",
    bestSeconds(runs, [&] { figures = measure::measureDataset(control, deprived, barrels); }));
  std::printf("Grid: %lld samples, spacing %.3f um; largest volume error %.4f %%\n",
    static_cast<long long>(figures.sampling.voxels), figures.sampling.voxelSize, figures.sampling.volumeError);
  return 0;
}
