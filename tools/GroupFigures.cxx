/*
 * Turns rows of summary figures into one GroupBarrel per subject, with its place, its size and two
 * groups' statistics. groupBarrels first indexes the rows by subject and figure name, then walks
 * the subjects in order of first appearance, drops those without the needed rows and fills in the
 * rest. Place and size are pooled over both groups through meanOfAll, while the statistics are
 * taken per group. NaN values are filtered out by numbers before measure::sampleStatistics sees
 * them.
 */
#include "GroupFigures.h"

#include "GroupSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace pexora
{
namespace
{
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();

// The values of one group for one figure, NA left out.
std::vector<double> numbers(const std::vector<double>& values)
{
  std::vector<double> kept;
  for (const double value : values)
  {
    if (!std::isnan(value))
    {
      kept.push_back(value);
    }
  }
  return kept;
}

// The mean over both groups' animals; NaN without a value.
double meanOfAll(const SummaryFigure* figure)
{
  if (!figure)
  {
    return notDefined;
  }
  // Pooling gives the same weight to each animal, not to each group: 1, 2, 3 in one group and 6 in
  // the other give 3, where the mean of the two group means would be 4.
  std::vector<double> all;
  for (std::size_t g = 0; g < 2 && g < figure->values.size(); ++g)
  {
    const std::vector<double> kept = numbers(figure->values[g]);
    all.insert(all.end(), kept.begin(), kept.end());
  }
  return measure::sampleStatistics(all).mean;
}
}

std::vector<GroupBarrel> groupBarrels(const SummaryInput& input, const std::string& figure)
{
  std::vector<GroupBarrel> barrels;
  if (input.groups.size() < 2)
  {
    return barrels;
  }
  // Each subject's figures by name, and the subjects in their order.
  std::map<std::string, std::map<std::string, const SummaryFigure*>> bySubject;
  std::vector<std::string> subjects;
  for (const SummaryFigure& row : input.figures)
  {
    if (bySubject.find(row.subject) == bySubject.end())
    {
      subjects.push_back(row.subject);
    }
    // The index points into input.figures, so it is good for as long as input is left unchanged.
    // When a subject has the same figure twice, the later row wins.
    bySubject[row.subject][row.figure] = &row;
  }
  const bool difference = figure == "share_difference";
  for (const std::string& subject : subjects)
  {
    const std::map<std::string, const SummaryFigure*>& figures = bySubject[subject];
    auto find = [&figures](const char* name) -> const SummaryFigure* {
      const auto found = figures.find(name);
      return found == figures.end() ? nullptr : found->second;
    };
    if (!find("centroid_x") || !find("control_share"))
    {
      continue;
    }
    GroupBarrel barrel;
    barrel.name = subject;
    barrel.centre = { meanOfAll(find("centroid_x")), meanOfAll(find("centroid_y")) };
    barrel.halfSize = { (meanOfAll(find("bounds_xmax")) - meanOfAll(find("bounds_xmin"))) / 2,
      (meanOfAll(find("bounds_ymax")) - meanOfAll(find("bounds_ymin"))) / 2 };
    const SummaryFigure* shown = find(difference ? "deprived_share" : figure.c_str());
    const SummaryFigure* subtracted = difference ? find("control_share") : nullptr;
    if (!shown || (difference && !subtracted))
    {
      continue;
    }
    measure::SampleStatistics groups[2];
    for (std::size_t g = 0; g < 2; ++g)
    {
      groups[g] = measure::sampleStatistics(numbers(shown->values[g]));
      if (subtracted)
      {
        const measure::SampleStatistics other = measure::sampleStatistics(numbers(subtracted->values[g]));
        // Mean shares of 40 deprived and 25 control give 15; with 5 and 4 values behind them, n
        // becomes 4, the smaller count.
        groups[g].mean -= other.mean;
        groups[g].n = std::min(groups[g].n, other.n);
        groups[g].sem = notDefined; // of a difference of means: not a column's own spread
      }
    }
    barrel.meanA = groups[0].mean;
    barrel.meanB = groups[1].mean;
    barrel.semA = groups[0].sem;
    barrel.semB = groups[1].sem;
    barrel.nA = groups[0].n;
    barrel.nB = groups[1].n;
    barrels.push_back(barrel);
  }
  return barrels;
}
}
