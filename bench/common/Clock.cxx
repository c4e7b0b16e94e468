/*
 * Reads wall and processor time from the system clocks and pairs them in Stopwatch. The stopwatch
 * notes both at construction and reports differences without resetting, so it can be read
 * repeatedly.
 */
#include "Clock.h"

#include <ctime>
#include <sys/resource.h>

namespace bench
{
namespace
{
double seconds(const timeval& time)
{
  return static_cast<double>(time.tv_sec) + 1e-6 * static_cast<double>(time.tv_usec);
}
}

std::int64_t monotonicNanoseconds()
{
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

double processorSeconds()
{
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Covers only children that have ended and been waited for, so read it after the wait; user and
// system time are added together.
double childrenProcessorSeconds()
{
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Stopwatch::Stopwatch()
  : StartNs(monotonicNanoseconds())
  , StartCpu(processorSeconds())
{
}

double Stopwatch::wallSeconds() const
{
  return static_cast<double>(monotonicNanoseconds() - this->StartNs) * 1e-9;
}

Timing Stopwatch::elapsed() const
{
  const double cpu = processorSeconds() - this->StartCpu;
  return { this->wallSeconds(), cpu };
}
}
