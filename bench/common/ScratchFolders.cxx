/*
 * Makes temporary folders tied to the life of an object and builds the environment that points
 * children into them. ScratchFolders holds a TemporaryFolder, puts the shared home and shader
 * cache below it, and hands out numbered folders beside them. Failure shows as an empty path, not
 * as an exception from the folder calls that take an error code.
 */
#include "ScratchFolders.h"

#include <cstdlib>
#include <filesystem>

namespace bench
{
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const std::string& stem)
{
  std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()))
  {
    Path = pattern;
  }
}

TemporaryFolder::~TemporaryFolder()
{
  if (!Path.empty())
  {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
}

ScratchFolders::ScratchFolders()
{
  const std::string& folder = Folder.path();
  if (folder.empty())
  {
    return;
  }
  std::error_code error;
  fs::create_directories(folder + "/home/.cache", error);
  fs::create_directories(folder + "/mesa-shaders", error);
  if (!error)
  {
    Root = folder;
  }
}

std::string ScratchFolders::makeFolder(const std::string& stem)
{
  if (Root.empty())
  {
    return std::string();
  }
  // The counter is shared by all stems, so "a" and then "b" give a-1 and b-2.
  const std::string folder = Root + "/" + stem + "-" + std::to_string(++Made);
  std::error_code error;
  return fs::create_directory(folder, error) ? folder : std::string();
}

std::vector<std::string> ScratchFolders::environment(const std::string& cacheHome) const
{
  // These entries are full paths under Root; the last one also overrides a setting that turns the
  // shader cache off.
  return { "HOME=" + Root + "/home",
    "XDG_CACHE_HOME=" + (cacheHome.empty() ? Root + "/home/.cache" : cacheHome),
    "MESA_SHADER_CACHE_DIR=" + shaderCache(), "MESA_SHADER_CACHE_DISABLE=false" };
}

int countFiles(const std::string& folder, const std::string& suffix)
{
  int count = 0;
  std::error_code error;
  // A folder that cannot be opened gives 0, and an error while advancing ends the walk with the
  // count so far.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error))
  {
    const std::string name = entry->path().filename().string();
    // The size test keeps the subtraction from wrapping on names shorter than the suffix; an empty
    // suffix matches every name.
    if (entry->is_regular_file(error) && name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    {
      ++count;
    }
  }
  return count;
}
}
