/*
 * For each triangle count, generates a data set in a fresh temporary folder, runs a series of
 * measurements on it and removes the folder before the next size. A failure is stored in that
 * point's problem and the sweep carries on, so the result has one point per size, in the order
 * given.
 */
#include "SizeSweep.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace bench
{
namespace
{
std::string makeTemporaryFolder()
{
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  // mkdtemp replaces the X characters in place, so pattern then holds the real folder name; an
  // empty result means failure.
  std::string pattern = (base / "pexora-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}
}

std::vector<SizePoint> runSizeSweep(const CampaignSettings& settings,
  const std::string& refDataTool, const std::vector<long>& sizes, int runs)
{
  std::vector<SizePoint> points;
  for (const long size : sizes)
  {
    SizePoint point;
    point.volumeTriangles = size;
    const std::string folder = makeTemporaryFolder();
    if (folder.empty())
    {
      point.problem = "no temporary folder";
      points.push_back(point);
      continue;
    }

    std::cerr << "writing the data with " << size << " triangles per volume to " << folder
              << std::endl;
    const ChildReport made = runChild(refDataTool,
      { folder + "/vrmlData", "--volume-triangles", std::to_string(size) }, folder,
      settings.timeoutSeconds, false);
    if (!made.problem.empty())
    {
      point.problem = "data generator failed (" + made.problem + ")";
    }
    else
    {
      warmFileCache(folder);
      CampaignSettings everyRun = settings;
      everyRun.frameRuns = runs;
      point.series = runSeries(everyRun, folder, runs);
    }
    // The error code keeps a failed cleanup from throwing away the points gathered so far.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    points.push_back(point);
  }
  return points;
}
}
