/*
 * Declares the command line with CLI11 and fills a WaitsOptions from it. Most options are bound
 * straight to their fields, so an absent one keeps the value the struct came with. The --no- flags
 * and --starts go through local variables instead, which are turned into fields only after parsing
 * has succeeded. A returned status tells main() to exit with it, and nullopt tells it to go on.
 */
#include "WaitsOptions.h"

#include "CommandLine.h"

#include <algorithm>

namespace bench
{
namespace
{
constexpr const char* description =
  "PexoraWaits: how long input waits in the real viewer. Starts the viewer program\n"
  "under X, sends it space presses, drags and the keys m, t and h with XTest at fixed\n"
  "moments from its window's appearance, and prints how long each took to show.\n"
  "Run it under X (xvfb-run -a -s \"-screen 0 1280x1024x24\"); see bench/README.md.";
}

std::optional<int> parseWaitsOptions(int argc, char* argv[], WaitsOptions& options)
{
  CLI::App app(description, "PexoraWaits");
  app.add_option("--viewer", options.viewer,
       "the viewer program (default: PexoraCore beside PexoraWaits)")
    ->check(CLI::ExistingFile);
  app.add_option("--data", options.data,
       "folder holding vrmlData/ for the reference row (default: the viewer's folder)")
    ->check(CLI::ExistingDirectory);
  bool noReference = false;
  app.add_flag("--no-reference", noReference, "leave the reference data out");
  // The text is split at commas first and the range is checked for each number, so 1000000,3000000
  // gives two sizes and main() measures one data set for each.
  app.add_option("--sizes", options.sizes,
       "also data with these triangles per volume, e.g. 1000000,3000000")
    ->delimiter(',')
    ->check(CLI::Range(10000L, 100000000L));
  // Not checked for existence, since generatedData() creates the folder when needed.
  app.add_option("--data-store", options.dataStore,
    "where data of other sizes is written once and found again (default: waits-data "
    "beside the benchmark's bin/)");
  app.add_option("--refdata", options.refData,
    "the data generator (default: PexoraRefData beside PexoraWaits)");
  std::vector<std::string> starts;
  app.add_option("--starts", starts, "cold, warm or both (default cold,warm)")
    ->delimiter(',')
    ->check(CLI::IsMember({ "cold", "warm" }));
  app.add_option("--cycles", options.cycles,
       "script cycles (30 s each) measured after the first frame (default 1)")
    ->check(CLI::Range(1, 100));
  app.add_option("--repeat", options.repeat,
       "cold and warm sessions on each data set this many times (default 1)")
    ->check(CLI::Range(1, 100));
  app.add_option("--grace", options.graceSeconds,
       "longest wait for answers after the last input, in seconds (default 300)")
    ->check(CLI::Range(1, 86400));
  app.add_option("--timeout", options.timeoutSeconds,
       "longest wait for the window's first frame, in seconds (default 900)")
    ->check(CLI::Range(1, 86400));
  bool noWarmUp = false;
  app.add_flag("--no-warm-up", noWarmUp,
    "no unmeasured first session to fill Mesa's shader cache");
  // main() takes a value above zero as the request for this extra session, so the lower limit of
  // 0.1 means that giving the option always turns it on.
  app.add_option("--killed-cold", options.killedColdSeconds,
       "also a session after a cold start ended (SIGTERM to its process group) this many "
       "seconds after its spawn")
    ->check(CLI::Range(0.1, 3600.0));
  app.add_option("--log", options.log,
    "also write every input and its waits to this file, tab-separated");
  // The locals above are bound by reference and get their values only in this call, so they must
  // not be read before it.
  if (const std::optional<int> status = parseCommandLine(app, argc, argv))
  {
    return status;
  }
  options.reference = !noReference;
  options.warmUp = !noWarmUp;
  // Naming any start replaces both defaults: --starts warm sets cold to false and warm to true.
  // Without the option neither field is touched.
  if (!starts.empty())
  {
    options.cold = std::find(starts.begin(), starts.end(), "cold") != starts.end();
    options.warm = std::find(starts.begin(), starts.end(), "warm") != starts.end();
  }
  return std::nullopt;
}
}
