#include "MeasureViewerStarts.h"

#include "BestOf.h"
#include "DisplayCheck.h"
#include "FigureSink.h"
#include "Scene.h"
#include "ScratchFolders.h"
#include "Spawn.h"

#include <vtkCallbackCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindowInteractor.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace bench
{
namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the interactor's timer looks at.
struct Waiting
{
  pexora::Scene* scene;
  FigureSink* sink;
  double frameCpu;
  Clock::time_point deadline;
};

// Ends the process once the panel has its figures: VTK 9.1's X interactor,
// ended from a timer while the window's first events are still coming, can
// send a request for the window it has just destroyed, and Xlib's answer to
// the error is to end the process with status 1.
void checkFigures(vtkObject*, unsigned long, void* clientData, void*)
{
  const auto* waiting = static_cast<Waiting*>(clientData);
  if (waiting->scene->desk->figures.hasFigures())
  {
    waiting->sink->putTimestamp("figures_ns");
    waiting->sink->put("figures_cpu", processorSeconds() - waiting->frameCpu);
    _exit(0);
  }
  if (Clock::now() > waiting->deadline)
  {
    _exit(1);
  }
}

// Removes the kept figures of a geometry cache, leaving its models.
void forgetFigures(const fs::path& cache)
{
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(cache / "pexora", error))
  {
    if (entry.path().filename().string().rfind("figures-", 0) == 0)
    {
      fs::remove(entry.path(), error);
    }
  }
}
}

int viewerStartToFigures()
{
  if (!pexora::displayAvailable())
  {
    std::fprintf(stderr, "MeasureBench: no X display (%s)\n", pexora::displayProblem().c_str());
    return 1;
  }
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".", pexora::WindowOpening::WhileLoading);
  pexora::showFirstFrame(scene);
  FigureSink sink;
  sink.putTimestamp("frame_ns");
  Waiting waiting{ &scene, &sink, processorSeconds(), Clock::now() + std::chrono::minutes(2) };
  pexora::startFigures(scene);
  scene.levelOfDetail->prepare();
  scene.pointerNames->prepare();

  vtkNew<vtkCallbackCommand> check;
  check->SetClientData(&waiting);
  check->SetCallback(checkFigures);
  scene.interactor->AddObserver(vtkCommand::TimerEvent, check);
  // Looks more often than the figures' own tick, which draws the panel.
  scene.interactor->CreateRepeatingTimer(10);
  scene.interactor->Start();
  return 1;
}

ViewerStarts viewerStarts(int runs)
{
  ViewerStarts result;
  if (!pexora::displayAvailable())
  {
    result.problem = "no X display (" + pexora::displayProblem() + ")";
    return result;
  }
  ScratchFolders folders;
  if (folders.root().empty())
  {
    result.problem = "cannot make a temporary folder";
    return result;
  }
  const std::string here = fs::current_path().string();
  auto start = [&](const std::string& cache, BestOf& best) {
    const ChildReport report = runChild(
      "/proc/self/exe", { "--viewer-start" }, here, 300, false, folders.environment(cache));
    const double wall = secondsBetween(report, "frame_ns", "figures_ns");
    if (!report.problem.empty() || !std::isfinite(wall))
    {
      result.problem = report.problem.empty() ? "a start gave no figures" : report.problem;
      return;
    }
    best.add({ wall, figure(report, "figures_cpu") });
  };
  BestOf unmeasured, cold, warm;
  start(folders.makeFolder("first"), unmeasured);
  const std::string filled = folders.makeFolder("cold");
  start(filled, cold);
  for (int run = 1; run < runs; ++run)
  {
    start(folders.makeFolder("cold"), cold);
  }
  for (int run = 0; run < runs; ++run)
  {
    forgetFigures(filled);
    start(filled, warm);
  }
  result.cold = cold.best();
  result.warm = warm.best();
  return result;
}
}
