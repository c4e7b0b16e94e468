/*
 * Takes the requested sizes in order and yields one point for each, failed or not. A size gets a
 * data folder that lasts only as long as its measurement, and a failure is kept in the point's
 * problem while the sweep goes on.
 */
#include "SizeSweep.h"

#include "DataAtSize.h"
#include "ScratchFolders.h"

#include <filesystem>
#include <iostream>

namespace bench
{
std::vector<SizePoint> runSizeSweep(const CampaignSettings& settings,
  const std::string& refDataTool, const std::vector<long>& sizes, int runs)
{
  std::vector<SizePoint> points;
  for (const long size : sizes)
  {
    SizePoint point;
    point.volumeTriangles = size;
    const std::string folder = settings.folders->makeFolder("data");
    if (folder.empty())
    {
      point.problem = "no temporary folder";
      points.push_back(point);
      continue;
    }

    std::cerr << "size " << points.size() + 1 << " of " << sizes.size()
              << ": writing the data with " << size << " triangles per volume to " << folder
              << std::endl;
    point.problem = writeDataAtSize(refDataTool, folder, size, settings.timeoutSeconds);
    if (point.problem.empty())
    {
      warmFileCache(folder);
      // Changed in a copy, so the caller's own settings keep their frameRuns.
      CampaignSettings everyRun = settings;
      everyRun.frameRuns = runs;
      point.series = runSeries(everyRun, folder, runs);
    }
    // A failed removal is ignored, not thrown, so it cannot cost the points already measured.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    points.push_back(point);
  }
  return points;
}
}
