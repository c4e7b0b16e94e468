// PexoraBench: how fast the viewer shows its first frame, how smoothly it
// turns, and how much memory it takes, beside a plain one-file-after-another
// C++ build of the same scene (with VTK's default drawing, and with the
// viewer's depth peeling) and a plain Python-with-VTK script. It starts
// itself again for every measured process, so each start is a fresh process;
// Pexora starts both with an empty geometry cache and with a filled one. The
// still frames of the viewer and both floors are drawn in turn in one
// process of their own (StillRounds.h).
//
// Usage: see --help. Run it under X in the folder that holds vrmlData/.

#include "BenchOptions.h"
#include "Campaign.h"
#include "ChildRuns.h"
#include "Clock.h"
#include "DisplayCheck.h"
#include "FigureSink.h"
#include "LoadAverage.h"
#include "Machine.h"
#include "Report.h"
#include "ScratchFolders.h"
#include "SizeSweep.h"
#include "DataAtSize.h"
#include "ViewerMemory.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A folder as the report shows it, so that the report names no folder of the
// machine it ran on: relative to the project, or for a build folder outside
// it, relative to that (the folder above the benchmark's bin/).
std::string shownFolder(const fs::path& folder, const fs::path& self)
{
  const fs::path inProject = folder.lexically_relative(PEXORA_SOURCE_DIR);
  if (!inProject.empty() && *inProject.begin() != "..")
  {
    return inProject.string();
  }
  return "<build>/" + folder.lexically_relative(self.parent_path().parent_path()).string();
}

int runAsChild(const bench::BenchOptions& options, std::int64_t readyNs)
{
  bench::FigureSink figures;
  figures.put("ready_ns", readyNs);
  switch (options.role)
  {
    case bench::BenchOptions::Role::PexoraStartup:
      return bench::runPexoraStartup(options.frames, figures);
    case bench::BenchOptions::Role::PexoraLoad:
      return bench::runPexoraLoad(figures);
    case bench::BenchOptions::Role::Floor:
      return bench::runFloor(options.frames, bench::FloorDrawing::Default, figures);
    case bench::BenchOptions::Role::FloorPeeled:
      return bench::runFloor(options.frames, bench::FloorDrawing::DepthPeeling, figures);
    case bench::BenchOptions::Role::StillInTurn:
      return bench::runStillInTurn(options.frames, figures);
    case bench::BenchOptions::Role::Driver:
      break;
  }
  return 2;
}

// The viewer's memory over whole starts, in the data folder and at each size
// asked for (the data written into the scratch folder).
int measureViewerMemory(const bench::BenchOptions& options, const fs::path& self,
  const fs::path& dataPath, bench::ScratchFolders& folders)
{
  const std::string viewer = (self.parent_path() / "PexoraCore").string();
  std::vector<bench::ViewerMemoryPoint> points;
  std::cerr << "viewer memory in " << dataPath.string() << std::endl;
  points.push_back(bench::measureViewerMemory(viewer, self.string(), dataPath.string(), folders, options.timeoutSeconds));
  points.back().label = shownFolder(dataPath, self);
  const std::string tool =
    options.refDataTool.empty() ? (self.parent_path() / "PexoraRefData").string() : options.refDataTool;
  for (const long size : options.sizes)
  {
    const std::string folder = folders.makeFolder("data");
    std::cerr << "viewer memory at " << size << " triangles per volume, the data in " << folder << std::endl;
    const std::string problem = folder.empty() ? "no temporary folder"
                                               : bench::writeDataAtSize(tool, folder, size, options.timeoutSeconds);
    bench::ViewerMemoryPoint point;
    if (problem.empty())
    {
      point = bench::measureViewerMemory(viewer, self.string(), folder, folders, options.timeoutSeconds);
    }
    else
    {
      point.cold.problem = problem;
    }
    point.label = std::to_string(size) + " per volume";
    points.push_back(point);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  bench::printViewerMemoryTable(std::cout, points);
  return 0;
}

int drive(const bench::BenchOptions& options)
{
  // Taken first: the load the benchmark meets, not the one it makes.
  const bench::Machine machine = bench::describeMachine();

  const fs::path self = fs::read_symlink("/proc/self/exe");
  fs::path dataPath = fs::absolute(options.dataDir).lexically_normal();
  if (dataPath.filename().empty())
  {
    dataPath = dataPath.parent_path();
  }
  const std::string dataDir = dataPath.string();
  if (!fs::is_directory(fs::path(dataDir) / "vrmlData"))
  {
    std::cerr << "PexoraBench: no vrmlData/ in " << dataDir
              << "; run it in the build's bin folder or give --data" << std::endl;
    return 1;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraBench: no X display to render on (" << pexora::displayProblem()
              << "); run it under xvfb-run -a" << std::endl;
    return 1;
  }

  bench::ScratchFolders folders;
  if (folders.root().empty())
  {
    std::cerr << "PexoraBench: cannot make a temporary folder in "
              << fs::temp_directory_path().string() << std::endl;
    return 1;
  }

  if (options.viewerMemory)
  {
    return measureViewerMemory(options, self, dataPath, folders);
  }
  bench::CampaignSettings settings;
  settings.folders = &folders;
  settings.self = self.string();
  settings.frames = options.frames;
  settings.frameRuns = std::min(options.frameRuns, options.runs);
  settings.timeoutSeconds = options.timeoutSeconds;
  settings.script = options.script.empty() ? (self.parent_path() / "reference_scene.py").string()
                                           : options.script;
  if (options.withPython)
  {
    if (access(options.python.c_str(), X_OK) == 0 && fs::is_regular_file(settings.script))
    {
      settings.python = options.python;
    }
    else
    {
      std::cerr << "PexoraBench: no " << options.python << " or no " << settings.script
                << "; leaving the Python reference out" << std::endl;
    }
  }

  bench::warmFileCache(dataDir);
  const bench::Series series = bench::runSeries(settings, dataDir, options.runs);

  bench::ReportContext context;
  context.machine = machine;
  context.runs = options.runs;
  context.frameRuns = settings.frameRuns;
  context.frames = options.frames;
  context.dataDir = shownFolder(dataPath, self);
  context.dataMib = bench::folderMib(dataDir + "/vrmlData");
  context.loadAverageAtEnd = bench::loadAverage();
  bench::printMainTable(std::cout, context, series);
  std::cout << std::flush;

  if (!options.sizes.empty())
  {
    const std::string tool = options.refDataTool.empty()
      ? (self.parent_path() / "PexoraRefData").string()
      : options.refDataTool;
    bench::CampaignSettings sweep = settings;
    sweep.frames.movingFrames = options.sizeFrames;
    // The size table shows no still frames.
    sweep.stillInTurn = false;
    // The shaders are cached already; the Python reference loads with the
    // floor's importer and would only lengthen the largest sizes.
    sweep.warmShaders = false;
    sweep.python.clear();
    // The size table compares with the plain floor only.
    sweep.peeledFloor = false;
    const std::vector<bench::SizePoint> points =
      bench::runSizeSweep(sweep, tool, options.sizes, options.sizeRuns);
    bench::printSizeTable(std::cout, points, options.sizeRuns, options.sizeFrames);
  }
  return 0;
}
}

int main(int argc, char* argv[])
{
  // First of all: a child's start-up ends here, before anything of its own.
  const std::int64_t readyNs = bench::monotonicNanoseconds();

  bench::BenchOptions options;
  if (const std::optional<int> status = bench::parseBenchOptions(argc, argv, options))
  {
    return *status;
  }
  if (options.role != bench::BenchOptions::Role::Driver)
  {
    return runAsChild(options, readyNs);
  }
  return drive(options);
}
