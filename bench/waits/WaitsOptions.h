#ifndef PEXORA_BENCH_WAITS_OPTIONS_H
#define PEXORA_BENCH_WAITS_OPTIONS_H

#include <optional>
#include <string>
#include <vector>

namespace bench
{
struct WaitsOptions
{
  std::string viewer;    // empty: PexoraCore beside PexoraWaits
  std::string data;      // empty: the viewer's folder
  bool reference = true; // the data in `data`
  std::vector<long> sizes; // triangles per volume of generated data
  std::string dataStore;   // empty: waits-data beside the benchmark's bin/
  std::string refData;     // empty: PexoraRefData beside PexoraWaits
  bool cold = true;
  bool warm = true;
  int cycles = 1;
  int repeat = 1; // cold and warm sessions on each data set, so many times
  int graceSeconds = 300;
  int timeoutSeconds = 900;
  bool warmUp = true;
  std::string log; // empty: no log of every input
  // Above 0: also a session after a cold start ended this many seconds after
  // its spawn (its geometry cache as the ended start left it).
  double killedColdSeconds = 0;
};

// The options, or the exit status when the program ends here (--help: 0,
// anything it does not understand: 2, with a line on standard error).
std::optional<int> parseWaitsOptions(int argc, char* argv[], WaitsOptions& options);
}

#endif
