#ifndef PEXORA_GEOMETRY_CACHE_H
#define PEXORA_GEOMETRY_CACHE_H

#include "MeshFile.h"

#include <string>

namespace pexora
{
struct CanonicalMesh;

// The workers' results kept on disk, so that the next start with the same
// files needs no worker: one mesh file per model and one per decimated copy,
// named and tagged after the model file's path, size, modification and
// change times and inode, so that any change of the file misses. Entries are
// written to a temporary name and renamed into place: a reader never sees
// half an entry. A folder that cannot be made or written only means no cache.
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
    MeshTag tag{};
  };

  // An empty folder turns the cache off.
  explicit GeometryCache(std::string folder);

  Key keyOf(const std::string& modelFile) const;
  // The entry's contents; no geometry when it is missing, damaged or foreign.
  MeshFileContents find(const Key& key, Entry entry) const;
  bool store(const Key& key, Entry entry, const CanonicalMesh& mesh, const std::string& note) const;

private:
  std::string pathOf(const Key& key, Entry entry) const;
  std::string Folder;
};
}

#endif
