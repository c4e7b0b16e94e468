/*
 * Turns a dataset's figures into CSV rows and reads such rows back. Both directions go through
 * rowsOf, which pairs each row's subject, figure and unit with a pointer to where its value lives:
 * writing prints through the pointers, reading stores through them, so a figure added there is
 * both written and read. Reading first collects the records, because the barrels must exist before
 * rowsOf can point into them, and then looks each value up by subject and figure. The pointers
 * hold only while the barrels and columns vectors are not resized.
 */
#include "FiguresTable.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <vector>

namespace pexora::measure
{
namespace
{
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();
// These four subjects are reserved: readFiguresTable takes a row with any other subject as a
// barrel's.
const char* const controlSubject = "control";
const char* const deprivedSubject = "deprived";
const char* const comparisonSubject = "deprived vs control";
const char* const outsideSubject = "outside columns";

// One row of the table and where its value lives in DatasetFigures: a double,
// or the open edges of a model (NA without geometry).
struct Row
{
  std::string subject;
  const char* figure;
  const char* unit;
  // Points into the DatasetFigures given to rowsOf, which must outlive the row; null for an
  // open_edges row.
  double* value;
  // Set only for open_edges, where the count is an integer and hasGeometry decides between the
  // number and NA. Each row sets either this or `value`.
  ModelFigures* openEdgesOf;
};

// The model comes by reference because the rows keep the addresses of its members.
void addModelRows(std::vector<Row>& rows, const std::string& subject, ModelFigures& model)
{
  const Row modelRows[] = {
    { subject, "volume", "um3", &model.volume, nullptr },
    { subject, "area", "um2", &model.area, nullptr },
    { subject, "centroid_x", "um", &model.centroid[0], nullptr },
    { subject, "centroid_y", "um", &model.centroid[1], nullptr },
    { subject, "centroid_z", "um", &model.centroid[2], nullptr },
    { subject, "open_edges", "count", nullptr, &model },
    { subject, "bounds_xmin", "um", &model.bounds[0], nullptr },
    { subject, "bounds_xmax", "um", &model.bounds[1], nullptr },
    { subject, "bounds_ymin", "um", &model.bounds[2], nullptr },
    { subject, "bounds_ymax", "um", &model.bounds[3], nullptr },
    { subject, "bounds_zmin", "um", &model.bounds[4], nullptr },
    { subject, "bounds_zmax", "um", &model.bounds[5], nullptr },
  };
  rows.insert(rows.end(), std::begin(modelRows), std::end(modelRows));
}

// Every row of the figures, in the table's order.
std::vector<Row> rowsOf(DatasetFigures& figures)
{
  std::vector<Row> rows;
  addModelRows(rows, controlSubject, figures.control);
  addModelRows(rows, deprivedSubject, figures.deprived);
  Comparison& c = figures.comparison;
  const Row comparisonRows[] = {
    { comparisonSubject, "volume_ratio", "1", &c.volumeRatio, nullptr },
    { comparisonSubject, "centroid_shift_x", "um", &c.centroidShift[0], nullptr },
    { comparisonSubject, "centroid_shift_y", "um", &c.centroidShift[1], nullptr },
    { comparisonSubject, "centroid_shift_z", "um", &c.centroidShift[2], nullptr },
    { comparisonSubject, "centroid_shift", "um", &c.centroidShiftLength, nullptr },
    { comparisonSubject, "dice", "1", &c.dice, nullptr },
    { comparisonSubject, "control_outside_deprived", "um3", &c.controlOutsideDeprived, nullptr },
    { comparisonSubject, "deprived_outside_control", "um3", &c.deprivedOutsideControl, nullptr },
    { comparisonSubject, "hausdorff", "um", &c.hausdorff, nullptr },
    { comparisonSubject, "distance_p95", "um", &c.distanceP95, nullptr },
    { comparisonSubject, "distance_mean", "um", &c.distanceMean, nullptr },
  };
  rows.insert(rows.end(), std::begin(comparisonRows), std::end(comparisonRows));
  // Needs a column for each barrel at the same index, since columns[b] is not checked.
  for (std::size_t b = 0; b < figures.barrels.size(); ++b)
  {
    ModelFigures& barrel = figures.barrels[b];
    addModelRows(rows, barrel.name, barrel);
    ColumnFigures& column = figures.columns[b];
    const Row columnRows[] = {
      { barrel.name, "control_share", "%", &column.controlShare, nullptr },
      { barrel.name, "deprived_share", "%", &column.deprivedShare, nullptr },
      { barrel.name, "inside_control", "%", &column.insideControl, nullptr },
      { barrel.name, "inside_deprived", "%", &column.insideDeprived, nullptr },
    };
    rows.insert(rows.end(), std::begin(columnRows), std::end(columnRows));
  }
  // These reuse the figure names of the barrels' share rows, so only subject and figure together
  // identify a row.
  rows.push_back({ outsideSubject, "control_share", "%", &figures.controlOutsideColumns, nullptr });
  rows.push_back({ outsideSubject, "deprived_share", "%", &figures.deprivedOutsideColumns, nullptr });
  return rows;
}

// A quote inside the text is doubled and the whole is wrapped in quotes: a,"b" becomes "a,""b""".
// Text without special characters comes back unchanged.
std::string csvField(const std::string& text)
{
  if (text.find_first_of(",\"\r\n") == std::string::npos)
  {
    return text;
  }
  std::string quoted = "\"";
  for (char c : text)
  {
    quoted += c;
    if (c == '"')
    {
      quoted += '"';
    }
  }
  return quoted + "\"";
}

// The fields of one record starting at `at`; moves `at` past its line end.
bool readRecord(const std::string& text, std::size_t& at, std::vector<std::string>& fields)
{
  // Starting from one empty field drops the previous record and makes a blank line give a single
  // empty field, which readFiguresTable recognises and skips.
  fields.assign(1, "");
  bool quoted = false;
  while (at < text.size())
  {
    const char c = text[at++];
    if (quoted)
    {
      // `at` is already past c, so text[at] is the next character. Two quotes in a row stand for
      // one quote in the field; this test has to come before the one for a closing quote.
      if (c == '"' && at < text.size() && text[at] == '"')
      {
        fields.back() += '"';
        ++at;
      }
      else if (c == '"')
      {
        quoted = false;
      }
      else
      {
        fields.back() += c;
      }
    }
    else if (c == '"')
    {
      quoted = true;
    }
    else if (c == ',')
    {
      fields.emplace_back();
    }
    else if (c == '\n')
    {
      // Only a line break outside quotes ends the record; inside quotes it is kept as text. A
      // carriage return outside quotes is dropped, so CRLF line ends read like LF.
      break;
    }
    else if (c != '\r')
    {
      fields.back() += c;
    }
  }
  // Still inside quotes here means that the text ended before the closing quote.
  return !quoted;
}

bool parseValue(const std::string& text, double& value)
{
  if (text == "NA")
  {
    value = notDefined;
    return true;
  }
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12um" stops at the u and is refused, and so is an empty
  // field. from_chars ignores the locale, so the decimal sign is a point everywhere.
  return parsed.ec == std::errc() && parsed.ptr == end;
}

// Rebuilds what the table has no row for, from the values just read. The order of the cases
// matters: without geometry the other figures mean nothing, and open edges explain a missing
// volume before orientation is considered. A closed surface whose volume is still NA leaves only
// the last reason.
void deriveModel(ModelFigures& model)
{
  model.hasGeometry = std::isfinite(model.area);
  if (!model.hasGeometry)
  {
    model.undefinedWhy = "no geometry";
  }
  else if (model.openEdges > 0)
  {
    model.undefinedWhy = "not closed (" + std::to_string(model.openEdges) + " open edges)";
  }
  else if (!std::isfinite(model.volume))
  {
    model.undefinedWhy = "surface cannot be oriented consistently";
  }
  else
  {
    model.undefinedWhy.clear();
  }
}
}

// Without a precision, to_chars picks the shortest digits that read back to the same double, so
// 0.1 is written as 0.1. Such a number takes at most 24 characters, so the buffer always suffices
// and the result needs no error check.
std::string tableValue(double value)
{
  if (!std::isfinite(value))
  {
    return "NA";
  }
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

std::string tableField(const std::string& text)
{
  return csvField(text);
}

bool readTableRecord(const std::string& text, std::size_t& at, std::vector<std::string>& fields)
{
  return readRecord(text, at, fields);
}

bool readTableValue(const std::string& text, double& value)
{
  return parseValue(text, value);
}

// The text goes in the fifth field, where other rows have their unit, so these rows keep five
// fields too. The figure is written unquoted and must hold no comma, quote or line break.
void writeLabelRows(std::ostream& out, const std::string& dataset, const std::vector<TableLabel>& labels)
{
  for (const TableLabel& label : labels)
  {
    if (!label.text.empty())
    {
      out << csvField(dataset) << ",dataset," << label.figure << ",NA," << csvField(label.text) << '\n';
    }
  }
}

void writeFiguresRows(std::ostream& out, const std::string& dataset, const DatasetFigures& figures)
{
  // The rows point into the figures for reading too; writing only reads them.
  DatasetFigures& source = const_cast<DatasetFigures&>(figures);
  const std::string datasetField = csvField(dataset);
  for (const Row& row : rowsOf(source))
  {
    std::string value;
    if (row.openEdgesOf)
    {
      value = row.openEdgesOf->hasGeometry ? std::to_string(row.openEdgesOf->openEdges) : "NA";
    }
    else
    {
      value = tableValue(*row.value);
    }
    out << datasetField << ',' << csvField(row.subject) << ',' << row.figure << ',' << value << ',' << row.unit
        << '\n';
  }
}

std::string figuresTable(const std::string& dataset, const DatasetFigures& figures)
{
  std::ostringstream out;
  out << figuresTableHeader << '\n';
  writeFiguresRows(out, dataset, figures);
  return out.str();
}

bool readFiguresTable(const std::string& text, DatasetFigures& figures, std::string* dataset, std::string* why)
{
  // Sets the reason if the caller asked for one and returns false, so that every failure is a
  // single return.
  auto fail = [&](const std::string& reason) {
    if (why)
    {
      *why = reason;
    }
    return false;
  };
  struct Record
  {
    std::string subject, figure, value;
  };
  std::vector<Record> records;
  std::string datasetName;
  bool first = true;
  std::vector<std::string> fields;
  for (std::size_t at = 0; at < text.size();)
  {
    // Counts data records only, not the header or blank lines, so the row in the message can
    // differ from the line in the file.
    const std::size_t line = records.size() + 1;
    if (!readRecord(text, at, fields))
    {
      return fail("unbalanced quotes near row " + std::to_string(line));
    }
    if (fields.size() == 1 && fields[0].empty())
    {
      continue;
    }
    if (fields.size() != 5)
    {
      return fail("a row with " + std::to_string(fields.size()) + " fields, not 5");
    }
    // The header is recognised by its first two fields and only before the first record; a later
    // copy is handled as data.
    if (first && fields[0] == "dataset" && fields[1] == "subject")
    {
      first = false;
      continue;
    }
    // The first record settles the dataset's name, and each later one has to repeat it.
    if (records.empty())
    {
      datasetName = fields[0];
    }
    else if (fields[0] != datasetName)
    {
      return fail("more than one dataset");
    }
    first = false;
    records.push_back({ fields[1], fields[2], fields[3] });
  }

  // Barrels are the subjects other than the fixed ones, in their order.
  DatasetFigures read;
  for (const Record& record : records)
  {
    const std::string& s = record.subject;
    if (s == controlSubject || s == deprivedSubject || s == comparisonSubject || s == outsideSubject)
    {
      continue;
    }
    // A barrel's rows normally follow one another, so comparing with the last barrel settles most
    // of them. The full search is for a subject that comes back after another one, which must not
    // create a second barrel.
    if (read.barrels.empty() || read.barrels.back().name != s)
    {
      bool known = false;
      for (const ModelFigures& barrel : read.barrels)
      {
        known |= barrel.name == s;
      }
      if (!known)
      {
        read.barrels.emplace_back().name = s;
        // Barrel and column are added together, which keeps the two vectors at equal length and
        // order, as rowsOf needs.
        read.columns.emplace_back().name = s;
      }
    }
  }
  read.control.name = controlSubject;
  read.deprived.name = deprivedSubject;

  // The map points into `rows`, and the rows point into `read`. From here until the values are
  // stored, neither may be resized or moved, so the barrels had to be complete first.
  std::map<std::pair<std::string, std::string>, const Row*> where;
  const std::vector<Row> rows = rowsOf(read);
  for (const Row& row : rows)
  {
    where[{ row.subject, row.figure }] = &row;
  }
  // Records may come in any order. If a figure occurs twice, the later value replaces the earlier
  // one.
  for (const Record& record : records)
  {
    const auto found = where.find({ record.subject, record.figure });
    if (found == where.end())
    {
      return fail("unknown figure '" + record.figure + "' of '" + record.subject + "'");
    }
    double value = 0;
    if (!parseValue(record.value, value))
    {
      return fail("'" + record.value + "' is not a number");
    }
    const Row& row = *found->second;
    if (row.openEdgesOf)
    {
      // NA is written for a model without geometry. The count becomes 0 then, and deriveModel
      // tells the two cases apart by the area.
      row.openEdgesOf->openEdges = std::isfinite(value) ? static_cast<std::int64_t>(value) : 0;
    }
    else
    {
      *row.value = value;
    }
  }
  deriveModel(read.control);
  deriveModel(read.deprived);
  for (ModelFigures& barrel : read.barrels)
  {
    deriveModel(barrel);
  }
  // The table has no sampling rows, so the caller's sampling is carried over. `figures` is
  // assigned only here, after every check, so a failed read leaves it as it was.
  read.sampling = figures.sampling;
  figures = std::move(read);
  if (dataset)
  {
    *dataset = datasetName;
  }
  return true;
}
}
