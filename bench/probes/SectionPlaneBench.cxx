// SectionPlaneBench: what the section plane (c) costs on the data in
// vrmlData/ (run from bin/, or --data FOLDER holding vrmlData/): moving
// frames (a turn drawn from the decimated copies, as during a drag) and
// still frames (full detail, depth peeled), without a plane and with one
// through the middle, in display modes 0 and 3; and the answer to the keys
// themselves (c on, Up, c flipped, c off, beside t and h), each played as
// a real key and timed until its frame is drawn. Needs an X display (Xvfb).
// Nothing is asserted: it prints figures.
#include "BestOf.h"
#include "Clock.h"
#include "CommandLine.h"
#include "EventPlayback.h"
#include "LevelOfDetail.h"
#include "LoadAverage.h"
#include "Scene.h"

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkUnsignedCharArray.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace
{
struct KeyPress
{
  const char* name;
  const char* keySym;
  int keyCode;
};

// Each row is pressed once in turn, from a view without a plane: the plane's
// keys, and two keys of today's that answer the same way, to compare.
const KeyPress keyPresses[] = {
  { "t (top view)", "t", 116 },
  { "t (back)", "t", 116 },
  { "h (help on)", "h", 104 },
  { "h (help off)", "h", 104 },
  { "c (plane on)", "c", 99 },
  { "Up (plane moved)", "Up", 0 },
  { "c (flipped)", "c", 99 },
  { "c (plane off)", "c", 99 },
};

std::string keyEvents(const KeyPress& key)
{
  const std::string fields =
    " 400 400 0 " + std::to_string(key.keyCode) + " 1 " + key.keySym + "\n";
  return "KeyPressEvent" + fields + "CharEvent" + fields + "KeyReleaseEvent" + fields;
}

void finishFrame(vtkRenderWindow* window)
{
  vtkNew<vtkUnsignedCharArray> pixel;
  window->GetPixelData(0, 0, 0, 0, 0, pixel);
}

// A turn in `frames` steps at the interactor's desired update rate, as the
// trackball style draws a drag: frames per second by both clocks.
bench::Timing turn(pexora::Scene& scene, int frames)
{
  vtkCamera* camera = scene.renderer->GetActiveCamera();
  scene.window->SetDesiredUpdateRate(scene.interactor->GetDesiredUpdateRate());
  scene.window->Render();
  finishFrame(scene.window);
  const bench::Stopwatch watch;
  for (int frame = 0; frame < frames; ++frame)
  {
    camera->Azimuth(360.0 / frames);
    scene.renderer->ResetCameraClippingRange();
    scene.window->Render();
  }
  finishFrame(scene.window);
  const bench::Timing all = watch.elapsed();
  return { frames / all.wall, frames / all.cpu };
}

bench::Timing stillFrame(pexora::Scene& scene, int runs)
{
  scene.window->SetDesiredUpdateRate(scene.interactor->GetStillUpdateRate());
  scene.window->Render();
  finishFrame(scene.window);
  return bench::bestOf(runs, [&scene] {
    scene.window->Render();
    finishFrame(scene.window);
  });
}

void frameRows(pexora::Scene& scene, const char* plane, int turnFrames, int stillRuns)
{
  for (int mode : { 0, 3 })
  {
    while (scene.displayModeCycler->modeIndex != mode)
    {
      scene.displayModeCycler->advance();
    }
    const bench::Timing moving = turn(scene, turnFrames);
    const bench::Timing still = stillFrame(scene, stillRuns);
    std::printf("mode %d, %-13s moving %6.2f fps (%6.2f by processor time), still frame %7.1f ms "
                "(%7.1f ms of processor time)\n",
      mode, plane, moving.wall, moving.cpu, 1000 * still.wall, 1000 * still.cpu);
  }
}
}

int main(int argc, char* argv[])
{
  CLI::App app("SectionPlaneBench: frames with and without the section plane, and its keys' "
               "answers, on vrmlData/, with an X display.",
    "SectionPlaneBench");
  std::string data = ".";
  int turnFrames = 36;
  int stillRuns = 3;
  app.add_option("--data", data, "the folder that holds vrmlData/")->check(CLI::ExistingDirectory);
  app.add_option("--turn-frames", turnFrames, "moving frames of one turn")->check(CLI::PositiveNumber);
  app.add_option("--still-runs", stillRuns, "still frames, the best is kept")->check(CLI::PositiveNumber);
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  std::filesystem::current_path(data);
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);
  scene.levelOfDetail->prepare();
  std::printf("Load average before: %s\n", bench::loadAverage().c_str());

  // Each key as the window answers it: a moving frame at once (the still
  // frame it owes is drawn at the end of the played events, timed apart).
  for (const KeyPress& key : keyPresses)
  {
    const bench::Stopwatch watch;
    pexora::playEvents(scene.interactor, keyEvents(key));
    finishFrame(scene.window);
    const bench::Timing answered = watch.elapsed();
    std::printf("key %-18s answered with its frames in %7.1f ms (%7.1f ms of processor time)\n",
      key.name, 1000 * answered.wall, 1000 * answered.cpu);
  }

  frameRows(scene, "no plane:", turnFrames, stillRuns);
  pexora::playEvents(scene.interactor, keyEvents(keyPresses[4]));
  frameRows(scene, "plane on:", turnFrames, stillRuns);
  std::printf("Load average after: %s\n", bench::loadAverage().c_str());
  return 0;
}
