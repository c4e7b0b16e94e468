/*
 * Runs the benchmark's programs as child processes over one data folder and collects their reports
 * in a Series. Unmeasured runs come first, to fill the geometry cache that the warm starts share
 * and, if asked for, the shader cache; then each measured round starts the programs one after
 * another. The small helpers build the command lines, and runAndTell starts every child and
 * reports progress on standard error. What separates cold from warm is only the environment a
 * child gets: a cache folder of its own or the shared warm one. A failed child does not stop the
 * series; its report carries the problem.
 */
#include "Campaign.h"

#include "Clock.h"
#include "DatasetFolder.h"
#include "FigureSink.h"
#include "PageCache.h"
#include "ScratchFolders.h"

#include <cstdio>
#include <filesystem>
#include <iostream>

namespace bench
{
namespace
{
// Enough frames to draw every kind the measured runs draw (the turn in its
// modes, the still frames in every mode), so that their shaders are compiled
// and cached.
constexpr FrameSettings warmUpFrames{ true, 4, 1, 1 };

// The parameter measured decides, not frames.measured. With { "--floor-run" } and warmUpFrames the
// result is "--floor-run --frames 4 --still-frames 1"; unmeasured, it is "--floor-run --no-frames"
// without any counts.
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

// The still frames in turn, the process PexoraBench's still rows come from.
std::vector<std::string> stillArguments(const FrameSettings& frames)
{
  return { "--still-run", "--still-frames", std::to_string(frames.stillFrames), "--still-rounds",
    std::to_string(frames.stillRounds) };
}

// The Python reference times the turn only: its still frames cannot be drawn
// in turn with the others, in their process.
std::vector<std::string> pythonArguments(
  const std::string& script, FrameSettings frames, bool measured)
{
  // The settings were passed by value, so this changes only the copy. The script path goes first
  // among the words because the program being started is the interpreter.
  frames.stillFrames = 0;
  return withFrames({ script }, frames, measured);
}

// Runs one child and tells how long it took, or why it failed.
ChildReport runAndTell(const char* name, const std::string& program,
  const std::vector<std::string>& arguments, const std::string& dataDir, int timeoutSeconds,
  const std::vector<std::string>& environment)
{
  // Flushed at once, so that the name of the running program is visible while its child may take
  // minutes.
  std::cerr << "  " << name << "..." << std::flush;
  ChildReport report = runChild(program, arguments, dataDir, timeoutSeconds, true, environment);
  // Counted from the moment of spawning noted in the report until runChild has returned, so it
  // covers the child's whole life, not just its start-up.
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

// A run of Pexora in a geometry cache folder of its own, removed afterwards.
ChildReport runCold(const char* name, const CampaignSettings& settings,
  const std::vector<std::string>& arguments, const std::string& dataDir)
{
  const std::string cacheHome = settings.folders->makeFolder("cold-cache");
  // Without an empty folder the run could not count as cold, so no child is started. The caller
  // still gets a report with a problem, which keeps one entry per run in the series.
  if (cacheHome.empty())
  {
    ChildReport report;
    report.problem = "no empty cache folder";
    std::cerr << "  " << name << ": FAILED (" << report.problem << ")" << std::endl;
    return report;
  }
  ChildReport report = runAndTell(name, settings.self, arguments, dataDir,
    settings.timeoutSeconds, settings.folders->environment(cacheHome));
  std::error_code ignored;
  // Removed only after the child has been run. The error_code overload keeps a failed removal from
  // throwing and so from ending the whole campaign.
  std::filesystem::remove_all(cacheHome, ignored);
  return report;
}
}

void warmFileCache(const std::string& dataDir)
{
  std::vector<std::string> files;
  for (const std::string& file : pexora::modelPaths())
  {
    // The model paths are relative to the data folder, while this process may have been started
    // elsewhere.
    files.push_back((std::filesystem::path(dataDir) / file).string());
  }
  readIntoPageCache(files);
}

Series runSeries(const CampaignSettings& settings, const std::string& dataDir, int runs)
{
  Series series;
  series.models = static_cast<int>(pexora::modelPaths().size());
  ScratchFolders& folders = *settings.folders;
  const std::vector<std::string> shared = folders.environment();
  // One folder serves every warm child of this series. It starts out empty, is filled by the first
  // unmeasured start below and removed at the end.
  const std::string warmHome = folders.makeFolder("warm-cache");
  const std::vector<std::string> warm = folders.environment(warmHome);

  std::cerr << "unmeasured runs in " << dataDir << ": the warm geometry cache"
            << (settings.warmShaders ? " and the Mesa shader cache" : "") << std::endl;
  // Runs even when warmShaders is off, because the warm starts depend on the cache entries it
  // writes. It has to come before any child that counts as warm.
  series.warmUp.push_back(runAndTell("Pexora start, filling the geometry cache", settings.self,
    withFrames({ "--startup-run" }, warmUpFrames, true), dataDir, settings.timeoutSeconds, warm));
  if (settings.warmShaders)
  {
    series.warmUp.push_back(runAndTell("sequential floor", settings.self,
      withFrames({ "--floor-run" }, warmUpFrames, true), dataDir, settings.timeoutSeconds, shared));
    if (settings.peeledFloor)
    {
      series.warmUp.push_back(runAndTell("sequential floor, depth peeling", settings.self,
        withFrames({ "--floor-peeled-run" }, warmUpFrames, true), dataDir,
        settings.timeoutSeconds, shared));
    }
    if (!settings.python.empty())
    {
      series.warmUp.push_back(runAndTell("Python reference", settings.python,
        pythonArguments(settings.script, warmUpFrames, true), dataDir, settings.timeoutSeconds,
        shared));
    }
    // Gets the warm environment, unlike the floors above, because this process also loads the
    // viewer's scene.
    if (settings.stillInTurn)
    {
      series.warmUp.push_back(runAndTell("still frames in turn", settings.self,
        stillArguments(warmUpFrames), dataDir, settings.timeoutSeconds, warm));
    }
  }
  // Counted between the unmeasured and the measured runs, so the figure shows what the warm starts
  // will find. Without a warm folder the path would become "/pexora", hence the test.
  series.warmEntries = warmHome.empty() ? 0 : countFiles(warmHome + "/pexora", ".mesh");
  series.shaderFiles = countFiles(folders.shaderCache());
  std::cerr << "  the warm geometry cache holds " << series.warmEntries << " entries for "
            << series.models << " models";
  // With 21 models 42 entries are expected, so 41 already bring the warning. It only warns; the
  // measured runs go on.
  if (series.warmEntries < 2 * series.models)
  {
    std::cerr << "; WARNING: 2 per model expected, so the warm starts are partly cold";
  }
  std::cerr << "; the Mesa shader cache " << series.shaderFiles << " files" << std::endl;

  for (int run = 1; run <= runs; ++run)
  {
    // Runs count from 1, so with frameRuns at 1 and five runs only the first one measures frame
    // rates.
    const bool frames = run <= settings.frameRuns;
    const std::vector<std::string> floor = withFrames({ "--floor-run" }, settings.frames, frames);
    const std::vector<std::string> python =
      pythonArguments(settings.script, settings.frames, frames);
    std::cerr << "run " << run << " of " << runs << (frames ? ", with frame rates," : "")
              << " in " << dataDir << std::endl;
    // Cold starts never go on to frame rates, whatever the run; those are left to the warm start
    // that follows.
    series.pexoraCold.push_back(runCold("Pexora start, cold", settings,
      withFrames({ "--startup-run" }, settings.frames, false), dataDir));
    const char* warmName = frames ? "Pexora start, warm, and frames" : "Pexora start, warm";
    series.pexoraWarm.push_back(runAndTell(warmName, settings.self,
      withFrames({ "--startup-run" }, settings.frames, frames), dataDir, settings.timeoutSeconds,
      warm));
    series.pexoraLoadCold.push_back(
      runCold("Pexora loading alone, cold", settings, { "--load-run" }, dataDir));
    series.pexoraLoadWarm.push_back(runAndTell("Pexora loading alone, warm", settings.self,
      { "--load-run" }, dataDir, settings.timeoutSeconds, warm));
    series.floor.push_back(runAndTell(
      "sequential floor", settings.self, floor, dataDir, settings.timeoutSeconds, shared));
    if (settings.peeledFloor)
    {
      series.floorPeeled.push_back(runAndTell("sequential floor, depth peeling", settings.self,
        withFrames({ "--floor-peeled-run" }, settings.frames, frames), dataDir,
        settings.timeoutSeconds, shared));
    }
    if (!settings.python.empty())
    {
      series.python.push_back(runAndTell(
        "Python reference", settings.python, python, dataDir, settings.timeoutSeconds, shared));
    }
    // Added only in runs with frame rates, so this list can be shorter than the others and its
    // index is then not a run's number in general.
    if (frames && settings.stillInTurn)
    {
      series.stillInTurn.push_back(runAndTell("still frames, Pexora and the floors in turn",
        settings.self, stillArguments(settings.frames), dataDir, settings.timeoutSeconds, warm));
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(warmHome, ignored);
  return series;
}
}
