// The groups' statistics on small samples whose answers are worked out by
// hand: n, mean, sample deviation and standard error, and the difference of
// two means with Welch's 95% interval, its t quantiles from a printed table.
#include "CaseName.h"
#include "GroupSummary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace pexora::measure;
constexpr double na = std::numeric_limits<double>::quiet_NaN();

// Equal when both are NA, or within a relative 1e-12.
void expectValue(double actual, double expected, const char* what)
{
  if (std::isnan(expected))
  {
    EXPECT_TRUE(std::isnan(actual)) << what << ": " << actual << ", NA expected";
  }
  else
  {
    EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::abs(expected))) << what;
  }
}

struct SampleCase
{
  const char* name;
  std::vector<double> values;
  std::size_t n;
  double mean;
  double sd;
  double sem;
};
PEXORA_CASE_NAMED_BY(SampleCase, name);

// sd = sqrt(sum of squared deviations / (n - 1)), sem = sd / sqrt(n).
const SampleCase sampleCases[] = {
  { "empty", {}, 0, na, na, na },
  { "one_value", { 4 }, 1, 4, na, na },
  { "two_equal", { 7, 7 }, 2, 7, 0, 0 },
  // deviations -2..2: squares 10, /4 = 2.5
  { "one_to_five", { 1, 2, 3, 4, 5 }, 5, 3, std::sqrt(2.5), std::sqrt(0.5) },
  // squares 9+1+1+1+0+0+4+16 = 32, /7
  { "eight_values", { 2, 4, 4, 4, 5, 5, 7, 9 }, 8, 5, std::sqrt(32.0 / 7), std::sqrt(32.0 / 7 / 8) },
  // Volumes are about 1e9 µm³ and differ in their last digits.
  { "far_from_zero", { 1e9 + 1, 1e9 + 2, 1e9 + 3 }, 3, 1e9 + 2, 1, 1 / std::sqrt(3.0) },
};

class SampleStatisticsTest : public testing::TestWithParam<SampleCase>
{
};

TEST_P(SampleStatisticsTest, GivesTheHandWorkedFigures)
{
  const SampleCase& c = GetParam();
  const SampleStatistics s = sampleStatistics(c.values);
  EXPECT_EQ(s.n, c.n);
  expectValue(s.mean, c.mean, "mean");
  expectValue(s.sd, c.sd, "sd");
  expectValue(s.sem, c.sem, "sem");
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleStatisticsTest, testing::ValuesIn(sampleCases),
  [](const testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

// Two-sided 95% quantiles of Student's t from a printed table.
constexpr double t5 = 2.570581835636314;
constexpr double t8 = 2.306004135204166;

struct WelchCase
{
  const char* name;
  std::vector<double> a;
  std::vector<double> b;
  double difference;
  double low;
  double high;
  double degreesOfFreedom;
};
PEXORA_CASE_NAMED_BY(WelchCase, name);

const WelchCase welchCases[] = {
  // Equal variances 2.5 and n 5: se = sqrt(0.5 + 0.5) = 1, df = 1 / (0.25 / 4 + 0.25 / 4) = 8.
  { "equal_spread", { 1, 2, 3, 4, 5 }, { 3, 4, 5, 6, 7 }, 2, 2 - t8, 2 + t8, 8 },
  // One group without spread: se = sqrt(3.5 / 6), df = n(b) - 1 = 5.
  { "one_without_spread", { 5, 5, 5 }, { 1, 2, 3, 4, 5, 6 }, -1.5, -1.5 - t5 * std::sqrt(3.5 / 6),
    -1.5 + t5 * std::sqrt(3.5 / 6), 5 },
  // Neither has spread: the interval is the difference itself.
  { "no_spread", { 0, 0 }, { 0, 0, 0 }, 0, 0, 0, na },
  // One animal has no deviation: the difference, no interval.
  { "one_animal", { 4 }, { 1, 2, 3 }, -2, na, na, na },
  { "empty_group", {}, { 1, 2, 3 }, na, na, na, na },
  // Squares beyond the largest double: no interval, and no failure.
  { "overflowing", { -1e300, 1e300 }, { 0, 1e300 }, 5e299, na, na, na },
};

class WelchDifferenceTest : public testing::TestWithParam<WelchCase>
{
};

TEST_P(WelchDifferenceTest, GivesTheHandWorkedInterval)
{
  const WelchCase& c = GetParam();
  const MeanDifference d = welchDifference(sampleStatistics(c.a), sampleStatistics(c.b));
  expectValue(d.difference, c.difference, "difference");
  expectValue(d.low, c.low, "ci95_low");
  expectValue(d.high, c.high, "ci95_high");
  expectValue(d.degreesOfFreedom, c.degreesOfFreedom, "degrees of freedom");
}

INSTANTIATE_TEST_SUITE_P(Pairs, WelchDifferenceTest, testing::ValuesIn(welchCases),
  [](const testing::TestParamInfo<WelchCase>& info) { return std::string(info.param.name); });

// Unequal spreads, worked from their sums: a has
// variance 10, n 4; b variance 40, n 5. se² = 2.5 + 8 = 10.5, df = 10.5² /
// (2.5² / 3 + 8² / 4) = 110.25 / 18.0833… = 6.0968; t at that df lies
// between the table's 2.447 (6) and 2.365 (7).
TEST(WelchDifference, UnequalSpreadsTakeTheFractionalDegreesOfFreedom)
{
  // Deviations ±sqrt(7.5): squares 4 × 7.5 = 30, / 3 = 10.
  const double r = std::sqrt(7.5);
  const std::vector<double> a = { 10 - r, 10 - r, 10 + r, 10 + r };
  // Deviations ±sqrt(40), ±sqrt(40), 0: squares 160, / 4 = 40.
  const double q = std::sqrt(40.0);
  const std::vector<double> b = { 20 - q, 20 - q, 20, 20 + q, 20 + q };
  const MeanDifference d = welchDifference(sampleStatistics(a), sampleStatistics(b));
  EXPECT_NEAR(d.degreesOfFreedom, 110.25 / (2.5 * 2.5 / 3 + 64.0 / 4), 1e-9);
  const double t = (d.high - d.difference) / std::sqrt(10.5);
  EXPECT_GT(t, 2.3646242510);
  EXPECT_LT(t, 2.4469118511);
  EXPECT_NEAR(d.high - d.difference, d.difference - d.low, 1e-12);
  EXPECT_DOUBLE_EQ(d.difference, 10);
}
}
