// PexoraWaits: how long input waits in the real viewer, measured from
// outside. Starts the viewer program (cold: empty geometry cache; warm: the
// cache the cold start filled), sends it space presses, drags and the keys m,
// t and h with XTest at fixed moments from its window's appearance, and times
// each to its visible effect: a space press to its "Stats:<n>" line, a drag or
// key to the first changed frame (XDamage, then the pixels).
//
// Usage: see --help. Run it under X with a screen larger than the window.

#include "Machine.h"
#include "ViewerProcess.h"
#include "ScratchFolders.h"
#include "ViewerWindow.h"
#include "WaitsData.h"
#include "WaitsOptions.h"
#include "WaitsReport.h"
#include "WaitsSession.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

namespace
{
namespace fs = std::filesystem;

constexpr int models = 21;

std::vector<bench::DataSet> dataSets(const bench::WaitsOptions& options, const fs::path& self)
{
  std::vector<bench::DataSet> sets;
  if (options.reference)
  {
    sets.push_back(bench::referenceData(
      options.data.empty() ? fs::path(options.viewer).parent_path().string() : options.data));
  }
  const std::string store = options.dataStore.empty()
    ? (self.parent_path().parent_path() / "waits-data").string()
    : options.dataStore;
  const std::string generator =
    options.refData.empty() ? (self.parent_path() / "PexoraRefData").string() : options.refData;
  for (const long triangles : options.sizes)
  {
    sets.push_back(bench::generatedData(store, triangles, generator, options.timeoutSeconds));
  }
  return sets;
}

bench::SessionSettings sessionSettings(const bench::WaitsOptions& options,
  const bench::DataSet& data, const bench::ScratchFolders& folders, const std::string& cacheHome)
{
  bench::SessionSettings settings;
  settings.viewer = options.viewer;
  settings.dataDir = data.folder;
  settings.environment = folders.environment(cacheHome);
  settings.cycles = options.cycles;
  settings.graceSeconds = options.graceSeconds;
  settings.timeoutSeconds = options.timeoutSeconds;
  return settings;
}

// One measured session in `cacheHome`, said on standard error as it starts
// and ends.
bench::MeasuredSession measuredSession(const bench::WaitsOptions& options, const bench::DataSet& data,
  const bench::SessionSettings& settings, const std::string& cacheHome, int run, bool warm, bool afterKill)
{
  const std::string kind = afterKill ? "after the ended cold start" : warm ? "warm" : "cold";
  bench::MeasuredSession session;
  session.data = data;
  session.warm = warm;
  session.afterKill = afterKill;
  session.models = models;
  session.run = run;
  session.runs = options.repeat;
  session.cacheEntries = bench::countFiles(cacheHome + "/pexora", ".mesh");
  std::cerr << "  " << data.label << ", " << kind << ", run " << run << " of " << options.repeat << "..."
            << std::endl;
  session.result = bench::runSession(settings);
  std::cerr << bench::sessionSummary(session) << std::endl;
  return session;
}

// A session in a new geometry cache folder that a cold start, ended midway,
// left as it was.
bench::MeasuredSession afterKilledCold(
  const bench::WaitsOptions& options, const bench::DataSet& data, bench::ScratchFolders& folders, int run)
{
  const std::string cacheHome = folders.makeFolder("cache");
  const bench::SessionSettings settings = sessionSettings(options, data, folders, cacheHome);
  std::cerr << "  " << data.label << ": a cold start ended after " << options.killedColdSeconds << " s"
            << std::endl;
  {
    bench::ViewerProcess ended(settings.viewer, settings.dataDir, settings.environment);
    std::this_thread::sleep_for(std::chrono::duration<double>(options.killedColdSeconds));
    ended.stop();
  }
  const bench::MeasuredSession session = measuredSession(options, data, settings, cacheHome, run, true, true);
  std::error_code ignored;
  fs::remove_all(cacheHome, ignored);
  return session;
}

// Cold and warm sessions on one data set, in one geometry cache folder: the
// cold session starts it empty and fills it for the warm one.
void measure(const bench::WaitsOptions& options, const bench::DataSet& data,
  bench::ScratchFolders& folders, std::vector<bench::MeasuredSession>& sessions)
{
  bench::readAllFiles(data);
  for (int run = 1; run <= options.repeat; ++run)
  {
    const std::string cacheHome = folders.makeFolder("cache");
    const bench::SessionSettings settings = sessionSettings(options, data, folders, cacheHome);
    for (const bool warm : { false, true })
    {
      if (!(warm ? options.warm : options.cold))
      {
        if (!warm && options.warm)
        {
          std::cerr << "  " << data.label << ": an unmeasured cold start fills the geometry cache"
                    << std::endl;
          bench::runSession(settings);
        }
        continue;
      }
      sessions.push_back(measuredSession(options, data, settings, cacheHome, run, warm, false));
    }
    std::error_code ignored;
    fs::remove_all(cacheHome, ignored);
    if (options.killedColdSeconds > 0)
    {
      sessions.push_back(afterKilledCold(options, data, folders, run));
    }
  }
}
}

int main(int argc, char* argv[])
{
  bench::WaitsOptions options;
  if (const std::optional<int> status = bench::parseWaitsOptions(argc, argv, options))
  {
    return *status;
  }
  // Taken first: the load the benchmark meets, not the one it makes.
  bench::WaitsContext context;
  context.machine = bench::describeMachine();
  context.cycles = options.cycles;
  context.shadersWarmed = options.warmUp;

  const fs::path self = fs::read_symlink("/proc/self/exe");
  context.viewer = options.viewer.empty() ? "PexoraCore beside PexoraWaits" : options.viewer;
  if (options.viewer.empty())
  {
    options.viewer = (self.parent_path() / "PexoraCore").string();
  }
  options.viewer = fs::absolute(options.viewer).lexically_normal().string();
  {
    const bench::ViewerWindow display;
    if (!display.problem().empty())
    {
      std::cerr << "PexoraWaits: " << display.problem()
                << "; run it under xvfb-run -a -s \"-screen 0 1280x1024x24\"" << std::endl;
      return 1;
    }
  }
  bench::ScratchFolders folders;
  if (folders.root().empty())
  {
    std::cerr << "PexoraWaits: cannot make a temporary folder in "
              << fs::temp_directory_path().string() << std::endl;
    return 1;
  }

  std::vector<bench::DataSet> sets = dataSets(options, self);
  std::vector<bench::MeasuredSession> sessions;
  bool warmedUp = !options.warmUp;
  for (const bench::DataSet& data : sets)
  {
    if (!data.problem.empty())
    {
      std::cerr << "PexoraWaits: " << data.label << ": " << data.problem << std::endl;
      continue;
    }
    if (!warmedUp)
    {
      // Mesa's compiled shaders, shared by every session: a cold start means
      // a cold geometry cache only.
      std::cerr << "an unmeasured session in " << data.label << " fills Mesa's shader cache"
                << std::endl;
      const std::string cacheHome = folders.makeFolder("warm-up");
      bench::readAllFiles(data);
      const bench::SessionResult result =
        bench::runSession(sessionSettings(options, data, folders, cacheHome));
      if (!result.problem.empty())
      {
        std::cerr << "  the unmeasured session ended early: " << result.problem << std::endl;
      }
      warmedUp = true;
    }
    std::cerr << "sessions in " << data.label << " (" << data.folder << ")" << std::endl;
    measure(options, data, folders, sessions);
  }
  if (sessions.empty())
  {
    std::cerr << "PexoraWaits: nothing was measured" << std::endl;
    return 1;
  }
  bench::printWaitsReport(std::cout, context, sessions);
  if (!options.log.empty())
  {
    std::ofstream log(options.log);
    bench::writeInputLog(log, sessions);
    if (!log)
    {
      std::cerr << "PexoraWaits: cannot write the log " << options.log << std::endl;
      return 1;
    }
  }
  return 0;
}
