/*
 * Joins several tables into one under a single header, copying each row's text unchanged.
 * mergeTables has readRecord split every table into records, checks each one, and builds the
 * result in memory, so a refused table leaves the output untouched.
 */
#include "TableMerge.h"

#include "FiguresTable.h"

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

namespace pexora
{
namespace
{
// One CSV record from `at` (quotes may hold commas and line breaks): its
// text without the line end, its first field unquoted, and how many fields
// it has. Moves `at` past the record's line end.
struct Record
{
  std::string text;
  std::string first;
  std::size_t fields = 1;
  bool balanced = true;
};

Record readRecord(const std::string& text, std::size_t& at)
{
  Record record;
  const std::size_t start = at;
  bool quoted = false;
  while (at < text.size())
  {
    const char c = text[at++];
    if (quoted)
    {
      if (c != '"')
      {
        record.first += record.fields == 1 ? std::string(1, c) : std::string();
      }
      else if (at < text.size() && text[at] == '"')
      {
        // A doubled quote inside quotes is one quote character: "a""b" is read as a"b.
        record.first += record.fields == 1 ? "\"" : "";
        ++at;
      }
      else
      {
        quoted = false;
      }
    }
    else if (c == '"')
    {
      quoted = true;
    }
    else if (c == ',')
    {
      ++record.fields;
    }
    else if (c == '\n')
    {
      // at is already past the line end, hence the 1: for "x,1" from 0, at is 4 and the text is 3
      // long.
      record.text = text.substr(start, at - 1 - start);
      return record;
    }
    else if (record.fields == 1)
    {
      record.first += c;
    }
  }
  // The text ended without a line end. That is accepted for a last row, unless a quote is still
  // open.
  record.balanced = !quoted;
  record.text = text.substr(start);
  return record;
}
}

bool mergeTables(const std::vector<std::string>& tables, std::ostream& out, std::string& why)
{
  std::ostringstream merged;
  merged << measure::figuresTableHeader << '\n';
  std::set<std::string> earlier;
  for (const std::string& table : tables)
  {
    std::ifstream file(table, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file || file.bad())
    {
      why = "Cannot merge " + table + ": it cannot be read";
      return false;
    }
    const std::string text = contents.str();
    std::size_t at = 0;
    const Record header = readRecord(text, at);
    // The second test refuses a header without a line end. An empty file fails the first, so at -
    // 1 is not reached with at 0.
    if (header.text != measure::figuresTableHeader || text[at - 1] != '\n')
    {
      why = "Cannot merge " + table + ": its first line is not the header " + measure::figuresTableHeader;
      return false;
    }
    // Kept apart from earlier until the table is done, since a dataset may fill many rows of its
    // own table.
    std::set<std::string> own;
    for (std::size_t row = 2; at < text.size(); ++row)
    {
      const Record record = readRecord(text, at);
      if (!record.balanced || record.fields != 5)
      {
        why = "Cannot merge " + table + ": row " + std::to_string(row) + " is not a row of five fields";
        return false;
      }
      if (earlier.count(record.first))
      {
        why = "Cannot merge " + table + ": dataset " + record.first + " is in an earlier table too";
        return false;
      }
      own.insert(record.first);
      merged << record.text << '\n';
    }
    earlier.insert(own.begin(), own.end());
  }
  out << merged.str();
  return true;
}
}
