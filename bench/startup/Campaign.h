#ifndef PEXORA_BENCH_CAMPAIGN_H
#define PEXORA_BENCH_CAMPAIGN_H

#include "FrameRates.h"
#include "Spawn.h"

#include <string>
#include <vector>

namespace bench
{
class ScratchFolders;

struct CampaignSettings
{
  std::string self;   // this benchmark's executable
  std::string python; // empty: leave the Python reference out
  std::string script;
  FrameSettings frames;
  int frameRuns = 1; // the first so many runs go on to measure frame rates
  int timeoutSeconds = 900;
  ScratchFolders* folders = nullptr; // every child's home and caches
  // Before the measured runs, one unmeasured run of the floors and of the
  // Python reference too, so that the shared Mesa shader cache holds their
  // shaders as well as Pexora's.
  bool warmShaders = true;
  // The floor with the viewer's depth peeling as well as the plain one.
  bool peeledFloor = true;
  // In the runs with frame rates, the still frames of the viewer and both
  // floors drawn in turn in one process.
  bool stillInTurn = true;
};

// Every child report of one series of runs over one data folder.
struct Series
{
  // Pexora's start-up with an empty geometry cache, and with the one the
  // unmeasured start filled; frame rates are measured in the warm starts.
  std::vector<ChildReport> pexoraCold;
  std::vector<ChildReport> pexoraWarm;
  std::vector<ChildReport> pexoraLoadCold;
  std::vector<ChildReport> pexoraLoadWarm;
  std::vector<ChildReport> floor;
  std::vector<ChildReport> floorPeeled; // the floor with the viewer's depth peeling
  std::vector<ChildReport> python;
  // The viewer's and both floors' still frames, drawn in turn in one process
  // (with the warm geometry cache), one report a run with frame rates.
  std::vector<ChildReport> stillInTurn;
  std::vector<ChildReport> warmUp; // the unmeasured runs
  int models = 0;
  int warmEntries = 0; // files in the warm geometry cache before the warm runs
  int shaderFiles = 0; // files in the Mesa shader cache before the measured runs
};

// Reads every model file once, so that no program pays for the disk and
// each finds the files in the page cache, as on a second start.
void warmFileCache(const std::string& dataDir);

// Fills a geometry cache for the warm starts with one unmeasured Pexora
// start (first frame, then the decimated copies, which write the entries),
// warms the shared Mesa shader cache, then runs each program `runs` times in
// fresh processes, interleaved run by run so that a change in the machine's
// load spreads over all of them. Every cold Pexora run gets a new empty
// geometry cache. The first settings.frameRuns runs go on from the first
// frame to the camera turn, and end with the still frames of the viewer and
// both floors in turn in one process. Progress goes to standard error.
Series runSeries(const CampaignSettings& settings, const std::string& dataDir, int runs);
}

#endif
