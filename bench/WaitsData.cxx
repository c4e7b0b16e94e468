/*
 * Prepares data sets, each a folder containing vrmlData, and reads their files through to bring
 * them into the file cache. referenceData accepts a folder that already exists, while
 * generatedData builds one under a store on first use and reuses it afterwards. Both report
 * failure through problem and return before measuring the size.
 */
#include "WaitsData.h"

#include "Machine.h"
#include "Spawn.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace bench
{
namespace fs = std::filesystem;

DataSet referenceData(const std::string& folder)
{
  DataSet data;
  data.label = "reference";
  data.folder = fs::absolute(folder).lexically_normal().string();
  if (!fs::is_directory(fs::path(data.folder) / "vrmlData"))
  {
    data.problem = "no vrmlData/ in " + data.folder;
    return data;
  }
  data.mib = folderMib(data.folder + "/vrmlData");
  return data;
}

DataSet generatedData(
  const std::string& store, long triangles, const std::string& generator, int timeoutSeconds)
{
  DataSet data;
  data.label = std::to_string(triangles);
  const fs::path folder = fs::absolute(fs::path(store) / data.label).lexically_normal();
  data.folder = folder.string();
  if (!fs::is_directory(folder / "vrmlData"))
  {
    // Data is generated in a sibling folder and renamed only on success, so an interrupted run
    // does not leave something the check above would take as complete. For 5000 triangles,
    // 5000.partial becomes 5000.
    const fs::path partial = folder.string() + ".partial";
    std::error_code error;
    fs::remove_all(partial, error);
    // This call resets the error code, so only its own outcome is tested below.
    fs::create_directories(partial, error);
    if (error)
    {
      data.problem = "cannot make " + partial.string() + ": " + error.message();
      return data;
    }
    std::cerr << "writing the data with " << triangles << " triangles per volume to "
              << data.folder << std::endl;
    const ChildReport made = runChild(generator,
      { (partial / "vrmlData").string(), "--volume-triangles", data.label }, partial.string(),
      timeoutSeconds, false);
    if (!made.problem.empty())
    {
      data.problem = "data generator failed (" + made.problem + ")";
      fs::remove_all(partial, error);
      return data;
    }
    fs::rename(partial, folder, error);
    if (error)
    {
      data.problem = "cannot rename " + partial.string() + ": " + error.message();
      return data;
    }
  }
  data.mib = folderMib(data.folder + "/vrmlData");
  return data;
}

void readAllFiles(const DataSet& data)
{
  char buffer[1 << 16];
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(fs::path(data.folder) / "vrmlData", error))
  {
    std::ifstream in(entry.path(), std::ios::binary);
    // Reading is all: the last, partial block reaches the cache as well.
    while (in.read(buffer, sizeof buffer))
    {
      continue;
    }
  }
}
}
