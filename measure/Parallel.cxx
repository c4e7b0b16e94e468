/*
 * Hands jobs out to threads through one shared atomic counter, the calling thread working beside
 * the helpers, and passes the first exception back to the caller once all of them have stopped.
 */
#include "Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace pexora::measure
{
unsigned threadCount(unsigned requested)
{
  if (requested > 0)
  {
    return requested;
  }
  return std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
}

void runJobs(const std::vector<Job>& jobs, unsigned threads)
{
  std::atomic<std::size_t> next{ 0 };
  std::atomic<bool> failed{ false };
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    for (std::size_t job = next++; job < jobs.size() && !failed; job = next++)
    {
      try
      {
        jobs[job]();
      }
      catch (...)
      {
        const std::lock_guard<std::mutex> lock(failureLock);
        if (!failure)
        {
          failure = std::current_exception();
        }
        failed = true;
      }
    }
  };
  // The caller is one of the threads: 8 threads and 3 jobs give 2 helpers, and an empty list gives
  // 0 instead of wrapping round.
  const std::size_t helpers = std::min<std::size_t>(std::max(1u, threads), jobs.size()) - (jobs.empty() ? 0 : 1);
  std::vector<std::thread> running;
  try
  {
    for (std::size_t helper = 0; helper < helpers; ++helper)
    {
      running.emplace_back(work);
    }
  }
  catch (...)
  {
    // No thread to spare: the ones there (and this one) do all the jobs.
  }
  work();
  // The helpers use the locals above by reference, and failure is read below without the lock, so
  // all must end first.
  for (std::thread& thread : running)
  {
    thread.join();
  }
  if (failure)
  {
    std::rethrow_exception(failure);
  }
}

void addPieces(std::vector<Job>& jobs, std::size_t count, std::size_t piece,
  const std::function<void(std::size_t, std::size_t)>& work)
{
  // A piece of 0 would never advance the loop. 600 items in pieces of 256 become [0, 256), [256,
  // 512) and [512, 600).
  piece = std::max<std::size_t>(piece, 1);
  for (std::size_t first = 0; first < count; first += piece)
  {
    const std::size_t last = std::min(count, first + piece);
    jobs.push_back([work, first, last] { work(first, last); });
  }
}
}
