/*
 * Measures frame rates on a VTK render window and describes what was drawn and how. Both timed
 * loops render a number of frames and then call finishFrame once, so the clock stops only when the
 * drawing is complete, without a wait after every frame.
 */
#include "FrameRates.h"

#include "Clock.h"
#include "FigureSink.h"

#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkUnsignedCharArray.h>

#include <algorithm>
#include <sstream>

namespace bench
{
namespace
{
double framesPerSecond(int frames, std::int64_t startNs, std::int64_t endNs)
{
  // 100 frames in 4,000,000,000 ns are 4 s, so 25 frames per second. Without any elapsed time the
  // rate is 0 instead of a division by zero.
  const double seconds = static_cast<double>(endNs - startNs) * 1e-9;
  return seconds > 0 ? frames / seconds : 0.0;
}
}

void finishFrame(vtkRenderWindow* window)
{
  vtkNew<vtkUnsignedCharArray> pixel;
  const int* size = window->GetSize();
  // One pixel in the middle is enough to force the wait; the 0 selects the back buffer.
  window->GetPixelData(size[0] / 2, size[1] / 2, size[0] / 2, size[1] / 2, 0, pixel);
}

StillSchedule stillSchedule(const FrameSettings& settings)
{
  // No more rounds than frames, so that none is empty: 3 frames in 5 rounds become 3 rounds. At
  // least one round also keeps the division below valid.
  const int rounds = std::max(1, std::min(settings.stillRounds, settings.stillFrames));
  // Rounds up: 22 frames in 5 rounds give 5 a round, 25 in all.
  return { rounds, (settings.stillFrames + rounds - 1) / rounds };
}

Timing timeStillFrames(vtkRenderWindow* window, int frames)
{
  const Stopwatch watch;
  for (int frame = 0; frame < frames; ++frame)
  {
    window->Render();
  }
  // Belongs inside the timed span, or work still queued would be missing from the figure.
  finishFrame(window);
  const Timing all = watch.elapsed();
  return { all.wall / frames, all.cpu / frames };
}

void measureTurn(vtkRenderer* renderer, vtkRenderWindow* window,
  vtkRenderWindowInteractor* interactor, const FrameSettings& settings, int mode,
  FigureSink& figures)
{
  vtkCamera* camera = renderer->GetActiveCamera();
  const double step = 360.0 / settings.movingFrames;
  window->SetDesiredUpdateRate(interactor->GetDesiredUpdateRate());
  window->Render();
  finishFrame(window);
  const std::int64_t start = monotonicNanoseconds();
  for (int frame = 0; frame < settings.movingFrames; ++frame)
  {
    camera->Azimuth(step);
    // The moved camera sees the scene at other depths; with the old range parts could be clipped
    // away.
    renderer->ResetCameraClippingRange();
    window->Render();
  }
  finishFrame(window);
  figures.put("fps_moving_mode" + std::to_string(mode),
    framesPerSecond(settings.movingFrames, start, monotonicNanoseconds()));
}

long countTriangles(vtkRenderer* renderer)
{
  long triangles = 0;
  vtkActorCollection* actors = renderer->GetActors();
  // The collection keeps its own cursor, which must be reset before GetNextActor can start from
  // the first actor.
  actors->InitTraversal();
  while (vtkActor* actor = actors->GetNextActor())
  {
    vtkMapper* mapper = actor->GetMapper();
    // Actors without a mapper, or whose input is not poly data, add nothing.
    auto* polyData = mapper ? vtkPolyData::SafeDownCast(mapper->GetInputAsDataSet()) : nullptr;
    if (polyData)
    {
      triangles += polyData->GetNumberOfPolys();
    }
  }
  return triangles;
}

std::string renderSettings(vtkRenderer* renderer, vtkRenderWindow* window)
{
  std::ostringstream translucency;
  if (renderer->GetUseDepthPeeling())
  {
    translucency << "depth peeling (" << renderer->GetMaximumNumberOfPeels()
                 << " peels, occlusion ratio " << renderer->GetOcclusionRatio() << ")";
  }
  else
  {
    translucency << "no depth peeling";
  }
  return translucency.str() + ", multisamples " + std::to_string(window->GetMultiSamples());
}

std::string openGLRenderer(vtkRenderWindow* window)
{
  std::istringstream report(window->ReportCapabilities());
  const std::string prefix = "OpenGL renderer string:";
  std::string line;
  while (std::getline(report, line))
  {
    if (line.compare(0, prefix.size(), prefix) == 0)
    {
      // Skips the blanks after the colon. A line with nothing else gives an empty string, as does
      // a report without such a line.
      const size_t start = line.find_first_not_of(' ', prefix.size());
      return start == std::string::npos ? std::string() : line.substr(start);
    }
  }
  return std::string();
}
}
