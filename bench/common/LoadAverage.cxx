/*
 * A file that cannot be opened and one with too few words both fail the stream test.
 */
#include "LoadAverage.h"

#include <fstream>

namespace bench
{
std::string loadAverage()
{
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return in ? one + " " + five + " " + fifteen : std::string("unknown");
}
}
