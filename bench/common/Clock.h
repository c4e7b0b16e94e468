#ifndef PEXORA_BENCH_CLOCK_H
#define PEXORA_BENCH_CLOCK_H

#include <cstdint>

namespace bench
{
// CLOCK_MONOTONIC in nanoseconds: the same clock in the benchmark, its
// children and the Python reference (time.clock_gettime_ns), so timestamps
// taken in different processes can be subtracted.
std::int64_t monotonicNanoseconds();

// Processor seconds of this process, all its threads (a software renderer's
// included); on a busy machine the wall clock also counts other programs'
// turns, the processor time far less.
double processorSeconds();

// Processor seconds of the children this process has waited for.
double childrenProcessorSeconds();

// Seconds of the wall clock and of the processor.
struct Timing
{
  double wall = 0;
  double cpu = 0;
};

// Started when made: both clocks at once.
class Stopwatch
{
public:
  Stopwatch();
  double wallSeconds() const;
  Timing elapsed() const;

private:
  std::int64_t StartNs;
  double StartCpu;
};
}

#endif
