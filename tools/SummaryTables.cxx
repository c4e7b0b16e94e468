/*
 * Reads the measured tables and sorts their values by figure and group. readTable checks each row
 * and collects names and values in a Reading, where datasets and figures are known by index. Once
 * all tables are in, readSummaryTables numbers the groups, sizes each figure's lists and deals the
 * values out. It works in these two passes because a value's group may not be known when its row
 * is read.
 */
#include "SummaryTables.h"

#include "FiguresTable.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace pexora
{
namespace
{
constexpr const char* datasetSubject = "dataset";

// A value of one dataset, before the groups are known: the dataset's group
// row may come after its figures in a table put together by hand.
struct Value
{
  std::size_t dataset;
  std::size_t figure;
  double value;
};

// What is gathered across all tables. datasets, tableOf and groupOf run in parallel, so a
// dataset's index fits all three; an empty groupOf entry means no group. Figures go straight into
// input, their values wait here.
struct Reading
{
  SummaryInput& input;
  std::vector<Value> values;
  std::vector<std::string> datasets;
  std::vector<std::string> tableOf;
  std::vector<std::string> groupOf;
  std::unordered_map<std::string, std::size_t> datasetIndex;
  std::unordered_map<std::string, std::size_t> figureIndex;
  // Each dataset's figures seen, so that none counts twice.
  std::unordered_set<std::uint64_t> seen;

  std::size_t dataset(const std::string& name, const std::string& table)
  {
    // emplace leaves a known name alone and returns its old index; a new name gets the next one,
    // which the push_backs below then fill.
    const auto found = this->datasetIndex.emplace(name, this->datasets.size());
    if (found.second)
    {
      this->datasets.push_back(name);
      this->tableOf.push_back(table);
      this->groupOf.emplace_back();
    }
    return found.first->second;
  }

  std::size_t figure(const std::vector<std::string>& fields)
  {
    // A NUL joins them: no field of a text table holds one.
    const auto found = this->figureIndex.emplace(fields[1] + '\0' + fields[2], this->input.figures.size());
    if (found.second)
    {
      // The fields of a row are dataset, subject, figure, value and unit, so the unit is the one
      // on the row that first names the figure.
      this->input.figures.push_back({ fields[1], fields[2], fields[4], {} });
    }
    return found.first->second;
  }
};

bool readText(const std::string& path, std::string& text)
{
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  text = contents.str();
  return file && !file.bad();
}

bool readTable(const std::string& table, Reading& reading, std::string& why)
{
  std::string text;
  if (!readText(table, text))
  {
    why = "Cannot summarise " + table + ": it cannot be read";
    return false;
  }
  std::size_t at = 0;
  std::vector<std::string> fields;
  const std::string header = measure::figuresTableHeader;
  // The line end is compared too, so a longer first line that merely begins with the header is
  // refused.
  if (text.compare(0, header.size() + 1, header + '\n') != 0)
  {
    why = "Cannot summarise " + table + ": its first line is not the header " + header;
    return false;
  }
  at = header.size() + 1;
  // Tells this table's datasets from earlier ones. With two known before, indices 0 and 1 are
  // refused below, while 2 and up are this table's own and may return on many rows.
  const std::size_t firstOwn = reading.datasets.size();
  for (std::size_t row = 2; at < text.size(); ++row)
  {
    if (!measure::readTableRecord(text, at, fields) || fields.size() != 5)
    {
      why = "Cannot summarise " + table + ": row " + std::to_string(row) + " is not a row of five fields";
      return false;
    }
    const auto known = reading.datasetIndex.find(fields[0]);
    if (known != reading.datasetIndex.end() && known->second < firstOwn)
    {
      why = "Cannot summarise " + table + ": dataset " + fields[0] + " is in an earlier table too";
      return false;
    }
    const std::size_t dataset = reading.dataset(fields[0], table);
    if (fields[1] == datasetSubject)
    {
      if (fields[2] == "group")
      {
        // A group row carries the group's name in the last field, where figures have their unit;
        // its value field is not read.
        reading.groupOf[dataset] = fields[4];
      }
      continue;
    }
    double value = 0;
    // Only the exact text NA may stand for a value that is not finite.
    if (!measure::readTableValue(fields[3], value) || (fields[3] != "NA" && !std::isfinite(value)))
    {
      why = "Cannot summarise " + table + ": row " + std::to_string(row) + " has the value '" + fields[3] +
        "', which is neither a number nor NA";
      return false;
    }
    const std::size_t figure = reading.figure(fields);
    // Packs both indices into one key, the dataset in the upper 32 bits: dataset 2 with figure 5
    // gives 8589934597. Distinct pairs stay distinct while the figure index fits in 32 bits.
    if (!reading.seen.insert(static_cast<std::uint64_t>(dataset) << 32 | figure).second)
    {
      why = "Cannot summarise " + table + ": row " + std::to_string(row) + " repeats " + fields[1] + " " +
        fields[2] + " of dataset " + fields[0];
      return false;
    }
    reading.values.push_back({ dataset, figure, value });
  }
  return true;
}
}

bool readSummaryTables(const std::vector<std::string>& tables, SummaryInput& input, std::string& why)
{
  // Drops what the caller's input held. After a refusal it may be left partly filled.
  input = SummaryInput();
  Reading reading{ input, {}, {}, {}, {}, {}, {}, {} };
  for (const std::string& table : tables)
  {
    if (!readTable(table, reading, why))
    {
      return false;
    }
  }
  // The groups in the order their datasets first appear.
  std::vector<std::size_t> groupIndex(reading.datasets.size());
  std::unordered_map<std::string, std::size_t> groups;
  for (std::size_t d = 0; d < reading.datasets.size(); ++d)
  {
    const std::string& group = reading.groupOf[d];
    if (group.empty())
    {
      input.ungrouped.emplace_back(reading.datasets[d], reading.tableOf[d]);
      // Its groupIndex stays 0, which is also the first group's index, so the last loop must test
      // groupOf before using it.
      continue;
    }
    const auto found = groups.emplace(group, input.groups.size());
    if (found.second)
    {
      input.groups.push_back(group);
      input.members.emplace_back();
    }
    groupIndex[d] = found.first->second;
    input.members[groupIndex[d]].push_back(reading.datasets[d]);
  }
  for (SummaryFigure& figure : input.figures)
  {
    // Needed before the values are placed, and possible only now that the number of groups is
    // known. Groups without this figure keep an empty list.
    figure.values.resize(input.groups.size());
  }
  for (const Value& value : reading.values)
  {
    if (!reading.groupOf[value.dataset].empty())
    {
      input.figures[value.figure].values[groupIndex[value.dataset]].push_back(value.value);
    }
  }
  return true;
}

std::string tooFewGroups(const SummaryInput& input)
{
  if (input.groups.empty())
  {
    return "no dataset has a group (the group of its dataset file)";
  }
  if (input.groups.size() == 1)
  {
    return "one group only, " + input.groups.front() + ", nothing to compare";
  }
  return {};
}
}
