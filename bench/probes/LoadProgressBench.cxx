// LoadProgressBench: what the viewer's loading line says over a cold load of
// the data in vrmlData/ (run from bin/, or from a folder written by
// PexoraRefData): the 21 files read by the viewer's loader into a fresh,
// empty geometry cache and taken in the viewer's order, with the line's text
// at every report (default once a second) and the longest stretch in which
// the text did not change. With --uncached, the model files' pages are first
// dropped from the page cache (written back, then advised away; other files
// keep theirs), so that the workers read them from the disk. Nothing is
// asserted: it prints figures.
//   LoadProgressBench [interval-ms] [--uncached]
#include "CachePruning.h"
#include "Clock.h"
#include "CommandLine.h"
#include "DatasetFolder.h"
#include "LoadAverage.h"
#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "PageCache.h"
#include "ScratchFolders.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
  long interval = 1000;
  bool uncached = false;
  CLI::App app("LoadProgressBench: the loading line's text over a cold load of vrmlData/.",
    "LoadProgressBench");
  app.add_option("interval-ms", interval, "milliseconds between reports (default 1000)")
    ->check(CLI::Range(10L, 3600000L));
  app.add_flag("--uncached", uncached,
    "first drop the model files' pages from the page cache, so that the workers read the disk");
  if (const std::optional<int> status = bench::parseCommandLine(app, argc, argv))
  {
    return *status;
  }
  const bench::TemporaryFolder folder("pexora-progress-bench");
  if (folder.path().empty())
  {
    std::fprintf(stderr, "LoadProgressBench: no temporary cache folder\n");
    return 1;
  }
  const std::string load = bench::loadAverage();
  const std::vector<std::string> files = pexora::modelPaths();
  int notDropped = 0;
  for (const std::string& file : files)
  {
    notDropped += uncached && !bench::dropFromPageCache(file) ? 1 : 0;
  }
  const char* pages = "as the page cache holds them";
  if (uncached)
  {
    pages = notDropped > 0 ? "not all dropped from the page cache" : "dropped from the page cache";
  }
  std::printf("report every %ld ms, empty geometry cache, model files %s; load average %s\n",
    interval, pages, load.c_str());

  const bench::Stopwatch watch;
  double lastChange = 0;
  double longestUnchanged = 0;
  std::string lastText;
  {
    pexora::ModelLoader loader(files, {}, 0, folder.path());
    lastText = pexora::progressText(loader.progress());
    std::printf("%7.2f s  %s\n", watch.wallSeconds(), lastText.c_str());
    loader.reportProgress(
      [&](const pexora::LoadProgress& progress) {
        const double now = watch.wallSeconds();
        const std::string text = pexora::progressText(progress);
        std::printf("%7.2f s  %s\n", now, text.c_str());
        if (text != lastText)
        {
          longestUnchanged = std::max(longestUnchanged, now - lastChange);
          lastChange = now;
          lastText = text;
        }
      },
      std::chrono::milliseconds(interval));
    for (const std::string& file : files)
    {
      loader.take(file);
    }
    std::printf("%7.2f s  every file taken\n", watch.wallSeconds());
    std::printf("longest time the line did not change: %.2f s\n", longestUnchanged);
  }
  // Before the folder goes: the loader's pruning may still walk it.
  pexora::waitForBackgroundPruning();
  return 0;
}
