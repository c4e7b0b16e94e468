/*
 * Builds the command lines of the measured programs, runs them one after another as child
 * processes and collects the reports by program. A failed child does not stop the series: its
 * report is stored like the others, so entry i of each filled vector belongs to run i + 1. Warming
 * the page cache is a separate call that runSeries() does not make itself.
 */
#include "Campaign.h"

#include "FigureSink.h"
#include "Scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace bench
{
namespace
{
// Extends its own copy of the words. With frameRuns 1 and five runs, run 1 gets --frames and
// --still-frames with their counts, and runs 2 to 5 get --no-frames.
std::vector<std::string> withFrames(
  std::vector<std::string> words, const FrameSettings& frames, bool measured)
{
  if (!measured)
  {
    words.emplace_back("--no-frames");
    return words;
  }
  words.insert(words.end(), { "--frames", std::to_string(frames.movingFrames), "--still-frames",
                              std::to_string(frames.stillFrames) });
  return words;
}

// Runs one child and tells how long it took, or why it failed.
ChildReport runAndTell(const char* name, const std::string& program,
  const std::vector<std::string>& arguments, const std::string& dataDir, int timeoutSeconds)
{
  std::cerr << "  " << name << "..." << std::flush;
  ChildReport report = runChild(program, arguments, dataDir, timeoutSeconds);
  // Counts from the spawn time in the report until now, so the printed time covers the child's
  // whole life and not one of its phases.
  const double seconds =
    static_cast<double>(monotonicNanoseconds() - report.spawnedNs) * 1e-9;
  char line[64];
  std::snprintf(line, sizeof line, " %.1f s", seconds);
  std::cerr << line;
  if (!report.problem.empty())
  {
    std::cerr << " FAILED (" << report.problem << ")";
  }
  std::cerr << std::endl;
  return report;
}
}

void warmFileCache(const std::string& dataDir)
{
  const std::vector<std::string> files = pexora::modelFiles();

  char buffer[1 << 16];
  for (const std::string& file : files)
  {
    // A file that cannot be opened fails its first read and is passed over without a message.
    std::ifstream in(std::filesystem::path(dataDir) / file, std::ios::binary);
    // Reading is all: the last, partial block reaches the cache as well.
    while (in.read(buffer, sizeof buffer))
    {
      continue;
    }
  }
}

Series runSeries(const CampaignSettings& settings, const std::string& dataDir, int runs)
{
  Series series;
  for (int run = 1; run <= runs; ++run)
  {
    const bool frames = run <= settings.frameRuns;
    const std::vector<std::string> startup =
      withFrames({ "--startup-run" }, settings.frames, frames);
    const std::vector<std::string> floor = withFrames({ "--floor-run" }, settings.frames, frames);
    const std::vector<std::string> python = withFrames({ settings.script }, settings.frames, frames);
    std::cerr << "run " << run << " of " << runs << (frames ? ", with frame rates," : "")
              << " in " << dataDir << std::endl;
    series.pexoraStartup.push_back(runAndTell(
      "Pexora start-up and frames", settings.self, startup, dataDir, settings.timeoutSeconds));
    // The loading run gets no frame words, whether or not this run measures frame rates.
    series.pexoraLoad.push_back(runAndTell(
      "Pexora loading alone", settings.self, { "--load-run" }, dataDir, settings.timeoutSeconds));
    series.floor.push_back(runAndTell(
      "sequential floor", settings.self, floor, dataDir, settings.timeoutSeconds));
    // Without an interpreter series.python stays empty, while the other three vectors hold one
    // report per run.
    if (!settings.python.empty())
    {
      series.python.push_back(runAndTell(
        "Python reference", settings.python, python, dataDir, settings.timeoutSeconds));
    }
  }
  return series;
}
}
