#ifndef PEXORA_BENCH_CAMPAIGN_H
#define PEXORA_BENCH_CAMPAIGN_H

#include "FrameRates.h"
#include "Spawn.h"

#include <string>
#include <vector>

namespace bench
{
struct CampaignSettings
{
  std::string self;   // this benchmark's executable
  std::string python; // empty: leave the Python reference out
  std::string script;
  FrameSettings frames;
  int frameRuns = 1; // the first so many runs go on to measure frame rates
  int timeoutSeconds = 900;
};

// Every child report of one series of runs over one data folder.
struct Series
{
  std::vector<ChildReport> pexoraStartup;
  std::vector<ChildReport> pexoraLoad;
  std::vector<ChildReport> floor;
  std::vector<ChildReport> python;
};

// Reads every model file once, so that no program pays for the disk and
// each finds the files in the page cache, as on a second start.
void warmFileCache(const std::string& dataDir);

// Runs each program `runs` times in fresh processes, interleaved run by run
// so that a change in the machine's load spreads over all of them; the first
// settings.frameRuns runs go on from the first frame to the frame rates.
// Progress goes to standard error.
Series runSeries(const CampaignSettings& settings, const std::string& dataDir, int runs);
}

#endif
