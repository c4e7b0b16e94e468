#ifndef PEXORA_MEASURE_GROUP_SUMMARY_H
#define PEXORA_MEASURE_GROUP_SUMMARY_H

// The statistics of the groups' figures: each group's sample of one figure
// (n, mean, sample deviation, standard error) and the difference of two
// groups' means with Welch's 95% interval. Numbers only, no reading or
// writing. A statistic that is not defined is NaN (the table's NA).

#include <cstddef>
#include <vector>

namespace pexora::measure
{
struct SampleStatistics
{
  std::size_t n = 0;
  double mean = 0;
  // Sample standard deviation (n - 1 in the denominator); NaN below n = 2.
  double sd = 0;
  double sem = 0;
};

// The statistics of `values`, every one of them a number (the caller leaves
// NA out).
SampleStatistics sampleStatistics(const std::vector<double>& values);

struct MeanDifference
{
  // Mean of b minus mean of a; NaN when either sample is empty.
  double difference = 0;
  // Welch's interval at `confidence`, with the Welch-Satterthwaite degrees
  // of freedom; NaN unless both samples have two values or more.
  double low = 0;
  double high = 0;
  double degreesOfFreedom = 0;
};

MeanDifference welchDifference(const SampleStatistics& a, const SampleStatistics& b, double confidence = 0.95);
}

#endif
