// MovieBench: what a frame of PexoraExport's turntable movie costs against a
// still frame of the same scene. Three ways over the same turn, in display
// mode 3 at the viewer's 800 x 800:
//   still      the viewer's still frame: the camera turned, rendered
//   piped      a movie frame into an encoder that discards it: rendered,
//              read back from the window and written to the pipe
//   encoded    a movie frame with Debian's ffmpeg encoding H.264, which
//              shares the processors with the renderer
// Each movie's figure includes starting and finishing its encoder. The three
// run in turn, round after round, so that others' load on the machine falls on all
// of them. Run from bin/ beside vrmlData/, or give a dataset folder, with an
// X display. Mesa's shader cache is as the environment leaves it (warm after
// the first run). Each round's figures are printed, then the median of each
// way over the rounds. Nothing is asserted: it prints figures.
//
// Usage: MovieBench [FOLDER] [--frames N] [--rounds N]
#include "Clock.h"
#include "CommandLine.h"
#include "FfmpegPipe.h"
#include "Scene.h"
#include "ScratchFolders.h"
#include "Statistics.h"
#include "TurntableMovie.h"

#include <vtkCamera.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

struct Cost
{
  double seconds = 0;      // wall clock
  double cpuSeconds = 0;   // this process, all its threads
  double childSeconds = 0; // the encoder
};

template <typename Work>
Cost measure(int frames, Work work)
{
  const bench::Stopwatch watch;
  const double childStart = bench::childrenProcessorSeconds();
  work();
  const bench::Timing all = watch.elapsed();
  return { all.wall / frames, all.cpu / frames,
    (bench::childrenProcessorSeconds() - childStart) / frames };
}

Cost stillFrames(pexora::Scene& scene, int frames)
{
  vtkCamera* camera = scene.renderer->GetActiveCamera();
  const pexora::CameraStart start = pexora::cameraStart(camera);
  const Cost cost = measure(frames, [&] {
    for (int i = 0; i < frames; ++i)
    {
      pexora::turnCamera(camera, start, i, frames);
      scene.renderer->ResetCameraClippingRange();
      scene.window->Render();
    }
  });
  pexora::turnCamera(camera, start, 0, frames);
  return cost;
}

Cost movieFrames(pexora::Scene& scene, int frames, const std::string& encoder, const fs::path& movie)
{
  pexora::MovieSettings settings;
  settings.framesPerSecond = 30;
  settings.seconds = frames / 30.0;
  settings.size = 800;
  pexora::MovieOutcome outcome;
  const Cost cost =
    measure(frames, [&] { outcome = pexora::recordTurntable(scene, settings, encoder, movie, false); });
  if (!outcome.saved)
  {
    std::cerr << "MovieBench: the movie failed: " << outcome.problem << " " << outcome.messages << std::endl;
    std::exit(1);
  }
  return cost;
}

Cost median(const std::vector<Cost>& costs)
{
  std::vector<double> seconds, cpu, child;
  for (const Cost& cost : costs)
  {
    seconds.push_back(cost.seconds);
    cpu.push_back(cost.cpuSeconds);
    child.push_back(cost.childSeconds);
  }
  return { bench::median(seconds), bench::median(cpu), bench::median(child) };
}

void print(const char* way, const Cost& cost, const Cost& still)
{
  std::printf("  %-8s %7.1f ms a frame (%+6.1f%% against still), %7.1f ms processor time, encoder %6.1f ms\n",
    way, 1000 * cost.seconds, 100 * (cost.seconds - still.seconds) / still.seconds, 1000 * cost.cpuSeconds,
    1000 * cost.childSeconds);
}
}

int main(int argc, char* argv[])
{
  std::string folder = ".";
  int frames = 60;
  int rounds = 3;
  CLI::App app("MovieBench: a frame of PexoraExport's turntable movie against a still frame of "
               "the same scene, with an X display and ffmpeg.",
    "MovieBench");
  app.add_option("folder", folder, "the dataset folder, holding vrmlData/ (default .)");
  app.add_option("--frames", frames, "frames of each way (default 60)")
    ->check(CLI::Range(1, 1000000));
  app.add_option("--rounds", rounds, "rounds of the three ways (default 3)")
    ->check(CLI::Range(1, 1000000));
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  const std::string ffmpeg = pexora::findOnPath("ffmpeg");
  if (ffmpeg.empty())
  {
    std::cerr << "MovieBench: needs ffmpeg on PATH" << std::endl;
    return 2;
  }
  const bench::TemporaryFolder scratchFolder("pexora-movie-bench");
  if (scratchFolder.path().empty())
  {
    std::cerr << "MovieBench: cannot make a temporary folder" << std::endl;
    return 1;
  }
  const fs::path scratch = scratchFolder.path();
  const fs::path discard = scratch / "discard";
  std::ofstream(discard) << "#!/bin/sh\nexec cat >/dev/null\n";
  fs::permissions(discard, fs::perms::owner_all);
  fs::current_path(folder);

  // The viewer's console lines are not the benchmark's.
  std::ostringstream unused;
  std::streambuf* console = std::cout.rdbuf(unused.rdbuf());
  pexora::Scene scene = pexora::buildScene(pexora::builtInDataset(), ".");
  scene.window->SetOffScreenRendering(1);
  pexora::showDisplayMode(scene, 3);
  pexora::showFirstFrame(scene);
  // The workers' decimated copies, taken now, so that no worker shares the
  // processors with the frames.
  scene.levelOfDetail->prepare();
  std::cout.rdbuf(console);

  std::printf("Movie frames against still frames, %s, mode 3, 800 x 800, %d frames a way\n",
    fs::current_path().c_str(), frames);
  std::vector<Cost> still, piped, encoded;
  for (int round = 1; round <= rounds; ++round)
  {
    still.push_back(stillFrames(scene, frames));
    piped.push_back(movieFrames(scene, frames, discard.string(), scratch / "piped.mp4"));
    encoded.push_back(movieFrames(scene, frames, ffmpeg, scratch / "encoded.mp4"));
    std::printf("Round %d:\n", round);
    print("still", still.back(), still.back());
    print("piped", piped.back(), still.back());
    print("encoded", encoded.back(), still.back());
    std::fflush(stdout);
  }
  std::printf("Median of %d rounds:\n", rounds);
  print("still", median(still), median(still));
  print("piped", median(piped), median(still));
  print("encoded", median(encoded), median(still));
  return 0;
}
