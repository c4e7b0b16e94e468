/*
 * Turns the measured tables into one CSV of group statistics and pairwise differences.
 * summariseTables reads all tables, stops with 2 if they cannot be read or compared, reports what
 * is missing, and then has writeFigure add each figure's rows to a text in memory. That text goes
 * to the output in one piece at the end. Gaps in the data only raise the status to 1 and do not
 * stop the run.
 */
#include "SummaryCommand.h"

#include "FiguresTable.h"
#include "GroupSummary.h"
#include "SummaryTables.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace pexora
{
namespace
{
using measure::SampleStatistics;
using measure::tableField;
using measure::tableValue;

std::string listed(const std::vector<std::string>& names)
{
  std::string text;
  for (const std::string& name : names)
  {
    text += (text.empty() ? "" : ", ") + name;
  }
  return text;
}

// The rows of one subject and figure, in one group (the group's own
// statistics or a difference's).
struct RowWriter
{
  std::ostream& out;
  // Two fields already passed through tableField and joined by their comma, so operator() writes
  // them as they are; unit is prepared the same way, while the group is still raw.
  std::string subjectAndFigure;
  std::string unit;

  // n counts animals, whatever the figure's unit.
  void operator()(const std::string& group, const char* statistic, double value) const
  {
    // The string_view makes this compare characters; two plain pointers would compare addresses.
    const bool count = std::string_view(statistic) == "n";
    this->out << tableField(group) << ',' << this->subjectAndFigure << ',' << statistic << ',' << tableValue(value)
              << ',' << (count ? "count" : this->unit) << '\n';
  }
};

// One figure's rows; returns how many NA values were left out of its n.
std::size_t writeFigure(const SummaryFigure& figure, const std::vector<std::string>& groups, std::ostream& out)
{
  const RowWriter write{ out, tableField(figure.subject) + ',' + tableField(figure.figure), tableField(figure.unit) };
  // One entry per group, at the group's index, because the pairs below need every group's
  // statistics complete.
  std::vector<SampleStatistics> statistics;
  std::size_t leftOut = 0;
  std::vector<double> numbers;
  for (std::size_t g = 0; g < groups.size(); ++g)
  {
    numbers.clear();
    for (double value : figure.values[g])
    {
      if (std::isnan(value))
      {
        ++leftOut;
      }
      else
      {
        numbers.push_back(value);
      }
    }
    const SampleStatistics& s = statistics.emplace_back(measure::sampleStatistics(numbers));
    write(groups[g], "n", static_cast<double>(s.n));
    write(groups[g], "mean", s.mean);
    write(groups[g], "sd", s.sd);
    write(groups[g], "sem", s.sem);
  }
  // Each pair once, the earlier group as A: groups sham, low, high give "low minus sham", "high
  // minus sham" and "high minus low".
  for (std::size_t a = 0; a < groups.size(); ++a)
  {
    for (std::size_t b = a + 1; b < groups.size(); ++b)
    {
      const measure::MeanDifference d = measure::welchDifference(statistics[a], statistics[b]);
      const std::string pair = groups[b] + " minus " + groups[a];
      write(pair, "difference", d.difference);
      write(pair, "ci95_low", d.low);
      write(pair, "ci95_high", d.high);
    }
  }
  return leftOut;
}

// A NaN counts as a value here, so a figure with nothing but NA still gets its rows. The lists are
// all empty when only datasets without a group have the figure.
bool anyValue(const SummaryFigure& figure)
{
  for (const std::vector<double>& values : figure.values)
  {
    if (!values.empty())
    {
      return true;
    }
  }
  return false;
}
}

int summariseTables(const std::vector<std::string>& tables, std::ostream& out)
{
  SummaryInput input;
  std::string why;
  if (!readSummaryTables(tables, input, why))
  {
    std::cerr << why << std::endl;
    return 2;
  }
  if (const std::string problem = tooFewGroups(input); !problem.empty())
  {
    std::cerr << "Cannot summarise " << listed(tables) << ": " << problem << std::endl;
    return 2;
  }
  int status = 0;
  for (const auto& [dataset, table] : input.ungrouped)
  {
    std::cerr << "Summary leaves out " << dataset << " of " << table << ": it has no group" << std::endl;
    status = 1;
  }
  for (std::size_t g = 0; g < input.groups.size(); ++g)
  {
    // Counts the group's datasets, not a figure's values: two animals, one of them NA, are
    // reported by the figure loop below instead.
    if (input.members[g].size() == 1)
    {
      std::cerr << "Summary of group " << input.groups[g] << ": one animal only, " << input.members[g].front()
                << ", so its sd, sem and intervals are NA" << std::endl;
      status = 1;
    }
  }
  // The whole table first: nothing is written when something fails.
  std::ostringstream text;
  text << summaryTableHeader << '\n';
  for (const SummaryFigure& figure : input.figures)
  {
    if (!anyValue(figure))
    {
      continue;
    }
    const std::size_t leftOut = writeFigure(figure, input.groups, text);
    if (leftOut > 0)
    {
      std::cerr << "Summary of " << figure.subject << ' ' << figure.figure << ": " << leftOut
                << (leftOut == 1 ? " NA value" : " NA values") << " left out of n" << std::endl;
      status = 1;
    }
  }
  out << text.str();
  return status;
}
}
