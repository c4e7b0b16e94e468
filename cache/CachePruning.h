#ifndef PEXORA_CACHE_PRUNING_H
#define PEXORA_CACHE_PRUNING_H

#include <cstdint>
#include <ctime>
#include <string>

namespace pexora
{
// What the cache folder may hold. A file's last use is its modification
// time: writers set it, and a start that takes an entry sets it again.
struct CacheLimits
{
  std::uint64_t bytes = std::uint64_t(1) << 30;
  std::time_t unusedSeconds = 90 * 24 * 3600;
  // A temporary name untouched this long belongs to a writer that died.
  std::time_t temporarySeconds = 10 * 60;
};

// The limit in PEXORA_CACHE_LIMIT: bytes, or a number with K, M, G or T
// (powers of 1024, optionally followed by B or iB, any case). Unset or empty:
// the default. Anything else also gives the default, and `problem` says why.
struct CacheLimitSetting
{
  std::uint64_t bytes = CacheLimits{}.bytes;
  std::string problem;
};
CacheLimitSetting cacheLimitFromEnvironment();

// Removes from the cache folder, among the cache's own files only (the
// entries that CacheEntries.h names, and their temporaries: an entry's name
// followed by a dot and anything): temporaries untouched for
// `temporarySeconds`, entries unused for `unusedSeconds`, then the least
// recently used entries until the own files take at most `bytes`. A model's mesh and its decimated copy go
// together. Anything else, symbolic links and subfolders are never touched,
// followed or entered. Returns the bytes of own files left.
std::uint64_t pruneCache(const std::string& folder, const CacheLimits& limits, std::time_t now);

// pruneCache on a thread of low priority that touches no VTK object: the
// caller never waits, whatever the folder holds.
void pruneCacheInBackground(const std::string& folder, const CacheLimits& limits);

// Waits until every background pruning thread has ended. A loader forks its
// workers after it: a fork while another thread is inside the allocator (the
// sanitizers' holds a lock there) can leave the new worker stuck on that
// lock, and a thread that has done its work still frees memory on its way
// out.
void waitForBackgroundPruning();
}

#endif
