// PointerPickBench: what naming the model under the resting pointer costs on
// the data in vrmlData/ (run from bin/): building the trees of all models
// once, and one pick, averaged over a grid of pointer positions from
// the start camera and from the top view, in display mode 3 (both volumes
// shown). Needs an X display (Xvfb). Nothing is asserted: it prints figures.
#include "Clock.h"
#include "CommandLine.h"
#include "EventPlayback.h"
#include "PointerNames.h"
#include "Scene.h"

#include <vtkMapper.h>
#include <vtkPolyData.h>

#include <cstdio>
#include <string>

namespace
{
struct Grid
{
  int picks = 0;
  int named = 0;
  bench::Timing time;
};

Grid pickGrid(pexora::PointerNames& names)
{
  Grid grid;
  const bench::Stopwatch watch;
  for (int y = 20; y < 800; y += 20)
  {
    for (int x = 20; x < 800; x += 20)
    {
      grid.named += names.nameAt(x, y).empty() ? 0 : 1;
      ++grid.picks;
    }
  }
  grid.time = watch.elapsed();
  return grid;
}

void print(const char* view, const Grid& grid)
{
  std::printf("One pick, %-12s %8.3f ms (%8.3f ms of processor time; %d picks, %d over a model)\n",
    view, 1000 * grid.time.wall / grid.picks, 1000 * grid.time.cpu / grid.picks, grid.picks,
    grid.named);
}
}

int main(int argc, char* argv[])
{
  CLI::App app("PointerPickBench: the pointer names' trees and one pick, on vrmlData/, "
               "with an X display.",
    "PointerPickBench");
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  pexora::playEvents(scene.interactor, std::string(pexora::middleClickEvents) +
      pexora::middleClickEvents + pexora::middleClickEvents);

  long long triangles = 0;
  for (vtkActor* actor : { scene.controlActor.Get(), scene.deprivedActor.Get() })
  {
    if (auto* geometry = vtkPolyData::SafeDownCast(actor->GetMapper()->GetInputAsDataSet()))
    {
      triangles += geometry->GetNumberOfCells();
    }
  }
  std::printf("Volumes: %lld triangles together\n", triangles);

  // Processor time (of all threads) beside the wall clock: on a busy machine
  // the wall clock also counts other programs' turns.
  const bench::Stopwatch watch;
  scene.pointerNames->prepare();
  const double handedOver = watch.wallSeconds();
  scene.pointerNames->nameAt(400, 400);
  const bench::Timing built = watch.elapsed();
  std::printf("Trees of all models: handed to the thread in %.1f ms; built, first "
              "pick answered after %.1f ms (%.1f ms of processor time)\n",
    1000 * handedOver, 1000 * built.wall, 1000 * built.cpu);

  print("start view:", pickGrid(*scene.pointerNames));
  pexora::playEvents(scene.interactor, "KeyPressEvent 400 400 0 116 1 t\n");
  print("top view:", pickGrid(*scene.pointerNames));
  return 0;
}
