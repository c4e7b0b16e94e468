// MeasureBench: what the figures of a dataset cost. Run in a folder holding
// vrmlData/ (build/bin). Reads the 21 models as PexoraMeasure does, then
// times, best of a few runs, each stage of measureDataset and the whole; and,
// with an X display, from the first frame to the figures in the viewer's
// panel after a cold start and after a warm start that finds no kept
// figures, each start a child process of its own.
// Nothing is asserted: it prints figures.
#include "BestOf.h"
#include "CommandLine.h"
#include "DatasetFolder.h"
#include "LoadAverage.h"
#include "MeasureViewerStarts.h"
#include "MeshFromPolyData.h"
#include "ModelLoader.h"
#include "SolidSampling.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace pexora;

void printRow(const char* what, const bench::Timing& seconds)
{
  std::printf("%-42s %8.3f %8.3f\n", what, seconds.wall, seconds.cpu);
}
}

int main(int argc, char* argv[])
{
  int runs = 3;
  bool viewerStart = false;
  CLI::App app("MeasureBench: what each stage of the dataset's figures costs, and the viewer's "
               "figures after its first frame.\nRun it in a folder holding vrmlData/, with an X "
               "display for the viewer's starts.",
    "MeasureBench");
  app.add_option("runs", runs, "runs of each stage, the best kept (default 3)")
    ->check(CLI::Range(1, 1000000));
  // Hidden: the measured viewer start, a child of this program.
  app.add_flag("--viewer-start", viewerStart)->group("");
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  if (viewerStart)
  {
    return bench::viewerStartToFigures();
  }
  const std::vector<std::string> files = modelPaths();

  const bench::Stopwatch reading;
  std::vector<measure::NamedMesh> barrels;
  {
    ModelLoader loader(files);
    for (const std::string& file : files)
    {
      barrels.push_back({ file, measure::meshFromPolyData(loader.take(file).geometry) });
    }
  }
  const double loading = reading.wallSeconds();
  const measure::NamedMesh control = barrels.back();
  barrels.pop_back();
  const measure::NamedMesh deprived = barrels.back();
  barrels.pop_back();

  std::printf("Volumes: control %zu, deprived %zu triangles; %u threads; load average %s\n",
    control.mesh.triangles.size(), deprived.mesh.triangles.size(), std::thread::hardware_concurrency(),
    bench::loadAverage().c_str());
  std::printf("%-42s %8s %8s\n", "Stage (best of runs)", "wall [s]", "cpu [s]");
  std::printf("%-42s %8.3f %8s\n", "Reading 21 models (this cache state)", loading, "-");
  printRow("Surface figures, both volumes", bench::bestOf(runs, [&] {
    measure::surfaceFigures(control);
    measure::surfaceFigures(deprived);
  }));
  printRow("Surface distances", bench::bestOf(runs, [&] { measure::surfaceDistances(control.mesh, deprived.mesh); }));
  measure::SampleGrid grid;
  grid.x0 = -2000, grid.y0 = -2000, grid.spacing = 4000.0 / 1024, grid.nx = grid.ny = 1024;
  printRow("Sampling both volumes, 1024 x 1024", bench::bestOf(runs, [&] {
    measure::SampledSolid(control.mesh, grid);
    measure::SampledSolid(deprived.mesh, grid);
  }));
  measure::DatasetFigures figures;
  printRow("measureDataset, all figures",
    bench::bestOf(runs, [&] { figures = measure::measureDataset(control, deprived, barrels); }));
  std::printf("Load average after the timed runs: %s\n", bench::loadAverage().c_str());
  const bench::ViewerStarts viewer = bench::viewerStarts(runs);
  if (viewer.problem.empty())
  {
    printRow("Viewer, cold start: first frame to figures", viewer.cold);
    printRow("Viewer, warm start without kept figures", viewer.warm);
    std::printf("Load average after the viewer's starts: %s\n", bench::loadAverage().c_str());
  }
  else
  {
    std::printf("Viewer starts left out: %s\n", viewer.problem.c_str());
  }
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
