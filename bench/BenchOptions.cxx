/*
 * Turns the command line into a BenchOptions in one pass from left to right. Switches without a
 * value take effect and move on by one word; the other options consume the next word, which small
 * parsers check for form and range where a number is wanted. The first bad word stops the pass
 * with a message in error, and settings made before it stay in options. The usage text is written
 * by hand, so a changed option or default must be changed there too.
 */
#include "BenchOptions.h"

#include <cstdlib>
#include <iterator>
#include <ostream>
#include <sstream>

namespace bench
{
namespace
{
constexpr long defaultSizes[] = { 100000, 300000, 1000000, 3000000 };

// Accepts the text only when strtol has read it to its end, so 12x and 1e6 fail. Empty text is
// ruled out separately: strtol would give 0 for it, which passes where lowest is 0. value is
// written even when the result is false.
bool parseLong(const std::string& text, long lowest, long& value)
{
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && value >= lowest;
}

bool parseInt(const std::string& text, int lowest, int& value)
{
  long wide = 0;
  // The upper bound keeps the cast below within int: 1000000 is accepted, 1000001 is not.
  if (!parseLong(text, lowest, wide) || wide > 1000000)
  {
    return false;
  }
  value = static_cast<int>(wide);
  return true;
}

// Appends the sizes of a comma list in the order given. An empty item between commas, as in
// 1000,,2000, is refused, and so is 0. Sizes read before a bad item stay in the vector, and a
// second --sizes list adds to the first.
bool parseSizes(const std::string& text, std::vector<long>& sizes)
{
  std::istringstream list(text);
  std::string item;
  while (std::getline(list, item, ','))
  {
    long size = 0;
    if (!parseLong(item, 1, size))
    {
      return false;
    }
    sizes.push_back(size);
  }
  // getline yields no item from empty text, so an empty argument fails here.
  return !sizes.empty();
}
}

bool parseOptions(int argc, char* argv[], BenchOptions& options, std::string& error)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string word = argv[i];
    const bool hasValue = i + 1 < argc;
    const std::string value = hasValue ? argv[i + 1] : std::string();
    bool valid = true;
    if (word == "--startup-run")
    {
      options.role = BenchOptions::Role::PexoraStartup;
      continue;
    }
    if (word == "--load-run")
    {
      options.role = BenchOptions::Role::PexoraLoad;
      continue;
    }
    if (word == "--floor-run")
    {
      options.role = BenchOptions::Role::Floor;
      continue;
    }
    if (word == "--floor-peeled-run")
    {
      options.role = BenchOptions::Role::FloorPeeled;
      continue;
    }
    if (word == "--no-frames")
    {
      options.frames.measured = false;
      continue;
    }
    if (word == "--no-python")
    {
      options.withPython = false;
      continue;
    }
    // A bare --sizes, last on the line or followed by another option, takes the defaults and
    // leaves the next word to the loop. assign() replaces what an earlier --sizes gave.
    if (word == "--sizes" && (!hasValue || value.compare(0, 2, "--") == 0))
    {
      options.sizes.assign(std::begin(defaultSizes), std::end(defaultSizes));
      continue;
    }
    // From here on an option needs a value, so a last word that got this far is either unknown or
    // lacks one; the message covers both.
    if (!hasValue)
    {
      error = "unknown option or missing value: " + word;
      return false;
    }
    if (word == "--spawned-at")
    {
      // The parent keeps the spawn time itself; children ignore it.
    }
    else if (word == "--runs")
    {
      valid = parseInt(value, 1, options.runs);
    }
    else if (word == "--frame-runs")
    {
      valid = parseInt(value, 0, options.frameRuns);
    }
    else if (word == "--frames")
    {
      valid = parseInt(value, 1, options.frames.movingFrames);
    }
    else if (word == "--still-frames")
    {
      valid = parseInt(value, 1, options.frames.stillFrames);
    }
    else if (word == "--data")
    {
      options.dataDir = value;
    }
    else if (word == "--python")
    {
      options.python = value;
    }
    else if (word == "--script")
    {
      options.script = value;
    }
    else if (word == "--sizes")
    {
      valid = parseSizes(value, options.sizes);
    }
    else if (word == "--size-runs")
    {
      valid = parseInt(value, 1, options.sizeRuns);
    }
    else if (word == "--size-frames")
    {
      valid = parseInt(value, 1, options.sizeFrames);
    }
    else if (word == "--refdata")
    {
      options.refDataTool = value;
    }
    else if (word == "--timeout")
    {
      valid = parseInt(value, 1, options.timeoutSeconds);
    }
    else
    {
      error = "unknown option: " + word;
      return false;
    }
    if (!valid)
    {
      error = "bad value for " + word + ": " + value;
      return false;
    }
    // Skips the value just used; the switches above continue before they reach this.
    ++i;
  }
  return true;
}

void printUsage(std::ostream& out)
{
  out << "Usage: PexoraBench [options]\n"
         "Run it under X (xvfb-run -a) in the folder that holds vrmlData/.\n"
         "  --runs N            measured runs of each program (default 5)\n"
         "  --frame-runs N      of these, how many go on to measure frame rates (default 1)\n"
         "  --frames N          frames of the camera turn (default 100)\n"
         "  --still-frames N    renders of the unchanged view (default 20)\n"
         "  --data DIR          folder that holds vrmlData/ (default .)\n"
         "  --python PATH       interpreter of the Python reference (default /usr/bin/python3)\n"
         "  --script PATH       the Python reference (default reference_scene.py beside this)\n"
         "  --no-python         leave the Python reference out\n"
         "  --sizes [N,N,...]   also regenerate the data at these triangles per volume\n"
         "                      (default 100000,300000,1000000,3000000) and print load\n"
         "                      times, cold and warm first frames and frame rates against size\n"
         "  --size-runs N       runs per size (default 1)\n"
         "  --size-frames N     frames of the turn at each size (default 20)\n"
         "  --refdata PATH      the data generator (default PexoraRefData beside this)\n"
         "  --timeout SECONDS   longest one measured process may take (default 900)\n";
}
}
