#ifndef PEXORA_BENCH_FRAME_RATES_H
#define PEXORA_BENCH_FRAME_RATES_H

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
  double moving = 0; // frames per second during the turn
  double still = 0;  // frames per second of the unchanged view
};

// Waits until the last frame is really drawn: reading a pixel back cannot
// finish before the renderer has.
void finishFrame(vtkRenderWindow* window);

// Turns the camera once around at the interactor's desired update rate, as
// the trackball style renders during a drag, then renders the unchanged view
// at its still update rate. One untimed frame first settles any state the
// last change left to the next render.
FrameRates measureFrameRates(vtkRenderer* renderer, vtkRenderWindow* window,
  vtkRenderWindowInteractor* interactor, const FrameSettings& settings);

// Reports the rates as fps_moving_modeN and fps_still_modeN.
void reportFrameRates(const FrameRates& rates, int mode, FigureSink& figures);

// Polygons of all actors' poly data, after the first frame has updated them.
long countTriangles(vtkRenderer* renderer);

// How translucency and edges are drawn, e.g. "depth peeling (8 peels),
// multisamples 0".
std::string renderSettings(vtkRenderer* renderer, vtkRenderWindow* window);

// The OpenGL renderer string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
std::string openGLRenderer(vtkRenderWindow* window);
}

#endif
