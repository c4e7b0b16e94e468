// MeasureBench: what the figures of a dataset cost. Run in a folder holding
// vrmlData/ (build/bin). Reads the 21 models as PexoraMeasure does, then
// times, best of a few runs, each stage of measureDataset and the whole; and,
// with an X display, from the first frame to the figures in the viewer's
// panel after a cold start and after a warm start that finds no kept
// figures, each start a child process of its own.
// Nothing is asserted: it prints figures.
#include "DatasetFolder.h"
#include "DisplayCheck.h"
#include "FigureSink.h"
#include "MeshFromPolyData.h"
#include "ModelLoader.h"
#include "Scene.h"
#include "SolidSampling.h"
#include "Spawn.h"
#include "SurfaceDistance.h"
#include "SurfaceFigures.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindowInteractor.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <time.h>
#include <utility>
#include <thread>
#include <vector>
#include <unistd.h>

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

// The child's role: the viewer's start as PexoraCore makes it, then the
// event loop until the panel has its figures. Reports the first frame and
// the figures (CLOCK_MONOTONIC) and the processor time of this process
// between them on the figure descriptor, and ends there: VTK 9.1's X
// interactor, ended from a timer while the window's first events are still
// coming, can send a request for the window it has just destroyed, and
// Xlib's answer to the error is to end the process with status 1.
int viewerStart()
{
  if (!displayAvailable())
  {
    std::fprintf(stderr, "MeasureBench: no X display (%s)\n", displayProblem().c_str());
    return 1;
  }
  Scene scene = buildScene(WindowOpening::WhileLoading);
  showFirstFrame(scene);
  bench::FigureSink sink;
  sink.putTimestamp("frame_ns");
  struct Waiting
  {
    Scene* scene;
    bench::FigureSink* sink;
    double frameCpu;
    Clock::time_point deadline;
  } waiting{ &scene, &sink, cpuSeconds(), Clock::now() + std::chrono::minutes(2) };
  startFigures(scene);
  scene.levelOfDetail->prepare();
  scene.pointerNames->prepare();

  vtkNew<vtkCallbackCommand> check;
  check->SetClientData(&waiting);
  check->SetCallback([](vtkObject*, unsigned long, void* clientData, void*) {
    const auto* waiting = static_cast<Waiting*>(clientData);
    if (waiting->scene->desk->figures.hasFigures())
    {
      waiting->sink->putTimestamp("figures_ns");
      waiting->sink->put("figures_cpu", cpuSeconds() - waiting->frameCpu);
      _exit(0);
    }
    if (Clock::now() > waiting->deadline)
    {
      _exit(1);
    }
  });
  scene.interactor->AddObserver(vtkCommand::TimerEvent, check);
  // Looks more often than the figures' own tick, which draws the panel.
  scene.interactor->CreateRepeatingTimer(10);
  scene.interactor->Start();
  return 1;
}

// Best of `runs` viewer starts, from the first frame to the figures: wall
// seconds and the viewer's processor seconds (all its threads, not the
// loader's workers). Cold starts each get a new, empty geometry cache; warm
// ones the cache the first cold start filled, less its kept figures. All
// share one Mesa shader cache, filled by an unmeasured start first, as a
// user's would be. Nothing when there is no display.
struct ViewerRuns
{
  std::pair<double, double> cold = { 1e300, 1e300 }, warm = { 1e300, 1e300 };
  std::string problem;
};

ViewerRuns viewerRuns(int runs)
{
  ViewerRuns result;
  if (!displayAvailable())
  {
    result.problem = "no X display (" + displayProblem() + ")";
    return result;
  }
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "MeasureBench-XXXXXX").string();
  if (!mkdtemp(pattern.data()))
  {
    result.problem = std::string("cannot make a temporary folder: ") + std::strerror(errno);
    return result;
  }
  const fs::path scratch = pattern;
  const std::string here = fs::current_path().string();
  auto start = [&](const fs::path& cache, std::pair<double, double>& best) {
    const bench::ChildReport report = bench::runChild("/proc/self/exe", { "--viewer-start" }, here, 300, false,
      { "HOME=" + scratch.string(), "XDG_CACHE_HOME=" + cache.string(),
        "MESA_SHADER_CACHE_DIR=" + (scratch / "mesa").string() });
    const double wall = bench::secondsBetween(report, "frame_ns", "figures_ns");
    if (!report.problem.empty() || !std::isfinite(wall))
    {
      result.problem = report.problem.empty() ? "a start gave no figures" : report.problem;
      return;
    }
    if (wall < best.first)
    {
      best = { wall, bench::figure(report, "figures_cpu") };
    }
  };
  auto forgetFigures = [](const fs::path& cache) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(cache / "pexora", error))
    {
      if (entry.path().filename().string().rfind("figures-", 0) == 0)
      {
        fs::remove(entry.path(), error);
      }
    }
  };
  std::pair<double, double> unmeasured;
  start(scratch / "first", unmeasured);
  for (int run = 0; run < runs; ++run)
  {
    start(scratch / ("cold" + std::to_string(run)), result.cold);
  }
  for (int run = 0; run < runs; ++run)
  {
    forgetFigures(scratch / "cold0");
    start(scratch / "cold0", result.warm);
  }
  std::error_code error;
  fs::remove_all(scratch, error);
  return result;
}
}

int main(int argc, char* argv[])
{
  if (argc > 1 && std::strcmp(argv[1], "--viewer-start") == 0)
  {
    return viewerStart();
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::vector<std::string> files = modelPaths();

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
  std::printf("Load average after the timed runs: %s\n", loadAverage().c_str());
  const ViewerRuns viewer = viewerRuns(runs);
  if (viewer.problem.empty())
  {
    printRow("Viewer, cold start: first frame to figures", viewer.cold);
    printRow("Viewer, warm start without kept figures", viewer.warm);
    std::printf("Load average after the viewer's starts: %s\n", loadAverage().c_str());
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
