#ifndef PEXORA_MEASURE_PARALLEL_H
#define PEXORA_MEASURE_PARALLEL_H

#include <cstddef>
#include <functional>
#include <vector>

namespace pexora::measure
{
// How many threads the figures use: `requested`, or one per core (at most 8)
// when it is 0.
unsigned threadCount(unsigned requested);

using Job = std::function<void()>;

// Runs every job once on `threads` threads (the caller's among them), handed
// out in the order given as threads come free, so the largest should come
// first; returns when all are done. A job writes only what is its own, and
// any sum over several jobs' results is taken afterwards in a fixed order:
// then the results do not depend on the number of threads. The first
// exception a job throws is thrown here once all threads have ended; the jobs
// not yet started then are not run.
void runJobs(const std::vector<Job>& jobs, unsigned threads);

// Jobs that run work(first, last) over [0, count) in pieces of `piece`.
void addPieces(std::vector<Job>& jobs, std::size_t count, std::size_t piece,
  const std::function<void(std::size_t, std::size_t)>& work);
}

#endif
