#include "CacheEntries.h"

#include "WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
namespace
{
struct EntryName
{
  CacheEntryKind kind;
  std::string_view start; // before the slot
  std::string_view end;   // after it
  // The slot is a hash, or two joined by '-' as older viewers named meshes;
  // otherwise any text.
  bool hashed;
  // Pruned with the other entries of its slot; otherwise alone.
  bool slotUnit;
};
constexpr EntryName entryNames[] = {
  { CacheEntryKind::Mesh, "", ".mesh", true, true },
  { CacheEntryKind::CoarseMesh, "", ".coarse.mesh", true, true },
  { CacheEntryKind::Figures, "figures-", ".csv", false, false },
};

const EntryName& nameOf(CacheEntryKind kind)
{
  return *std::find_if(std::begin(entryNames), std::end(entryNames),
    [kind](const EntryName& name) { return name.kind == kind; });
}

bool isHash(std::string_view text)
{
  // As cacheSlot() writes them: lower case.
  return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
  });
}

bool isHashedSlot(std::string_view slot)
{
  const bool older = slot.size() == 33 && slot[16] == '-' && isHash(slot.substr(0, 16)) &&
    isHash(slot.substr(17));
  return isHash(slot) || older;
}

// The folder and those above it (0700), as far as they are missing.
bool makeFolders(const std::string& folder)
{
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1))
  {
    const std::string part = folder.substr(0, slash);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
    {
      return false;
    }
    if (slash == std::string::npos)
    {
      return true;
    }
  }
}
}

std::string cacheSlot(std::uint64_t hash)
{
  char slot[17];
  std::snprintf(slot, sizeof slot, "%016llx", static_cast<unsigned long long>(hash));
  return slot;
}

std::string cacheEntryStem(CacheEntryKind kind, const std::string& slot)
{
  return std::string(nameOf(kind).start) + slot;
}

std::string cacheEntryFile(CacheEntryKind kind, const std::string& slot)
{
  return cacheEntryStem(kind, slot) + std::string(nameOf(kind).end);
}

bool isCacheEntry(std::string_view name, std::string* unit)
{
  for (const EntryName& entry : entryNames)
  {
    if (name.size() <= entry.start.size() + entry.end.size() ||
      name.substr(0, entry.start.size()) != entry.start ||
      name.substr(name.size() - entry.end.size()) != entry.end)
    {
      continue;
    }
    const std::string_view slot =
      name.substr(entry.start.size(), name.size() - entry.start.size() - entry.end.size());
    if (entry.hashed && !isHashedSlot(slot))
    {
      continue;
    }
    if (unit)
    {
      *unit = std::string(entry.slotUnit ? slot : name);
    }
    return true;
  }
  return false;
}

bool writeCacheEntry(const std::string& path, const std::function<bool(int fd)>& write)
{
  // Whichever entry comes first makes the folder: figures may come before
  // any model's entries.
  const std::size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash)))
  {
    return false;
  }
  // The host too: on a shared file system, jobs on other machines may run
  // under the same process id and write the same entry at once.
  char host[256] = "";
  gethostname(host, sizeof host - 1);
  std::string hostName(host);
  std::replace(hostName.begin(), hostName.end(), '/', '_');
  // Private, as the folder is; a temporary left by a killed process that had
  // this process id before is replaced.
  WholeFile file = WholeFile::ownName(
    path, FileMode::asNewFile(0600), "." + hostName + "-" + std::to_string(getpid()) + ".part");
  return file.problem().empty() && write(file.fd()) && file.commit();
}
}
