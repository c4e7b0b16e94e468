// MeasureBench: what the figures of a dataset cost. Run in a folder holding
// vrmlData/ (build/bin). Reads the 21 models as PexoraMeasure does, then
// times, best of a few runs, each stage of measureDataset and the whole, and
// the figures as the viewer computes them after a cold start and after a
// warm start that finds no kept figures.
// Nothing is asserted: it prints figures.
#include "MeshFromPolyData.h"
#include "ModelLoader.h"
#include "SceneTables.h"
#include "SolidSampling.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <vtkCellArray.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkStaticCellLocator.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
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

// The first three fields of /proc/loadavg: on a shared machine the wall
// times say little without them.
std::string loadAverage()
{
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return file ? one + " " + five + " " + fifteen : std::string("unknown");
}

void printRow(const char* what, std::pair<double, double> seconds)
{
  std::printf("%-42s %8.3f %8.3f\n", what, seconds.first, seconds.second);
}

// The pointer names' locators, as the viewer builds them on a thread of their
// own after its first frame: from copies of each model's points and polygons.
std::future<void> buildLocators(const std::vector<vtkSmartPointer<vtkPolyData>>& models)
{
  std::vector<vtkSmartPointer<vtkPolyData>> copies;
  for (vtkPolyData* model : models)
  {
    vtkNew<vtkPoints> points;
    points->DeepCopy(model->GetPoints());
    vtkNew<vtkCellArray> polys;
    polys->DeepCopy(model->GetPolys());
    auto copy = vtkSmartPointer<vtkPolyData>::New();
    copy->SetPoints(points);
    copy->SetPolys(polys);
    copies.push_back(copy);
  }
  return std::async(std::launch::async, [copies = std::move(copies)] {
    for (vtkPolyData* copy : copies)
    {
      vtkNew<vtkStaticCellLocator> locator;
      locator->SetDataSet(copy);
      locator->BuildLocator();
    }
  });
}

// One start of the viewer as far as its figures go, with the geometry cache
// in `cacheFolder`: the models are taken from the loader (read by its
// workers, or found in the cache); from then on, as after the viewer's first
// frame, the figures are computed on a thread while the decimated copies are
// taken (after a cold start the workers are still making them) and the
// locators are built. Wall seconds from the models in hand to the figures,
// and the processor seconds of this process (all its threads, not the
// workers) meanwhile.
std::pair<double, double> viewerLikeRun(const std::vector<std::string>& files, const std::string& cacheFolder)
{
  pexora::ModelLoader loader(files, {}, 0, cacheFolder);
  std::vector<vtkSmartPointer<vtkPolyData>> geometry;
  for (const std::string& file : files)
  {
    geometry.push_back(loader.take(file).geometry);
  }
  const Clock::time_point start = Clock::now();
  const double cpuStart = cpuSeconds();
  // As startFigures: the meshes on the event loop's thread, then the thread.
  std::vector<measure::NamedMesh> barrels;
  for (std::size_t m = 0; m < files.size(); ++m)
  {
    barrels.push_back({ files[m], measure::meshFromPolyData(geometry[m]) });
  }
  measure::NamedMesh control = std::move(barrels.back());
  barrels.pop_back();
  measure::NamedMesh deprived = std::move(barrels.back());
  barrels.pop_back();
  double figuresDone = 0;
  std::thread figures([&] {
    measure::measureDataset(control, deprived, barrels);
    figuresDone = std::chrono::duration<double>(Clock::now() - start).count();
  });
  for (const std::string& file : files)
  {
    loader.takeCoarse(file);
  }
  std::future<void> locators = buildLocators(geometry);
  figures.join();
  const double cpu = cpuSeconds() - cpuStart;
  locators.get();
  return { figuresDone, cpu };
}

// Best of `runs` viewer-like runs after a cold start (each in a new, empty
// cache folder) and after a warm start without kept figures (a folder that
// the first cold run filled).
std::pair<std::pair<double, double>, std::pair<double, double>> viewerLikeRuns(
  const std::vector<std::string>& files, int runs)
{
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "MeasureBench-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
  {
    std::perror("MeasureBench: cannot make a temporary folder");
    std::exit(1);
  }
  const fs::path scratch = pattern;
  const std::pair<double, double> none = { 1e300, 1e300 };
  std::pair<std::pair<double, double>, std::pair<double, double>> best = { none, none };
  for (int run = 0; run < runs; ++run)
  {
    const std::pair<double, double> cold = viewerLikeRun(files, (scratch / ("cold" + std::to_string(run))).string());
    best.first = cold.first < best.first.first ? cold : best.first;
  }
  for (int run = 0; run < runs; ++run)
  {
    const std::pair<double, double> warm = viewerLikeRun(files, (scratch / "cold0").string());
    best.second = warm.first < best.second.first ? warm : best.second;
  }
  std::error_code error;
  fs::remove_all(scratch, error);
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

  std::printf("Volumes: control %zu, deprived %zu triangles; %u threads; load average %s\n",
    control.mesh.triangles.size(), deprived.mesh.triangles.size(), std::thread::hardware_concurrency(),
    loadAverage().c_str());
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
  const auto viewerLike = viewerLikeRuns(files, runs);
  printRow("Viewer-like, cold start (figures)", viewerLike.first);
  printRow("Viewer-like, warm start, no kept figures", viewerLike.second);
  std::printf("Load average after the timed runs: %s\n", loadAverage().c_str());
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
