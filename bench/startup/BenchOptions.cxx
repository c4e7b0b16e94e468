/*
 * Turns the command line into a BenchOptions, both for the benchmark as a user starts it and for
 * the children it starts of itself. CLI11 writes plain values straight into the caller's struct,
 * so an option that is not given keeps the default it has there. The inverted flags, the child
 * roles and the size list go through locals first and are copied over only once parsing has
 * succeeded. An empty result tells the caller to go on; a number is the exit status to end with.
 */
#include "BenchOptions.h"

#include "CommandLine.h"

#include <iostream>
#include <iterator>
#include <sstream>

namespace bench
{
namespace
{
// Triangles per volume, used when --sizes is given without a list. The help text of --sizes
// repeats these numbers, so change both together.
constexpr long defaultSizes[] = { 100000, 300000, 1000000, 3000000 };

constexpr const char* description =
  "PexoraBench: the viewer's time to its first frame, its frame rates and peak memory,\n"
  "beside a plain one-file-after-another C++ program and a Python script with VTK.\n"
  "Run it under X (xvfb-run -a) in the folder that holds vrmlData/; see bench/README.md.";

// The child roles: the benchmark starts itself with one of these.
constexpr struct
{
  // The position in this table ties a flag to its role: the parser registers the flags in this
  // order and later looks them up by the same index.
  const char* flag;
  BenchOptions::Role role;
} roles[] = {
  { "--startup-run", BenchOptions::Role::PexoraStartup },
  { "--load-run", BenchOptions::Role::PexoraLoad },
  { "--floor-run", BenchOptions::Role::Floor },
  { "--floor-peeled-run", BenchOptions::Role::FloorPeeled },
  { "--still-run", BenchOptions::Role::StillInTurn },
};

// "N,N,..." into sizes of at least one triangle; false on anything else.
bool parseSizes(const std::string& text, std::vector<long>& sizes)
{
  std::istringstream list(text);
  std::string item;
  while (std::getline(list, item, ','))
  {
    std::size_t used = 0;
    long size = 0;
    try
    {
      // stol throws on text without a leading number, as in the empty item of "100,,200", and on a
      // number too large for a long. Both end in the catch below.
      size = std::stol(item, &used);
    }
    catch (const std::exception&)
    {
      return false;
    }
    // stol stops at the first character that is not a digit and reports how far it came. For
    // "300k" it used 3 of 4 characters, so the item is refused instead of being read as 300.
    if (used != item.size() || size < 1)
    {
      return false;
    }
    sizes.push_back(size);
  }
  return !sizes.empty();
}
}

std::optional<int> parseBenchOptions(int argc, char* argv[], BenchOptions& options)
{
  CLI::App app(description, "PexoraBench");
  // Counts start at 1 because later code divides by them, for instance 360 degrees by the frames
  // of the turn. --frame-runs has its own range from 0, since measuring no frame rates is a valid
  // choice.
  const auto count = CLI::Range(1, 1000000);
  app.add_option("--runs", options.runs, "measured runs of each program (default 5)")->check(count);
  app.add_option("--frame-runs", options.frameRuns,
       "of these, how many go on to measure frame rates (default 1)")
    ->check(CLI::Range(0, 1000000));
  app.add_option("--frames", options.frames.movingFrames,
       "frames of the camera turn (default 100)")
    ->check(count);
  app.add_option("--still-frames", options.frames.stillFrames,
       "renders of the unchanged view, of each program in each mode (default 20)")
    ->check(count);
  app.add_option("--still-rounds", options.frames.stillRounds,
       "rounds the still frames are drawn in, the programs in turn in one process (default 5)")
    ->check(count);
  app.add_option("--data", options.dataDir, "folder that holds vrmlData/ (default .)");
  app.add_option("--python", options.python,
    "interpreter of the Python reference (default /usr/bin/python3)");
  app.add_option("--script", options.script,
    "the Python reference (default reference_scene.py beside this)");
  bool noPython = false;
  app.add_flag("--no-python", noPython, "leave the Python reference out");
  std::string sizes;
  CLI::Option* sizesOption = app.add_option("--sizes", sizes,
    "also regenerate the data at these triangles per volume, N,N,... (alone: "
    "100000,300000,1000000,3000000) and print load times, cold and warm first frames "
    "and frame rates against size");
  // Lets --sizes stand alone. Its text then stays empty, and only the option's count tells this
  // from the option not being given.
  sizesOption->expected(0, 1);
  app.add_option("--size-runs", options.sizeRuns, "runs per size (default 1)")->check(count);
  app.add_option("--size-frames", options.sizeFrames,
       "frames of the turn at each size (default 20)")
    ->check(count);
  app.add_option("--refdata", options.refDataTool,
    "the data generator (default PexoraRefData beside this)");
  app.add_flag("--viewer-memory", options.viewerMemory,
    "instead of the start-up table: the peak resident memory of the viewer (PexoraCore beside "
    "this) and of its workers over whole starts, cold and warm, in --data and at each of --sizes");
  app.add_option("--timeout", options.timeoutSeconds,
       "longest one measured process may take, in seconds (default 900)")
    ->check(count);

  // Hidden: a child's role, whether it measures frames, and the moment the
  // parent spawned it (the parent keeps that itself).
  std::vector<CLI::Option*> roleFlags;
  for (const auto& role : roles)
  {
    // An empty group name keeps the flag out of the help text.
    roleFlags.push_back(app.add_flag(role.flag)->group(""));
  }
  bool noFrames = false;
  app.add_flag("--no-frames", noFrames)->group("");
  std::string spawnedAt;
  // Declared so that the parser accepts the option in a child's command line; the value is not
  // used here.
  app.add_option("--spawned-at", spawnedAt)->group("");

  if (const std::optional<int> status = parseCommandLine(app, argc, argv))
  {
    return status;
  }
  // Without a role flag the role keeps its earlier value, Driver by default. If several were
  // given, the last one in table order would win.
  for (std::size_t r = 0; r < std::size(roles); ++r)
  {
    if (roleFlags[r]->count() > 0)
    {
      options.role = roles[r].role;
    }
  }
  options.frames.measured = !noFrames;
  options.withPython = !noPython;
  if (sizesOption->count() > 0)
  {
    if (sizes.empty())
    {
      options.sizes.assign(std::begin(defaultSizes), std::end(defaultSizes));
    }
    else if (!parseSizes(sizes, options.sizes))
    {
      // parseSizes may already have appended the sizes before the bad item, so the options must
      // not be used after this return.
      std::cerr << "PexoraBench: --sizes takes N,N,... triangles per volume, not " << sizes
                << " (see PexoraBench --help)\n";
      return 2;
    }
  }
  return std::nullopt;
}
}
