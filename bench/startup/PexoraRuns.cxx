#include "ChildRuns.h"

#include "Clock.h"
#include "DatasetFolder.h"
#include "DisplayCheck.h"
#include "FigureSink.h"
#include "PeakMemory.h"
#include "ModelLoader.h"
#include "Scene.h"

#include <vtkPolyData.h>

#include <iostream>
#include <string>
#include <vector>

namespace bench
{
int runPexoraStartup(const FrameSettings& settings, FigureSink& figures)
{
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraBench: no X display to render on (" << pexora::displayProblem()
              << "); run it under xvfb-run -a" << std::endl;
    return 1;
  }
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".", pexora::WindowOpening::WhileLoading);
  figures.putTimestamp("built_ns");
  pexora::showFirstFrame(scene);
  finishFrame(scene.window);
  figures.putTimestamp("frame_ns");
  // The processor time of the viewer's own process (its renderer's threads
  // included, its loader's workers not), steadier than the clock on a
  // shared machine.
  figures.put("cpu_at_frame_ns", static_cast<std::int64_t>(processorSeconds() * 1e9));
  // As the viewer does before it waits for the user.
  scene.levelOfDetail->prepare();

  figures.put("peak_rss_kib", static_cast<std::int64_t>(peakResidentKib()));
  figures.put("children_peak_rss_kib", static_cast<std::int64_t>(childrenPeakResidentKib()));
  figures.put("triangles", static_cast<std::int64_t>(countTriangles(scene.renderer)));
  figures.put("gl_renderer", openGLRenderer(scene.window));
  figures.put("render_settings", renderSettings(scene.renderer, scene.window));
  if (!settings.measured)
  {
    return 0;
  }

  // The modes are reached through the viewer's own cycler, as a user steps
  // through them.
  int shown = 0;
  for (const int mode : turnModes)
  {
    for (; shown < mode; ++shown)
    {
      scene.displayModeCycler->advance();
    }
    measureTurn(scene.renderer, scene.window, scene.interactor, settings, mode, figures);
  }
  figures.put("peak_rss_end_kib", static_cast<std::int64_t>(peakResidentKib()));
  return 0;
}

int runPexoraLoad(FigureSink& figures)
{
  const std::vector<std::string> files = pexora::modelPaths();

  pexora::ModelLoader loader(files);
  int missing = 0;
  for (const std::string& file : files)
  {
    if (!loader.take(file).geometry)
    {
      ++missing;
    }
  }
  figures.putTimestamp("loaded_ns");
  figures.put("peak_rss_kib", static_cast<std::int64_t>(peakResidentKib()));
  figures.put("children_peak_rss_kib", static_cast<std::int64_t>(childrenPeakResidentKib()));
  figures.put("missing_models", static_cast<std::int64_t>(missing));
  return 0;
}
}
