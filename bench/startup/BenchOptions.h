#ifndef PEXORA_BENCH_OPTIONS_H
#define PEXORA_BENCH_OPTIONS_H

#include "FrameRates.h"

#include <optional>
#include <string>
#include <vector>

namespace bench
{
struct BenchOptions
{
  // The benchmark starts itself again for each measured process; the role
  // says which one this process is.
  enum class Role
  {
    Driver,
    PexoraStartup,
    PexoraLoad,
    Floor,
    FloorPeeled,
    StillInTurn,
  };
  Role role = Role::Driver;
  int runs = 5;
  int frameRuns = 1; // of the runs, how many go on to measure frame rates
  FrameSettings frames;
  std::string dataDir = ".";
  std::string python = "/usr/bin/python3";
  std::string script; // empty: reference_scene.py beside the benchmark
  bool withPython = true;
  std::vector<long> sizes; // triangles per volume for the size table
  int sizeRuns = 1;
  int sizeFrames = 20; // a shorter turn: large data renders slowly
  std::string refDataTool; // empty: PexoraRefData beside the benchmark
  int timeoutSeconds = 900;
  // Instead of the start-up table: the real viewer's memory over whole starts.
  bool viewerMemory = false;
};

// The options, or the exit status when the program ends here (--help: 0,
// anything it does not understand: 2, with a line on standard error).
std::optional<int> parseBenchOptions(int argc, char* argv[], BenchOptions& options);
}

#endif
