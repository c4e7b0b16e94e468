/*
 * Measures the still frame rates of the viewer and both floors in every display mode and hands
 * each to the sink under a name made from mode and program. Without a display it returns 1 before
 * building any scene.
 */
#include "ChildRuns.h"

#include "DisplayCheck.h"
#include "DisplayModeTable.h"
#include "FigureSink.h"
#include "StillRounds.h"

#include <iostream>
#include <vector>

namespace bench
{
std::string stillFigure(const char* program, int mode)
{
  return "fps_still_mode" + std::to_string(mode) + "_" + program;
}

int runStillInTurn(const FrameSettings& settings, FigureSink& figures)
{
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraBench: no X display to render on (" << pexora::displayProblem()
              << "); run it under xvfb-run -a" << std::endl;
    return 1;
  }
  StillScenes scenes = buildStillScenes();
  // In the order of stillPrograms.
  std::vector<StillContender> contenders = {
    { stillPrograms[0], scenes.viewer.window },
    { stillPrograms[1], scenes.plain.window },
    { stillPrograms[2], scenes.peeled.window },
  };
  const StillSchedule schedule = stillSchedule(settings);
  for (size_t mode = 0; mode < pexora::displayModes.size(); ++mode)
  {
    if (mode > 0)
    {
      // The scenes start in mode 0, so only later modes need a step.
      stepStillMode(scenes, mode);
    }
    drawInTurn(contenders, schedule.rounds, schedule.frames);
    for (const StillContender& contender : contenders)
    {
      const double wall = medianFrame(contender).wall;
      // The median is seconds per frame, so 0.02 becomes 50 frames a second; a zero or NaN median
      // is put as 0.
      figures.put(stillFigure(contender.name, static_cast<int>(mode)), wall > 0 ? 1 / wall : 0.0);
    }
  }
  return 0;
}
}
