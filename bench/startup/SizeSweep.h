#ifndef PEXORA_BENCH_SIZE_SWEEP_H
#define PEXORA_BENCH_SIZE_SWEEP_H

#include "Campaign.h"
#include "Report.h"

#include <string>
#include <vector>

namespace bench
{
// For each size, writes the reference data with that many triangles per
// volume into a folder under settings.folders, runs the series there with
// every run measuring frame rates, and removes the folder.
std::vector<SizePoint> runSizeSweep(const CampaignSettings& settings,
  const std::string& refDataTool, const std::vector<long>& sizes, int runs);
}

#endif
