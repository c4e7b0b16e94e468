#ifndef PEXORA_BENCH_BEST_OF_H
#define PEXORA_BENCH_BEST_OF_H

#include "Clock.h"

namespace bench
{
// The fastest of several runs by the wall clock, with that run's processor
// time: the run the machine's other work disturbed least.
class BestOf
{
public:
  void add(const Timing& run)
  {
    if (run.wall < this->Best.wall)
    {
      this->Best = run;
    }
  }
  const Timing& best() const { return this->Best; }

private:
  Timing Best{ 1e300, 1e300 };
};

// Times `work` `runs` times and keeps the fastest.
template <typename Work>
Timing bestOf(int runs, Work work)
{
  BestOf best;
  for (int run = 0; run < runs; ++run)
  {
    const Stopwatch watch;
    work();
    best.add(watch.elapsed());
  }
  return best.best();
}
}

#endif
