/*
 * Builds the viewer and both floors in one process, steps them through the display modes together
 * and times their frames in turn. The callers build the scenes once, then for each mode draw all
 * contenders and read the medians before the next step, since drawing again discards the rounds.
 */
#include "StillRounds.h"

#include "FrameRates.h"
#include "Statistics.h"

#include <iostream>

namespace bench
{
StillScenes buildStillScenes()
{
  // The viewer's own lines are not figures.
  std::streambuf* console = std::cout.rdbuf(nullptr);
  pexora::Scene viewer = pexora::buildScene(pexora::builtInDataset(), ".", pexora::WindowOpening::AfterLoading);
  pexora::showFirstFrame(viewer);
  viewer.levelOfDetail->prepare();
  // Without a buffer the stream drops what is written and is marked bad; giving the buffer back
  // also clears that state.
  std::cout.rdbuf(console);

  const std::vector<vtkSmartPointer<vtkPolyData>> models = loadSequentially();
  StillScenes scenes{ std::move(viewer), buildSequentialScene(models, FloorDrawing::DepthPeeling),
    buildSequentialScene(models, FloorDrawing::Default) };
  const double stillRate = scenes.viewer.interactor->GetStillUpdateRate();
  for (vtkRenderWindow* window : { scenes.viewer.window.Get(), scenes.peeled.window.Get(),
         scenes.plain.window.Get() })
  {
    window->SetDesiredUpdateRate(stillRate);
  }
  return scenes;
}

void stepStillMode(StillScenes& scenes, std::size_t mode)
{
  // Its Stats line is the viewer's, not a figure.
  std::streambuf* console = std::cout.rdbuf(nullptr);
  // The cycler moves one step and takes no target, while the floors are set to the mode directly,
  // so skipping a mode would leave the three showing different ones.
  scenes.viewer.displayModeCycler->advance();
  std::cout.rdbuf(console);
  showMode(scenes.peeled, mode);
  showMode(scenes.plain, mode);
}

void drawInTurn(std::vector<StillContender>& contenders, int rounds, int frames)
{
  for (StillContender& contender : contenders)
  {
    contender.rounds.clear();
    contender.draws = 0;
    contender.frames = 0;
    contender.window->Render();
    finishFrame(contender.window);
  }
  for (int round = 0; round < rounds; ++round)
  {
    for (StillContender& contender : contenders)
    {
      if (contender.beforeFrames)
      {
        contender.beforeFrames();
      }
      // Read after the untimed frame and just before the timed ones, so only draws within the
      // rounds are counted.
      const long drawsBefore = contender.drawCount ? *contender.drawCount : 0;
      contender.rounds.push_back(timeStillFrames(contender.window, frames));
      contender.draws += contender.drawCount ? *contender.drawCount - drawsBefore : 0;
      contender.frames += frames;
    }
  }
}

Timing medianFrame(const StillContender& contender)
{
  // The two medians are taken separately and may come from different rounds: (10, 30), (12, 20)
  // and (14, 25) give 12 and 25.
  std::vector<double> wall;
  std::vector<double> cpu;
  for (const Timing& round : contender.rounds)
  {
    wall.push_back(round.wall);
    cpu.push_back(round.cpu);
  }
  return { median(wall), median(cpu) };
}
}
