/*
 * Takes both peaks from getrusage, whose ru_maxrss is already in KiB on Linux.
 */
#include "PeakMemory.h"

#include <sys/resource.h>

namespace bench
{
long peakResidentKib()
{
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long childrenPeakResidentKib()
{
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return usage.ru_maxrss;
}
}
