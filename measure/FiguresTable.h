#ifndef PEXORA_MEASURE_FIGURES_TABLE_H
#define PEXORA_MEASURE_FIGURES_TABLE_H

// The figures as a tidy CSV table, one figure per row:
//   dataset,subject,figure,value,unit
// Subjects: "control", "deprived", "deprived vs control", each barrel by its
// name, "outside columns". A value is a plain decimal or exponent number,
// written with as few digits as read back to the same double, or NA where
// the figure is not defined. Fields are quoted only when they hold a comma,
// a quote or a line break (a dataset named so).

#include "Figures.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace pexora::measure
{
constexpr const char* figuresTableHeader = "dataset,subject,figure,value,unit";

// A dataset's labels (its animal, its group) as rows of subject "dataset":
// value NA, so that the value column stays numbers, and the text in the unit
// column. A label without text has no row.
struct TableLabel
{
  const char* figure;
  std::string text;
};
void writeLabelRows(std::ostream& out, const std::string& dataset, const std::vector<TableLabel>& labels);

// One dataset's rows, without the header.
void writeFiguresRows(std::ostream& out, const std::string& dataset, const DatasetFigures& figures);
// The header and one dataset's rows.
std::string figuresTable(const std::string& dataset, const DatasetFigures& figures);

// Reads one dataset's rows (the header line may come first) back into
// figures: every value as written; what the table does not hold is derived
// (hasGeometry from the area, undefinedWhy from the open edges) or left as
// it was (sampling). False, with the reason, when the text is not such a
// table or holds more than one dataset.
bool readFiguresTable(const std::string& text, DatasetFigures& figures, std::string* dataset = nullptr,
  std::string* why = nullptr);

// A value as the table writes it: NA for NaN or infinity.
std::string tableValue(double value);

// The table's pieces, for the programs that read tables: a field quoted by
// CSV's rules when it must be; one record's fields from `at`, moving `at`
// past its line end (false when a quote is left open); a value as written
// (NA gives NaN), false when it is neither a number nor NA.
std::string tableField(const std::string& text);
bool readTableRecord(const std::string& text, std::size_t& at, std::vector<std::string>& fields);
bool readTableValue(const std::string& text, double& value);
}

#endif
