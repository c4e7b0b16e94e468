#ifndef PEXORA_BENCH_STATISTICS_H
#define PEXORA_BENCH_STATISTICS_H

#include <vector>

namespace bench
{
// The middle value, or the mean of the two middle ones; NaN for none.
double median(std::vector<double> values);

// Median, minimum and maximum of a series of runs; NaN for none.
struct Spread
{
  double median;
  double min;
  double max;
};
Spread spread(const std::vector<double>& values);
}

#endif
