/*
 * Gives the seconds since a steady_clock time point, unaffected by changes to the system time.
 */
#ifndef PEXORA_BENCH_STOPWATCH_H
#define PEXORA_BENCH_STOPWATCH_H

#include <chrono>

namespace bench
{
inline double secondsSince(std::chrono::steady_clock::time_point start)
{
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}

#endif
