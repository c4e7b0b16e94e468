/*
 * Lists the dataset folders at and below a root by walking the tree, then sorts them, because
 * directory order is unspecified.
 */
#include "DatasetFolders.h"

#include "DatasetFile.h"
#include "DatasetFolder.h"

#include <algorithm>
#include <filesystem>

namespace pexora
{
namespace fs = std::filesystem;

namespace
{
bool holdsDataset(const fs::path& folder)
{
  std::error_code error;
  return holdsModelFolder(folder) || fs::is_regular_file(folder / datasetFileName, error);
}
}

std::vector<std::string> datasetFoldersUnder(const std::string& root)
{
  std::vector<std::string> found;
  // The walk yields only what lies below the root, so the root is tested by itself.
  if (holdsDataset(root))
  {
    found.push_back(root);
  }
  std::error_code error;
  fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
  // A root that cannot be opened, or a failed step, ends the walk and keeps what was found.
  for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error))
  {
    const fs::directory_entry& entry = *walk;
    std::error_code kindError;
    if (entry.path().filename() == modelFolderName)
    {
      walk.disable_recursion_pending();
      continue;
    }
    if (!entry.is_directory(kindError))
    {
      continue;
    }
    if (holdsDataset(entry.path()))
    {
      found.push_back(entry.path().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}
}
