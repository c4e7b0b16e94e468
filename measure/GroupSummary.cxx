#include "GroupSummary.h"

#include <boost/math/distributions/students_t.hpp>

#include <cmath>
#include <limits>

namespace pexora::measure
{
namespace
{
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();
}

SampleStatistics sampleStatistics(const std::vector<double>& values)
{
  SampleStatistics statistics;
  statistics.n = values.size();
  if (values.empty())
  {
    statistics.mean = statistics.sd = statistics.sem = notDefined;
    return statistics;
  }
  // Two passes: the squares of deviations from the mean, not the mean of
  // squares, which loses every digit on volumes of 1e9 that differ by 1e6.
  double sum = 0;
  for (double value : values)
  {
    sum += value;
  }
  const double n = static_cast<double>(values.size());
  statistics.mean = sum / n;
  if (values.size() < 2)
  {
    statistics.sd = statistics.sem = notDefined;
    return statistics;
  }
  double squares = 0;
  for (double value : values)
  {
    squares += (value - statistics.mean) * (value - statistics.mean);
  }
  statistics.sd = std::sqrt(squares / (n - 1));
  statistics.sem = statistics.sd / std::sqrt(n);
  return statistics;
}

MeanDifference welchDifference(const SampleStatistics& a, const SampleStatistics& b, double confidence)
{
  MeanDifference result;
  result.difference = a.n > 0 && b.n > 0 ? b.mean - a.mean : notDefined;
  result.low = result.high = result.degreesOfFreedom = notDefined;
  if (a.n < 2 || b.n < 2)
  {
    return result;
  }
  const double va = a.sd * a.sd / static_cast<double>(a.n);
  const double vb = b.sd * b.sd / static_cast<double>(b.n);
  const double se = std::sqrt(va + vb);
  if (se == 0)
  {
    // Both groups agree within themselves (counts of 0, say): the interval
    // is the difference itself, whatever the degrees of freedom.
    result.low = result.high = result.difference;
    return result;
  }
  const double degreesOfFreedom =
    (va + vb) * (va + vb) / (va * va / static_cast<double>(a.n - 1) + vb * vb / static_cast<double>(b.n - 1));
  // Values near the largest double overflow their squares: no interval
  // rather than a quantile of a distribution that does not exist.
  if (!std::isfinite(degreesOfFreedom) || !std::isfinite(result.difference))
  {
    return result;
  }
  result.degreesOfFreedom = degreesOfFreedom;
  const boost::math::students_t distribution(result.degreesOfFreedom);
  const double t = boost::math::quantile(boost::math::complement(distribution, (1 - confidence) / 2));
  result.low = result.difference - t * se;
  result.high = result.difference + t * se;
  return result;
}
}
