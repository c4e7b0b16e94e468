#ifndef PEXORA_BENCH_SPAWN_H
#define PEXORA_BENCH_SPAWN_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bench
{
struct ChildReport
{
  std::int64_t spawnedNs = 0;                // taken just before the spawn
  std::map<std::string, std::string> figures; // the child's "key value" lines
  std::string problem;                        // empty when it ran to a clean exit
};

// Starts program with arguments in workDir, appending "--spawned-at NS" with
// the time taken just before the spawn unless told not to. Its standard output is discarded (the
// viewer prints a line per file), standard error is passed through, and the
// figures it writes on descriptor 3 are collected. A child still running
// after timeoutSeconds is killed. `environment` holds "NAME=value" entries
// that replace or add to the benchmark's own environment.
ChildReport runChild(const std::string& program, const std::vector<std::string>& arguments,
  const std::string& workDir, int timeoutSeconds, bool tellSpawnTime = true,
  const std::vector<std::string>& environment = {});

// The benchmark's environment with the given "NAME=value" entries in place
// of any of the same name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides);

// A figure as a number, or NaN when the child did not report it.
double figure(const ChildReport& report, const std::string& key);

// Seconds from the spawn, or from the child's key `from`, to its key `to`.
double secondsSinceSpawn(const ChildReport& report, const std::string& to);
double secondsBetween(const ChildReport& report, const std::string& from, const std::string& to);
}

#endif
