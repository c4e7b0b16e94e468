/*
 * Loads and draws the scene the sequential way in one process, noting a timestamp after loading,
 * after building and after the first finished frame. Figures about the scene follow once those
 * timestamps are taken, so gathering them does not lengthen the measured start. Only a measured
 * run goes on to the camera turns.
 */
#include "ChildRuns.h"

#include "DisplayCheck.h"
#include "FigureSink.h"
#include "PeakMemory.h"
#include "SequentialScene.h"

#include <algorithm>
#include <iostream>

namespace bench
{
int runFloor(const FrameSettings& settings, FloorDrawing drawing, FigureSink& figures)
{
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraBench: no X display to render on (" << pexora::displayProblem()
              << "); run it under xvfb-run -a" << std::endl;
    return 1;
  }
  const std::vector<vtkSmartPointer<vtkPolyData>> models = loadSequentially();
  figures.putTimestamp("loaded_ns");
  SequentialScene scene = buildSequentialScene(models, drawing);
  figures.putTimestamp("built_ns");
  scene.window->Render();
  // Render may return before the drawing is done; without this wait the timestamp below would come
  // too early.
  finishFrame(scene.window);
  figures.putTimestamp("frame_ns");

  // A model that did not load is a null pointer in the list.
  figures.put("missing_models",
    static_cast<std::int64_t>(std::count_if(models.begin(), models.end(),
      [](const vtkSmartPointer<vtkPolyData>& model) { return !model; })));
  figures.put("peak_rss_kib", static_cast<std::int64_t>(peakResidentKib()));
  figures.put("triangles", static_cast<std::int64_t>(countTriangles(scene.renderer)));
  figures.put("render_settings", renderSettings(scene.renderer, scene.window));
  if (!settings.measured)
  {
    return 0;
  }
  for (const int mode : turnModes)
  {
    showMode(scene, static_cast<std::size_t>(mode));
    measureTurn(scene.renderer, scene.window, scene.interactor, settings, mode, figures);
  }

  figures.put("peak_rss_end_kib", static_cast<std::int64_t>(peakResidentKib()));
  return 0;
}
}
