// StillFrameBench: the viewer's still frames against the two sequential
// floors (SequentialScene.cxx: VTK's default blend, and the viewer's
// depth peeling), all three scenes built in this one process, each in a
// window of its own. In every display mode the three draw in turn, a few
// frames each, round after round, so that others' load on the machine falls
// on all of them alike. PexoraBench's still rows are measured the same way,
// by the same code (StillRounds.h); this program adds the processor time,
// the viewer peeling its whole window, and the control volume's draws.
// Printed per mode: the median wall time and processor time (this process,
// the renderer's threads included) of a still frame of each, their ratios as
// frame rates (above 1 is better for Pexora), and how many times each draws
// the control volume in a frame (once, or once per peel). The load average is
// printed at the start and the end.
//
// All three share the process: the viewer's heap setting (FrameMemory.h)
// holds for the floors here too.
//
// The viewer is measured twice over, in turn with the rest: as it draws, its
// translucent pass kept to the translucent models' rectangle, and peeling the
// whole window as VTK's renderer does (PeelingRenderer.h).
//
// Usage: StillFrameBench [--rounds N] [--frames N], from bin/ beside vrmlData/,
// with an X display. Nothing is asserted: it prints figures.

#include "CommandLine.h"
#include "DisplayCheck.h"
#include "DisplayModeTable.h"
#include "LoadAverage.h"
#include "Dataset.h"
#include "PeelingRenderer.h"
#include "StillRounds.h"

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

void watchControl(vtkRenderer* renderer, long* drawCount)
{
  vtkActor* control = nullptr;
  vtkActorCollection* actors = renderer->GetActors();
  actors->InitTraversal();
  const std::size_t controlIndex =
    *pexora::roleIndex(pexora::builtInDataset(), pexora::DatasetRole::Control);
  for (size_t m = 0; m <= controlIndex; ++m)
  {
    control = actors->GetNextActor();
  }
  vtkNew<vtkCallbackCommand> count;
  count->SetCallback(countDraw);
  count->SetClientData(drawCount);
  control->GetMapper()->AddObserver(vtkCommand::StartEvent, count);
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

  bench::StillScenes scenes = bench::buildStillScenes();
  auto* peeling = pexora::PeelingRenderer::SafeDownCast(scenes.viewer.renderer);
  std::array<long, 3> drawCounts{ 0, 0, 0 };
  watchControl(scenes.viewer.renderer, &drawCounts[0]);
  watchControl(scenes.peeled.renderer, &drawCounts[1]);
  watchControl(scenes.plain.renderer, &drawCounts[2]);
  // The viewer twice over: its translucent pass kept to the translucent
  // models' rectangle, and peeling the whole window.
  std::vector<bench::StillContender> contenders = {
    { "Pexora", scenes.viewer.window, [peeling] { peeling->SetNarrowing(true); }, &drawCounts[0] },
    { "P, whole win.", scenes.viewer.window, [peeling] { peeling->SetNarrowing(false); },
      &drawCounts[0] },
    { "peeled floor", scenes.peeled.window, nullptr, &drawCounts[1] },
    { "plain floor", scenes.plain.window, nullptr, &drawCounts[2] },
  };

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
      bench::stepStillMode(scenes, mode);
    }
    bench::drawInTurn(contenders, rounds, frames);
    const bench::Timing pexora = bench::medianFrame(contenders[0]);
    for (const bench::StillContender& contender : contenders)
    {
      const bench::Timing frame = bench::medianFrame(contender);
      std::printf("%-5zu %-13s %10.1f %10.1f %8.2f %8.2f %14.1f\n", mode, contender.name,
        1e3 * frame.wall, 1e3 * frame.cpu, pexora.wall > 0 ? frame.wall / pexora.wall : 0.0,
        pexora.cpu > 0 ? frame.cpu / pexora.cpu : 0.0,
        contender.frames ? static_cast<double>(contender.draws) / contender.frames : 0.0);
    }
  }
  std::printf("Load average at end: %s\n", bench::loadAverage().c_str());
  return 0;
}
