#ifndef PEXORA_SUMMARY_TABLES_H
#define PEXORA_SUMMARY_TABLES_H

// PexoraMeasure's tables (one per run, or merged) read for the groups'
// summary: which group each dataset is in, as its dataset,group row says,
// and every figure's values by group.

#include <string>
#include <vector>

namespace pexora
{
struct SummaryFigure
{
  std::string subject;
  std::string figure;
  std::string unit;
  // One list per group, in the groups' order: the values of its datasets
  // that have this row, NaN for NA.
  std::vector<std::vector<double>> values;
};

struct SummaryInput
{
  // In the order they first appear; members are datasets by name.
  std::vector<std::string> groups;
  std::vector<std::vector<std::string>> members;
  // In the order they first appear; the dataset rows (animal, group) are
  // not figures.
  std::vector<SummaryFigure> figures;
  // Datasets without a group row, each with its table: in no group.
  std::vector<std::pair<std::string, std::string>> ungrouped;
};

// Reads the tables into `input`. A table that cannot be read, whose first
// line is not PexoraMeasure's header, with a row of other than five fields, a
// value that is neither a number nor NA or a dataset's figure a second time,
// or with a dataset an earlier table holds too, is refused: false, and `why` is one line naming the file.
bool readSummaryTables(const std::vector<std::string>& tables, SummaryInput& input, std::string& why);

// Why the tables' groups cannot be compared ("one group only, sham, nothing
// to compare"), or empty when there are two or more.
std::string tooFewGroups(const SummaryInput& input);
}

#endif
