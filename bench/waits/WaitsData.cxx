/*
 * Prepares the folders that viewer sessions start in, either one that already exists or one filled
 * by the generator and kept for later runs. Failures come back as text in DataSet::problem, with
 * mib left at 0, and main() skips such a set. A vrmlData/ inside the final folder is the only sign
 * that its data is complete, which is why generation happens under another name.
 */
#include "WaitsData.h"

#include "DataAtSize.h"
#include "Machine.h"
#include "PageCache.h"

#include <filesystem>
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
    // A sibling of the final folder, so the rename normally stays within one file system and
    // happens in a single step.
    const fs::path partial = folder.string() + ".partial";
    std::error_code error;
    // Clears what an interrupted run left; create_directories() then makes the store too if it is
    // missing, and sets error afresh.
    fs::remove_all(partial, error);
    fs::create_directories(partial, error);
    if (error)
    {
      data.problem = "cannot make " + partial.string() + ": " + error.message();
      return data;
    }
    std::cerr << "writing the data with " << triangles << " triangles per volume to "
              << data.folder << std::endl;
    data.problem = writeDataAtSize(generator, partial.string(), triangles, timeoutSeconds);
    if (!data.problem.empty())
    {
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
  readIntoPageCache(filesIn(data.folder + "/vrmlData"));
}
}
