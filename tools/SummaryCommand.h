#ifndef PEXORA_SUMMARY_COMMAND_H
#define PEXORA_SUMMARY_COMMAND_H

// PexoraMeasure --summary: the groups' figures from PexoraMeasure's tables,
// as one tidy CSV table:
//   group,subject,figure,statistic,value,unit
// n, mean, sd and sem of each group, and for each pair of groups A and B
// (in the order the groups first appear) the group "B minus A" with the
// difference of the means and Welch's 95% interval, ci95_low and ci95_high.

#include <iosfwd>
#include <string>
#include <vector>

namespace pexora
{
constexpr const char* summaryTableHeader = "group,subject,figure,statistic,value,unit";

// Writes the summary of `tables` to `out` and returns the exit status: 0,
// or 1 when something was left out or is NA for want of values (one line
// each on standard error: a dataset in no group, a figure's NA values, a
// group of one animal); 2, with one line on standard error and nothing
// written, when nothing can be summarised (a table refused, fewer than two
// groups).
int summariseTables(const std::vector<std::string>& tables, std::ostream& out);
}

#endif
