/*
 * Gathers the facts printed beside benchmark results from /proc, sysconf, sysinfo and the
 * environment. A source that cannot be read leaves a placeholder or zero instead of stopping the
 * benchmark.
 */
#include "Machine.h"

#include "LoadAverage.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/sysinfo.h>
#include <unistd.h>

namespace bench
{
namespace
{
std::string cpuModel()
{
  std::ifstream info("/proc/cpuinfo");
  std::string line;
  while (std::getline(info, line))
  {
    if (line.compare(0, 10, "model name") == 0)
    {
      const size_t colon = line.find(':');
      // Without a colon, npos + 1 wraps to 0, so this search is still valid and the test below
      // rejects the line.
      const size_t start = line.find_first_not_of(' ', colon + 1);
      if (colon != std::string::npos && start != std::string::npos)
      {
        return line.substr(start);
      }
    }
  }
  return "unknown CPU";
}
}

Machine describeMachine()
{
  Machine machine;
  machine.cpu = cpuModel();
  machine.cores = sysconf(_SC_NPROCESSORS_ONLN);
  struct sysinfo system{};
  if (sysinfo(&system) == 0)
  {
    // totalram counts blocks of mem_unit bytes; the product is made in double, so it cannot
    // overflow an integer.
    machine.memoryGib = static_cast<double>(system.totalram) * system.mem_unit / (1 << 30);
  }
  machine.loadAverage = loadAverage();
  const char* display = std::getenv("DISPLAY");
  machine.display = display ? display : "(none)";
  return machine;
}

double folderMib(const std::string& folder)
{
  double bytes = 0;
  std::error_code error;
  // A folder that cannot be opened gives an empty loop and so 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
  {
    if (entry.is_regular_file(error))
    {
      bytes += static_cast<double>(entry.file_size(error));
    }
  }
  // The result is in MiB: 3145728 bytes give 3.
  return bytes / (1 << 20);
}
}
