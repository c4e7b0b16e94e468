#include "CachePruning.h"

#include "CacheEntries.h"
#include "ConsoleText.h"
#include "QuotedText.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>
#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#endif

namespace pexora
{
namespace
{
constexpr const char* limitVariable = "PEXORA_CACHE_LIMIT";

enum class Own
{
  No,
  Entry,
  Temporary,
};

// What a name in the folder is, and the unit it is removed with.
Own kindOf(std::string_view name, std::string* unit)
{
  if (isCacheEntry(name, unit))
  {
    return Own::Entry;
  }
  *unit = std::string(name);
  for (size_t dot = name.find('.', 1); dot != std::string_view::npos && dot + 1 < name.size();
       dot = name.find('.', dot + 1))
  {
    if (isCacheEntry(name.substr(0, dot)))
    {
      return Own::Temporary;
    }
  }
  return Own::No;
}

struct Unit
{
  std::time_t lastUse = 0;
  std::uint64_t bytes = 0;
  bool temporary = false;
  std::vector<std::pair<std::string, std::uint64_t>> files;
};

std::string quoted(const std::string& text)
{
  return "\"" + consoleLine(quotedText(text)) + "\"";
}

// The number of bytes in `text`, or false.
bool parseSize(const std::string& text, std::uint64_t* bytes)
{
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  size_t at = 0;
  std::uint64_t number = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
  {
    const auto digit = static_cast<std::uint64_t>(text[at] - '0');
    if (number > (most - digit) / 10)
    {
      return false;
    }
    number = number * 10 + digit;
  }
  std::string unit = text.substr(at);
  std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::string prefixes = "kmgt";
  const size_t prefix = unit.empty() ? std::string::npos : prefixes.find(unit[0]);
  const std::string rest = prefix == std::string::npos ? unit : unit.substr(1);
  const unsigned shift = prefix == std::string::npos ? 0 : 10 * static_cast<unsigned>(prefix + 1);
  const bool unitFits = rest.empty() || rest == "b" || (prefix != std::string::npos && rest == "ib");
  if (at == 0 || !unitFits || number > (most >> shift))
  {
    return false;
  }
  *bytes = number << shift;
  return true;
}
}

CacheLimitSetting cacheLimitFromEnvironment()
{
  CacheLimitSetting setting;
  const char* value = std::getenv(limitVariable);
  if (!value || !*value)
  {
    return setting;
  }
  if (!parseSize(value, &setting.bytes))
  {
    setting.bytes = CacheLimits{}.bytes;
    setting.problem = std::string("Ignoring ") + limitVariable + "=" + quoted(value) +
      ": not a size such as 500M or 2G; the geometry cache keeps to 1G";
  }
  return setting;
}

std::uint64_t pruneCache(const std::string& folder, const CacheLimits& limits, std::time_t now)
{
  DIR* dir = opendir(folder.c_str());
  if (!dir)
  {
    return 0;
  }
  const int fd = dirfd(dir);
  std::map<std::string, Unit> units;
  std::uint64_t total = 0;
  while (const dirent* found = readdir(dir))
  {
    std::string unitName;
    const Own own = kindOf(found->d_name, &unitName);
    struct stat info;
    // Never a link, a folder or anything but a plain file of our own.
    if (own == Own::No || fstatat(fd, found->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
      !S_ISREG(info.st_mode))
    {
      continue;
    }
    Unit& unit = units[unitName];
    unit.lastUse = std::max(unit.lastUse, info.st_mtime);
    unit.temporary = own == Own::Temporary;
    unit.files.emplace_back(found->d_name, static_cast<std::uint64_t>(info.st_size));
    unit.bytes += static_cast<std::uint64_t>(info.st_size);
    total += static_cast<std::uint64_t>(info.st_size);
  }
  const auto remove = [&](const Unit& unit) {
    for (const auto& [name, size] : unit.files)
    {
      // Gone already: another start pruned at the same time.
      if (unlinkat(fd, name.c_str(), 0) == 0 || errno == ENOENT)
      {
        total -= size;
      }
    }
  };

  std::vector<const Unit*> kept;
  for (const auto& [name, unit] : units)
  {
    const std::time_t unused = now - unit.lastUse;
    if (unused > (unit.temporary ? limits.temporarySeconds : limits.unusedSeconds))
    {
      remove(unit);
    }
    else if (!unit.temporary)
    {
      kept.push_back(&unit);
    }
  }
  // Least recently used first; of those a start used together (the same
  // second), the largest first, so that fewer models go. A live writer's
  // temporary stays.
  std::stable_sort(kept.begin(), kept.end(), [](const Unit* a, const Unit* b) {
    return a->lastUse != b->lastUse ? a->lastUse < b->lastUse : a->bytes > b->bytes;
  });
  for (auto next = kept.begin(); next != kept.end() && total > limits.bytes; ++next)
  {
    remove(**next);
  }
  closedir(dir);
  return total;
}

namespace
{
struct Pruning
{
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> over;
};

struct Prunings
{
  std::mutex lock; // never taken by a pruning thread
  std::vector<Pruning> threads;
};

Prunings& prunings()
{
  static Prunings* const all = new Prunings; // outlives running threads at exit
  return *all;
}
}

void pruneCacheInBackground(const std::string& folder, const CacheLimits& limits)
{
  Prunings& all = prunings();
  const std::lock_guard<std::mutex> hold(all.lock);
  // Those that are over are joined here, so that a process that never
  // forks (a start that finds every file cached) keeps no ended threads.
  const auto over = std::partition(all.threads.begin(), all.threads.end(),
    [](const Pruning& pruning) { return !*pruning.over; });
  std::for_each(over, all.threads.end(), [](Pruning& pruning) { pruning.thread.join(); });
  all.threads.erase(over, all.threads.end());
  all.threads.reserve(all.threads.size() + 1); // no throw once the thread runs
  try
  {
    auto ended = std::make_shared<std::atomic<bool>>(false);
    all.threads.push_back(Pruning{ std::thread([folder, limits, ended] {
#ifdef __linux__
      // Behind the viewer's own work on a busy machine.
      setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
#endif
      pruneCache(folder, limits, std::time(nullptr));
      *ended = true;
    }),
      ended });
  }
  catch (const std::system_error&)
  {
    // No thread to spare: a later start prunes.
  }
}

void waitForBackgroundPruning()
{
  Prunings& all = prunings();
  const std::lock_guard<std::mutex> hold(all.lock);
  // Joined, not only told that the work is done: a thread on its way out
  // still frees its memory, inside the allocator.
  for (Pruning& pruning : all.threads)
  {
    pruning.thread.join();
  }
  all.threads.clear();
}
}
