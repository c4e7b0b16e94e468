#ifndef PEXORA_GEOMETRY_CACHE_H
#define PEXORA_GEOMETRY_CACHE_H

#include "MeshFile.h"

#include <string>

namespace pexora
{
struct CanonicalMesh;

// The workers' results kept on disk, so that the next start with the same
// files needs no worker: one slot per model path, a mesh file and its
// decimated copy, named after a hash of the path alone so that a changed file
// overwrites its slot. Each entry is tagged with the whole path, the file's
// device, inode, size, modification and change times and the entry's kind:
// any change of the file misses, and two paths that share a slot, or an
// entry copied under another name, can never give a wrong model. Entries are
// written whole or not at all (see writeCacheEntry() in CacheEntries.h). A
// hit marks the entry used (its modification time), which CachePruning reads.
// A folder that cannot be made or written only means no cache.
class GeometryCache
{
public:
  // $XDG_CACHE_HOME/pexora, else ~/.cache/pexora; empty without either.
  static std::string defaultFolder();

  enum Entry
  {
    Full,
    Coarse,
  };

  struct Key
  {
    std::string name; // empty: the file cannot be keyed, so it is not cached
    MeshTag tag;
  };

  // An empty folder turns the cache off.
  explicit GeometryCache(std::string folder);

  Key keyOf(const std::string& modelFile) const;
  // The entry's contents; no geometry when it is missing (and no problem),
  // damaged or foreign (a problem). A hit marks the entry used.
  MeshFileContents find(const Key& key, Entry entry) const;
  // False, leaving nothing behind, when the entry could not be written whole.
  bool store(const Key& key, Entry entry, const CanonicalMesh& mesh, const std::string& note) const;

private:
  std::string pathOf(const Key& key, Entry entry) const;
  static MeshTag tagOf(const Key& key, Entry entry);
  std::string Folder;
};
}

#endif
