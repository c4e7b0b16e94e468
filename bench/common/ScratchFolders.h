#ifndef PEXORA_BENCH_SCRATCH_FOLDERS_H
#define PEXORA_BENCH_SCRATCH_FOLDERS_H

#include <string>
#include <vector>

namespace bench
{
// A new empty folder in the system's temporary folder, named after `stem`,
// removed with all in it when this object goes; path() is empty when it
// could not be made.
class TemporaryFolder
{
public:
  explicit TemporaryFolder(const std::string& stem);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return Path; }

private:
  std::string Path;
};

// The benchmark's own temporary folder. Every child gets HOME and
// XDG_CACHE_HOME inside it, so no run reads or writes the caches of the user
// who runs the benchmark, and one Mesa shader cache shared by all programs,
// so that none of them meets a warmer or colder shader cache than another.
// The folder and all in it are removed when this object goes.
class ScratchFolders
{
public:
  ScratchFolders();
  ScratchFolders(const ScratchFolders&) = delete;
  ScratchFolders& operator=(const ScratchFolders&) = delete;

  // Empty when the folder could not be made.
  const std::string& root() const { return Root; }

  // A new empty folder under the root whose name starts with `stem`; empty
  // on failure.
  std::string makeFolder(const std::string& stem);

  // "NAME=value" entries for a child whose XDG_CACHE_HOME is `cacheHome`
  // (empty: the shared one under the home folder).
  std::vector<std::string> environment(const std::string& cacheHome = std::string()) const;

  // The Mesa shader cache folder shared by every child.
  std::string shaderCache() const { return Root + "/mesa-shaders"; }

private:
  TemporaryFolder Folder{ "pexora-bench" };
  std::string Root;
  int Made = 0;
};

// Regular files under folder, in all its subfolders, whose names end with
// `suffix`.
int countFiles(const std::string& folder, const std::string& suffix = std::string());
}

#endif
