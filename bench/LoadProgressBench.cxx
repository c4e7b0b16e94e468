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
#include "DatasetFolder.h"
#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "Stopwatch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
using bench::secondsSince;

// Whether the file's pages left the page cache.
bool dropFromPageCache(const std::string& file)
{
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    return false;
  }
  const bool dropped = fsync(fd) == 0 && posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0;
  close(fd);
  return dropped;
}
}

int main(int argc, char** argv)
{
  long interval = 1000;
  bool uncached = false;
  for (int i = 1; i < argc; ++i)
  {
    if (std::strcmp(argv[i], "--uncached") == 0)
    {
      uncached = true;
    }
    else
    {
      interval = std::max(10L, std::atol(argv[i]));
    }
  }
  std::string folder = (std::filesystem::temp_directory_path() / "pexora-progress-bench-XXXXXX").string();
  if (!mkdtemp(folder.data()))
  {
    std::perror("LoadProgressBench: no temporary cache folder");
    return 1;
  }
  double load[3] = { -1, -1, -1 };
  getloadavg(load, 3);
  const std::vector<std::string> files = pexora::modelPaths();
  int notDropped = 0;
  for (const std::string& file : files)
  {
    notDropped += uncached && !dropFromPageCache(file) ? 1 : 0;
  }
  const char* pages = "as the page cache holds them";
  if (uncached)
  {
    pages = notDropped > 0 ? "not all dropped from the page cache" : "dropped from the page cache";
  }
  std::printf("report every %ld ms, empty geometry cache, model files %s; load average %.2f %.2f %.2f\n",
    interval, pages, load[0], load[1], load[2]);

  const auto start = std::chrono::steady_clock::now();
  double lastChange = 0;
  double longestUnchanged = 0;
  std::string lastText;
  {
    pexora::ModelLoader loader(files, {}, 0, folder);
    lastText = pexora::progressText(loader.progress());
    std::printf("%7.2f s  %s\n", secondsSince(start), lastText.c_str());
    loader.reportProgress(
      [&](const pexora::LoadProgress& progress) {
        const double now = secondsSince(start);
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
    std::printf("%7.2f s  every file taken\n", secondsSince(start));
    std::printf("longest time the line did not change: %.2f s\n", longestUnchanged);
  }
  pexora::waitForBackgroundPruning();
  std::filesystem::remove_all(folder);
  return 0;
}
