/*
 * Turns a model file into the name and tag of its cache entries, and reads or writes canonical
 * meshes under them. A key from keyOf() goes to find() or store(), which build the entry's path
 * and full tag from it in the same way, so what one writes the other recognises. An empty key name
 * makes both return at once, which is how a cache without a folder ends up as a plain miss.
 */
#include "GeometryCache.h"

#include "CacheEntries.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pexora
{
namespace
{
// Raised whenever the mesh format or the canonical form changes, so that
// entries of an older viewer miss.
constexpr std::uint64_t cacheVersion = 2;

// The cast to unsigned char matters: a sign-extended byte above 127 would give the same path
// another slot. The product wraps modulo 2^64 by design.
std::uint64_t fnv1a(const char* data, std::size_t size)
{
  std::uint64_t hash = 14695981039346656037ull;
  for (std::size_t i = 0; i < size; ++i)
  {
    hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  }
  return hash;
}

std::uint64_t nanoseconds(const timespec& time)
{
  return static_cast<std::uint64_t>(time.tv_sec) * 1000000000ull + static_cast<std::uint64_t>(time.tv_nsec);
}
}

std::string GeometryCache::defaultFolder()
{
  // The XDG rule: a relative XDG_CACHE_HOME is to be ignored.
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  if (cacheHome && cacheHome[0] == '/')
  {
    return std::string(cacheHome) + "/pexora";
  }
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/')
  {
    return std::string(home) + "/.cache/pexora";
  }
  return std::string();
}

GeometryCache::GeometryCache(std::string folder)
  : Folder(std::move(folder))
{
}

GeometryCache::Key GeometryCache::keyOf(const std::string& modelFile) const
{
  Key key;
  char resolved[PATH_MAX];
  struct stat info;
  // The resolved path is what gets hashed, so a model reached through a link and directly shares
  // one slot. An empty folder is tested first, before the file system is asked anything.
  if (this->Folder.empty() || !realpath(modelFile.c_str(), resolved) || stat(resolved, &info) != 0 ||
    !S_ISREG(info.st_mode))
  {
    return key;
  }
  const std::string path(resolved);
  key.name = cacheSlot(fnv1a(path.data(), path.size()));
  // The path comes last because it may hold spaces itself; the fields before it are numbers and
  // stay unambiguous.
  key.tag = "pexora " + std::to_string(cacheVersion) + " " + std::to_string(info.st_dev) + " " +
    std::to_string(info.st_ino) + " " + std::to_string(info.st_size) + " " +
    std::to_string(nanoseconds(info.st_mtim)) + " " + std::to_string(nanoseconds(info.st_ctim)) + " " + path;
  return key;
}

std::string GeometryCache::pathOf(const Key& key, Entry entry) const
{
  return this->Folder + "/" +
    cacheEntryFile(entry == Full ? CacheEntryKind::Mesh : CacheEntryKind::CoarseMesh, key.name);
}

MeshTag GeometryCache::tagOf(const Key& key, Entry entry)
{
  // The ending keeps a decimated mesh from being accepted where the full one was asked for.
  return key.tag + (entry == Full ? " full" : " coarse");
}

MeshFileContents GeometryCache::find(const Key& key, Entry entry) const
{
  MeshFileContents contents;
  if (key.name.empty())
  {
    return contents;
  }
  const int fd = open(this->pathOf(key, entry).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
  {
    return contents;
  }
  contents = readMeshFile(fd, tagOf(key, entry));
  if (contents.geometry)
  {
    // Explicitly: many file systems update access times rarely or never.
    const timespec used[2] = { { 0, UTIME_OMIT }, { 0, UTIME_NOW } };
    // The result is not checked: if this fails, the mesh is still good and the entry merely looks
    // older to pruning.
    futimens(fd, used);
  }
  close(fd);
  return contents;
}

bool GeometryCache::store(
  const Key& key, Entry entry, const CanonicalMesh& mesh, const std::string& note) const
{
  if (key.name.empty())
  {
    return false;
  }
  return writeCacheEntry(this->pathOf(key, entry),
    [&](int fd) { return writeMeshFile(fd, mesh, note, tagOf(key, entry)); });
}
}
