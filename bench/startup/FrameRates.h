#ifndef PEXORA_BENCH_FRAME_RATES_H
#define PEXORA_BENCH_FRAME_RATES_H

#include "Clock.h"

#include <string>

class vtkRenderWindow;
class vtkRenderWindowInteractor;
class vtkRenderer;

namespace bench
{
class FigureSink;

struct FrameSettings
{
  bool measured = true;   // false: the run ends at the first frame
  int movingFrames = 100; // one full turn, 360/movingFrames degrees a frame
  int stillFrames = 20;   // renders of the unchanged view, of each program in each mode
  int stillRounds = 5;    // ... drawn in so many rounds, the programs in turn
};

// The display modes the camera turn is measured in, in the order every
// program shows them: 0 (start-up) and 3 (both volumes half transparent).
// The unchanged view is measured in all six (StillRounds.h).
constexpr int turnModes[] = { 0, 3 };

// The still frames of each program in a mode spread over the rounds: so
// many rounds of so many frames, at least settings.stillFrames in all.
struct StillSchedule
{
  int rounds;
  int frames; // of each program a round
};
StillSchedule stillSchedule(const FrameSettings& settings);

// Waits until the last frame is really drawn: reading a pixel back cannot
// finish before the renderer has.
void finishFrame(vtkRenderWindow* window);

// Renders the unchanged view `frames` times and waits for the last: the
// wall and processor seconds (this process, the renderer's threads
// included) of one still frame. StillRounds.h calls it for each program in
// turn.
Timing timeStillFrames(vtkRenderWindow* window, int frames);

// Turns the camera once around at the interactor's desired update rate, as
// the trackball style renders during a drag, and reports the frames per
// second as fps_moving_modeN. One untimed frame first settles any state the
// last change left to the next render. A full turn leaves the camera where
// it was.
void measureTurn(vtkRenderer* renderer, vtkRenderWindow* window,
  vtkRenderWindowInteractor* interactor, const FrameSettings& settings, int mode,
  FigureSink& figures);

// Polygons of all actors' poly data, after the first frame has updated them.
long countTriangles(vtkRenderer* renderer);

// How translucency is drawn, e.g. "depth peeling (8 peels, occlusion ratio
// 0.1), multisamples 0".
std::string renderSettings(vtkRenderer* renderer, vtkRenderWindow* window);

// The OpenGL renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string openGLRenderer(vtkRenderWindow* window);
}

#endif
