// PointerPickBench: what naming the model under the resting pointer costs on
// the data in vrmlData/ (run from bin/): building the cell locators of all
// models once, and one pick, averaged over a grid of pointer positions from
// the start camera and from the top view, in display mode 3 (both volumes
// shown). Needs an X display (Xvfb). Nothing is asserted: it prints figures.
#include "EventPlayback.h"
#include "PointerNames.h"
#include "Scene.h"
#include "Stopwatch.h"

#include <vtkMapper.h>
#include <vtkPolyData.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <iostream>
#include <string>

namespace
{
using bench::secondsSince;

struct Grid
{
  int picks = 0;
  int named = 0;
  double seconds = 0;
  double cpuSeconds = 0;
};

Grid pickGrid(pexora::PointerNames& names)
{
  Grid grid;
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  for (int y = 20; y < 800; y += 20)
  {
    for (int x = 20; x < 800; x += 20)
    {
      grid.named += names.nameAt(x, y).empty() ? 0 : 1;
      ++grid.picks;
    }
  }
  grid.seconds = secondsSince(start);
  grid.cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  return grid;
}

void print(const char* view, const Grid& grid)
{
  std::printf("One pick, %-12s %8.3f ms (%8.3f ms of processor time; %d picks, %d over a model)\n",
    view, 1000 * grid.seconds / grid.picks, 1000 * grid.cpuSeconds / grid.picks, grid.picks,
    grid.named);
}
}

int main()
{
  pexora::Scene scene = pexora::buildScene();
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
  const auto start = std::chrono::steady_clock::now();
  const std::clock_t cpuStart = std::clock();
  scene.pointerNames->prepare();
  const double handedOver = secondsSince(start);
  scene.pointerNames->nameAt(400, 400);
  std::printf("Locators of all models: copies handed to the thread in %.1f ms; built, first "
              "pick answered after %.1f ms (%.1f ms of processor time)\n",
    1000 * handedOver, 1000 * secondsSince(start),
    1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);

  print("start view:", pickGrid(*scene.pointerNames));
  pexora::playEvents(scene.interactor, "KeyPressEvent 400 400 0 116 1 t\n");
  print("top view:", pickGrid(*scene.pointerNames));
  return 0;
}
