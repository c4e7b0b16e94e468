/*
 * Summarises a series of runs; an empty series gives NaN instead of reading past its end.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>

namespace bench
{
double median(std::vector<double> values)
{
  if (values.empty())
  {
    return NAN;
  }
  // Sorts the by-value copy, so the caller's runs keep their order.
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  // For 1, 2, 4, 9 middle is 2, giving (2 + 4) / 2 = 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Spread spread(const std::vector<double>& values)
{
  if (values.empty())
  {
    return { NAN, NAN, NAN };
  }
  const auto [least, most] = std::minmax_element(values.begin(), values.end());
  return { median(values), *least, *most };
}
}
