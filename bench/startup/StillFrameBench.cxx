// StillFrameBench: the viewer's still frames against the two sequential
// floors (SequentialScene.cxx: VTK's default blend, and the viewer's
// depth peeling), all three scenes built in this one process, each in a
// window of its own. In every display mode the three draw in turn, a few
// frames each, round after round, so that others' load on the machine falls
// on all of them alike; PexoraBench measures each program in a fresh process
// instead, one after another, and on a shared machine its ratios move with the
// load. Printed per mode: the median wall time and processor time (this
// process, the renderer's threads included) of a still frame of each, their
// ratios as frame rates (above 1 is better for Pexora), and how many times
// each draws the control volume in a frame (once, or once per peel). The load
// average is printed at the start and the end.
//
// All three share the process: the viewer's heap setting (FrameMemory.h)
// holds for the floors here too, which PexoraBench's floors do not have.
//
// The viewer is measured twice over, in turn with the rest: as it draws, its
// translucent pass kept to the translucent models' rectangle, and peeling the
// whole window as VTK's renderer does (PeelingRenderer.h).
//
// Usage: StillFrameBench [--rounds N] [--frames N], from bin/ beside vrmlData/,
// with an X display. Nothing is asserted: it prints figures. Its frames are
// timed as PexoraBench's still frames are (timeStillFrames, FrameRates.h).

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "DisplayModeTable.h"
#include "FrameRates.h"
#include "LoadAverage.h"
#include "ModelTable.h"
#include "PeelingRenderer.h"
#include "Scene.h"
#include "SequentialScene.h"
#include "Statistics.h"

#include <vtkActor.h>
#include <vtkCallbackCommand.h>
#include <vtkMapper.h>
#include <vtkNew.h>

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// Counts the draws of one mapper.
void countDraw(vtkObject*, unsigned long, void* clientData, void*)
{
  ++*static_cast<long*>(clientData);
}

struct Contender
{
  const char* name;
  vtkRenderWindow* window;
  std::vector<double> wall; // seconds per frame, one entry a round
  std::vector<double> cpu;
  long* drawCount = nullptr; // the draws of its scene's control volume so far
  long controlDraws = 0;
  long frames = 0;
  // The viewer's renderer with its translucent pass boxed or not; null for
  // the floors.
  pexora::PeelingRenderer* peeling = nullptr;
  bool narrowing = true;
};

void watchControl(vtkRenderer* renderer, long* drawCount)
{
  vtkActor* control = nullptr;
  vtkActorCollection* actors = renderer->GetActors();
  actors->InitTraversal();
  for (size_t m = 0; m <= pexora::controlIndex; ++m)
  {
    control = actors->GetNextActor();
  }
  vtkNew<vtkCallbackCommand> count;
  count->SetCallback(countDraw);
  count->SetClientData(drawCount);
  control->GetMapper()->AddObserver(vtkCommand::StartEvent, count);
}

void drawFrames(Contender& contender, int frames)
{
  if (contender.peeling)
  {
    contender.peeling->SetNarrowing(contender.narrowing);
  }
  const long drawsBefore = *contender.drawCount;
  const bench::Timing frame = bench::timeStillFrames(contender.window, frames);
  contender.wall.push_back(frame.wall);
  contender.cpu.push_back(frame.cpu);
  contender.controlDraws += *contender.drawCount - drawsBefore;
  contender.frames += frames;
}
}

int main(int argc, char* argv[])
{
  int rounds = 5;
  int frames = 3;
  CLI::App app("StillFrameBench: the viewer's still frames against both floors, drawn in turn "
               "in one process.\nRun it from bin/, beside vrmlData/, with an X display.",
    "StillFrameBench");
  app.add_option("--rounds", rounds, "rounds of every program's frames (default 5)")
    ->check(CLI::Range(1, 1000000));
  app.add_option("--frames", frames, "still frames of each program a round (default 3)")
    ->check(CLI::Range(1, 1000000));
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "StillFrameBench: no X display to render on (" << pexora::displayProblem()
              << "); run it under xvfb-run -a" << std::endl;
    return 1;
  }
  const std::string loadAtStart = bench::loadAverage();

  // The viewer as PexoraCore starts it; its own lines are not the figures.
  std::streambuf* console = std::cout.rdbuf(nullptr);
  pexora::Scene viewer = pexora::buildScene(pexora::WindowOpening::AfterLoading);
  pexora::showFirstFrame(viewer);
  viewer.levelOfDetail->prepare();
  std::cout.rdbuf(console);

  const std::vector<vtkSmartPointer<vtkPolyData>> models = bench::loadSequentially();
  bench::SequentialScene peeled =
    bench::buildSequentialScene(models, bench::FloorDrawing::DepthPeeling);
  bench::SequentialScene plain = bench::buildSequentialScene(models, bench::FloorDrawing::Default);

  auto* peeling = pexora::PeelingRenderer::SafeDownCast(viewer.renderer);
  std::array<Contender, 4> contenders = { {
    { "Pexora", viewer.window, {}, {}, nullptr, 0, 0, peeling, true },
    { "P, whole win.", viewer.window, {}, {}, nullptr, 0, 0, peeling, false },
    { "peeled floor", peeled.window, {}, {}, nullptr, 0, 0, nullptr, true },
    { "plain floor", plain.window, {}, {}, nullptr, 0, 0, nullptr, true },
  } };
  std::array<long, 3> drawCounts{ 0, 0, 0 };
  watchControl(viewer.renderer, &drawCounts[0]);
  watchControl(peeled.renderer, &drawCounts[1]);
  watchControl(plain.renderer, &drawCounts[2]);
  contenders[0].drawCount = contenders[1].drawCount = &drawCounts[0];
  contenders[2].drawCount = &drawCounts[1];
  contenders[3].drawCount = &drawCounts[2];
  // Still frames: the rate the interactor asks for when nothing moves.
  for (Contender& contender : contenders)
  {
    contender.window->SetDesiredUpdateRate(viewer.interactor->GetStillUpdateRate());
  }

  std::printf("StillFrameBench: %d rounds of %d still frames each, 800x800, load average %s at "
              "start\n",
    rounds, frames, loadAtStart.c_str());
  std::printf("%-5s %-13s %10s %10s %8s %8s %14s\n", "Mode", "Program", "wall [ms]", "CPU [ms]",
    "P/this", "P/this", "control draws");
  std::printf("%-5s %-13s %10s %10s %8s %8s %14s\n", "", "", "", "", "wall", "CPU", "a frame");
  for (size_t mode = 0; mode < pexora::displayModes.size(); ++mode)
  {
    if (mode > 0)
    {
      // Its Stats line is the viewer's, not a figure.
      std::cout.rdbuf(nullptr);
      viewer.displayModeCycler->advance();
      std::cout.rdbuf(console);
    }
    bench::showMode(peeled, mode);
    bench::showMode(plain, mode);
    for (Contender& contender : contenders)
    {
      contender.wall.clear();
      contender.cpu.clear();
      contender.controlDraws = 0;
      contender.frames = 0;
      // Untimed: settles what the change of mode left to the next frame.
      contender.window->Render();
      bench::finishFrame(contender.window);
    }
    for (int round = 0; round < rounds; ++round)
    {
      for (Contender& contender : contenders)
      {
        drawFrames(contender, frames);
      }
    }
    const double pexoraWall = bench::median(contenders[0].wall);
    const double pexoraCpu = bench::median(contenders[0].cpu);
    for (const Contender& contender : contenders)
    {
      const double wall = bench::median(contender.wall);
      const double cpu = bench::median(contender.cpu);
      std::printf("%-5zu %-13s %10.1f %10.1f %8.2f %8.2f %14.1f\n", mode, contender.name,
        1e3 * wall, 1e3 * cpu, pexoraWall > 0 ? wall / pexoraWall : 0.0,
        pexoraCpu > 0 ? cpu / pexoraCpu : 0.0,
        contender.frames ? static_cast<double>(contender.controlDraws) / contender.frames : 0.0);
    }
  }
  std::printf("Load average at end: %s\n", bench::loadAverage().c_str());
  return 0;
}
