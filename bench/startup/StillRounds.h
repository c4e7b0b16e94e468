#ifndef PEXORA_BENCH_STILL_ROUNDS_H
#define PEXORA_BENCH_STILL_ROUNDS_H

#include "Clock.h"
#include "Scene.h"
#include "SequentialScene.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace bench
{
// The one way still frames are measured, by PexoraBench (its still rows)
// and StillFrameBench: every program's scene in a window of its own in this
// one process, drawn in turn, a few frames each, round after round, so that
// the machine's load falls on all of them alike.

// The viewer as PexoraCore starts it (first frame, then the decimated
// copies), and the sequential floor with the viewer's depth peeling and
// with VTK's default drawing, all in display mode 0 and drawing at the
// interactor's still update rate, the rate it asks for when nothing moves.
struct StillScenes
{
  pexora::Scene viewer;
  SequentialScene peeled;
  SequentialScene plain;
};
StillScenes buildStillScenes();

// Shows display mode `mode` in all three, the one after the mode shown:
// the viewer steps to it through its own cycler, as a user does.
void stepStillMode(StillScenes& scenes, std::size_t mode);

// One program drawn in turn with the others.
struct StillContender
{
  StillContender(const char* name, vtkRenderWindow* window,
    std::function<void()> beforeFrames = nullptr, const long* drawCount = nullptr)
    : name(name)
    , window(window)
    , beforeFrames(std::move(beforeFrames))
    , drawCount(drawCount)
  {
  }

  const char* name;
  vtkRenderWindow* window;
  std::function<void()> beforeFrames; // what it sets before its frames of a round
  const long* drawCount;              // draws of a watched mapper so far, or none
  std::vector<Timing> rounds;         // one still frame's wall and processor time, a round
  long draws = 0;                     // of the watched mapper, over the rounds
  long frames = 0;                    // over the rounds
};

// One untimed frame of each (it settles what the change of mode left to the
// next frame), then `rounds` rounds in which each contender draws `frames`
// still frames in turn. The contenders' figures of the mode before are
// replaced.
void drawInTurn(std::vector<StillContender>& contenders, int rounds, int frames);

// The median over the rounds of one still frame's wall and processor time.
Timing medianFrame(const StillContender& contender);
}

#endif
