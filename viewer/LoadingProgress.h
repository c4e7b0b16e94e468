#ifndef PEXORA_LOADING_PROGRESS_H
#define PEXORA_LOADING_PROGRESS_H

#include "ModelLoader.h"

#include <vtkNew.h>
#include <vtkTextActor.h>

#include <chrono>
#include <functional>
#include <string>

class vtkRenderWindow;
class vtkRenderer;

namespace pexora
{
// "reading 19 of 21 files, 210 of 260 MB": files in and their bytes, in
// megabytes of 10^6 bytes (one decimal below 10 MB).
std::string progressText(const LoadProgress& progress);

// Shows how far reading the models has come, in a line below the display
// mode's label, while the window is open and the models are not yet there.
// Only once the window has been up for `delay`: a load that is nearly done
// by then costs no frame. Each report renders the window (the event loop is
// not running yet); a report with every file in draws nothing, as the
// scene's first frame follows. The line leaves the renderer with this object.
class LoadingProgress
{
public:
  static constexpr std::chrono::milliseconds delay{ 500 };
  static constexpr std::chrono::milliseconds interval{ 250 };

  // Starts the clock: call it right after the window's first frame.
  LoadingProgress(vtkRenderer* renderer, vtkRenderWindow* window);
  ~LoadingProgress();
  LoadingProgress(const LoadingProgress&) = delete;
  LoadingProgress& operator=(const LoadingProgress&) = delete;

  // Shows the reports of `loader`, which outlives this object, until this
  // object ends.
  void follow(ModelLoader& loader);
  void show(const LoadProgress& progress);

  vtkTextActor* line() const { return this->Line; }

  // Called after each frame that shows the line.
  std::function<void(vtkRenderWindow*)> frameShown;

private:
  vtkRenderer* Renderer;   // not owned: the scene's
  vtkRenderWindow* Window; // not owned: the scene's
  ModelLoader* Loader = nullptr;
  std::chrono::steady_clock::time_point Opened;
  vtkNew<vtkTextActor> Line;
};
}

#endif
