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
  int stillFrames = 20;   // renders of the unchanged view
};

struct FrameRates
{
  double moving = 0; // frames per second during the turn; 0 when not measured
  double still = 0;  // frames per second of the unchanged view
};

// The display modes whose frames are measured, in the order every program
// shows them: the turn in modes 0 (start-up) and 3 (both volumes half
// transparent), the unchanged view in all six.
struct ModeFrames
{
  int mode;
  bool moving;
};
constexpr ModeFrames measuredModes[] = {
  { 0, true },
  { 1, false },
  { 2, false },
  { 3, true },
  { 4, false },
  { 5, false },
};

// Waits until the last frame is really drawn: reading a pixel back cannot
// finish before the renderer has.
void finishFrame(vtkRenderWindow* window);

// Renders the unchanged view `frames` times and waits for the last: the
// wall and processor seconds (this process, the renderer's threads
// included) of one still frame. The one way still frames are timed, in a
// program's own process (PexoraBench) and in turn with others
// (StillFrameBench).
Timing timeStillFrames(vtkRenderWindow* window, int frames);

// Turns the camera once around at the interactor's desired update rate, as
// the trackball style renders during a drag (when `moving`), then renders the
// unchanged view at its still update rate. One untimed frame first settles
// any state the last change left to the next render. A full turn leaves the
// camera where it was.
FrameRates measureFrameRates(vtkRenderer* renderer, vtkRenderWindow* window,
  vtkRenderWindowInteractor* interactor, const FrameSettings& settings, bool moving = true);

// Reports the rates as fps_moving_modeN (when measured) and fps_still_modeN.
void reportFrameRates(const FrameRates& rates, int mode, FigureSink& figures);

// Polygons of all actors' poly data, after the first frame has updated them.
long countTriangles(vtkRenderer* renderer);

// How translucency is drawn, e.g. "depth peeling (8 peels, occlusion ratio
// 0.1), multisamples 0".
std::string renderSettings(vtkRenderer* renderer, vtkRenderWindow* window);

// The OpenGL renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string openGLRenderer(vtkRenderWindow* window);
}

#endif
