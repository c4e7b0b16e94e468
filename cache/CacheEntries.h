#ifndef PEXORA_CACHE_ENTRIES_H
#define PEXORA_CACHE_ENTRIES_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pexora
{
// Every kind of entry the cache folder holds, named after a slot: pruning
// takes these names and their temporaries, and nothing else, so a new kind
// of entry is named here.
enum class CacheEntryKind
{
  Mesh,       // "<slot>.mesh": a model's canonical mesh (GeometryCache)
  CoarseMesh, // "<slot>.coarse.mesh": its decimated copy, pruned with it
  Figures,    // "figures-<slot>.csv": the figures table of a set of model files
};

// A slot as entries are named after it: a hash as 16 lower-case hex digits.
std::string cacheSlot(std::uint64_t hash);

// An entry's name without its ending ("figures-<slot>"), which an entry may
// carry inside to say what it is.
std::string cacheEntryStem(CacheEntryKind kind, const std::string& slot);
// An entry's file name in the cache folder.
std::string cacheEntryFile(CacheEntryKind kind, const std::string& slot);

// Whether `name` is an entry's file name, of any kind. With `unit`, what the
// entry is pruned with is stored there: a model's mesh and its decimated copy
// share one.
bool isCacheEntry(std::string_view name, std::string* unit = nullptr);

// Writes the entry at `path` whole or not at all, making its folder (0700)
// when it is missing: `write` fills a temporary name beside it
// (`<path>.<host>-<pid>.part`), which is then renamed into place. A reader
// never sees half an entry, and a writer that fails or is killed leaves at
// most that temporary, which pruning removes once it is old. False, leaving
// nothing behind, when any step fails.
bool writeCacheEntry(const std::string& path, const std::function<bool(int fd)>& write);
}

#endif
