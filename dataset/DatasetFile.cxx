/*
 * Finds out what a path holds and turns it into a Dataset or one error line. readDataset() settles
 * the folder and whether there is a dataset file to read; readFile() then loads the text, scans
 * its nesting, parses it and passes the result to datasetFrom(), which checks the top-level keys,
 * has each model table read and lastly compares the models with one another. Faults on the way are
 * thrown and become error text in readFile(), so the helpers return plain values.
 */
#include "DatasetFile.h"

#include "DatasetFileKeys.h"
#include "DatasetFileValues.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;
using datasetfile::fault;
using datasetfile::FileFault;

// toml11's message is several lines: its first says what is wrong.
std::string firstLine(const std::string& message)
{
  std::string line = message.substr(0, message.find('\n'));
  const std::string tag = "[error] ";
  // A line shorter than the tag simply compares unequal, so it is returned unchanged.
  if (line.compare(0, tag.size(), tag) == 0)
  {
    line.erase(0, tag.size());
  }
  return line;
}

double micrometresPerUnit(const toml::value& value)
{
  const std::string units = datasetfile::text(value, "units");
  for (const UnitSpelling& spelling : unitSpellings)
  {
    // The spelling must match exactly: "UM" or "micrometres" ends in the fault below, which
    // throws, so no value is needed after it.
    if (units == spelling.name)
    {
      return spelling.micrometresPerUnit;
    }
  }
  fault(value, "unknown units " + tomlQuoted(units) + ": " + unitNames);
}

// toml11 parses nested arrays and inline tables by recursion: nesting
// deep enough would overflow the stack. A dataset file nests two deep; the
// text is scanned before parsing, outside strings and comments, and deep
// nesting is refused. Throws the fault at the line where the limit is passed.
void checkNesting(const std::string& text)
{
  // The 65th bracket open at once is refused. An ordinary [[model]] header counts to 2 and back to
  // 0.
  constexpr int deepest = 64;
  int depth = 0;
  std::size_t line = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const char c = text[i];
    if (c == '#')
    {
      const std::size_t end = text.find('\n', i);
      // Stops just before the line break, so that the loop meets it next and counts the line.
      i = end == std::string::npos ? text.size() : end - 1;
    }
    else if (c == '"' || c == '\'')
    {
      // To the closing quote, or the line's end for an unclosed one-line
      // string; three quotes for a multi-line string. Escapes in basic
      // strings are stepped over.
      const bool multiLine = text.compare(i, 3, std::string(3, c)) == 0;
      // The string ends at the same run of quotes that opened it, so a single quote character
      // inside a multi-line string does not close it.
      const std::string quotes(multiLine ? 3 : 1, c);
      std::size_t j = i + quotes.size();
      while (j < text.size() && text.compare(j, quotes.size(), quotes) != 0 && (multiLine || text[j] != '\n'))
      {
        // Only double-quoted strings have escapes: in "a\"b" the backslash and the quote are
        // passed together, while in 'a\' the backslash is plain text and the next quote closes the
        // string.
        const std::size_t step = c == '"' && text[j] == '\\' && j + 1 < text.size() ? 2 : 1;
        // The outer loop never sees the characters stepped over here, so their line breaks must be
        // counted now or later faults would name too early a line.
        line += std::count(text.begin() + j, text.begin() + j + step, '\n');
        j += step;
      }
      // Leaves i on the last character dealt with, as the loop adds one. For an unclosed string
      // that is the one before the line break, which is then counted as usual.
      i = j < text.size() && text[j] == '\n' ? j - 1 : j + quotes.size() - 1;
    }
    else if (c == '\n')
    {
      ++line;
    }
    else if ((c == '[' || c == '{') && ++depth > deepest)
    {
      throw FileFault{ line, "nested more than " + std::to_string(deepest) + " deep" };
    }
    else if ((c == ']' || c == '}') && depth > 0)
    {
      // A stray closing bracket must not take the depth below 0: ten of them would otherwise let
      // 74 levels pass. The parser is left to report it.
      --depth;
    }
  }
}

const toml::value& required(const toml::value& table, const char* key, const std::string& why)
{
  const auto found = table.as_table().find(key);
  if (found == table.as_table().end())
  {
    // A key that is absent has no line, so 0 is thrown and readFile() leaves the number out.
    throw FileFault{ 0, why };
  }
  return found->second;
}

// At most one control and one deprived volume, and no two models of one
// name: the legend, the figures and the table tell them apart by name.
void checkUnique(const toml::array& tables, const std::vector<DatasetModel>& models)
{
  std::map<std::string, std::size_t> names;
  std::map<DatasetRole, std::size_t> volumes;
  for (std::size_t m = 0; m < models.size(); ++m)
  {
    // tables[m] is the table models[m] was read from, because datasetFrom() adds one model per
    // table in the same order.
    const std::size_t line = tables[m].location().line();
    // emplace() leaves an existing entry alone, so on a duplicate the map still holds the first
    // model's line for the message. Names are compared exactly: "C2" and "c2" are two names.
    const auto [name, newName] = names.emplace(models[m].name, line);
    if (!newName)
    {
      throw FileFault{ line, "two models named " + tomlQuoted(models[m].name) + " (the first on line " +
          std::to_string(name->second) + ")" };
    }
    if (models[m].role == DatasetRole::Control || models[m].role == DatasetRole::Deprived)
    {
      const auto [volume, newVolume] = volumes.emplace(models[m].role, line);
      if (!newVolume)
      {
        throw FileFault{ line,
          std::string("two models with role ") + roleSpelling(models[m].role).name + " (the first on line " +
            std::to_string(volume->second) + ")" };
      }
    }
  }
}

Dataset datasetFrom(const toml::value& file)
{
  // Comes before the required keys, so that a misspelt "unit" is reported as an unknown key on its
  // line and not as missing units.
  datasetfile::checkKeys(file, { "format", "units", "animal", "group", "model" }, "");
  const toml::value& format = required(file, "format", "no format key: the file starts with format = 1");
  // The type is tested first because as_integer() throws for other types. 1.0 and "1" are refused
  // like any other format.
  if (!format.is_integer() || format.as_integer() != 1)
  {
    fault(format, "format must be 1, the only format there is");
  }
  Dataset dataset;
  dataset.micrometresPerUnit =
    micrometresPerUnit(required(file, "units", std::string("no units key: ") + unitNames));
  const toml::table& top = file.as_table();
  if (top.count("animal"))
  {
    dataset.animal = datasetfile::text(top.at("animal"), "animal");
  }
  if (top.count("group"))
  {
    dataset.group = datasetfile::text(top.at("group"), "group");
  }
  const toml::value& models = required(file, "model", "no [[model]] table: a dataset has at least one model");
  // A single-bracket [model] parses as one table and is caught here; model = [] is an array and is
  // caught by the next test.
  if (!models.is_array())
  {
    fault(models, "model must be [[model]] tables");
  }
  if (models.as_array().empty())
  {
    fault(models, "no model: a dataset has at least one [[model]] table");
  }
  for (const toml::value& table : models.as_array())
  {
    dataset.models.push_back(datasetfile::readModel(table));
  }
  checkUnique(models.as_array(), dataset.models);
  return dataset;
}

// The dataset file's text parsed and checked; the error line names `path`.
DatasetRead readFile(const std::string& path, DatasetRead read)
{
  std::ifstream in(path, std::ios::binary);
  if (!in)
  {
    read.error = path + ": cannot be read: " + std::strerror(errno);
    return read;
  }
  try
  {
    // The whole text is held because it is gone through twice, by checkNesting() and by the
    // parser. The extra parentheses keep this from being taken for a function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
    {
      throw FileFault{ 0, "cannot be read" };
    }
    // Must stay ahead of the parse: a stack overflow is not an exception, so the handlers below
    // could not turn it into an error line.
    checkNesting(text);
    std::istringstream bytes(text);
    const toml::value file = toml::parse(bytes, path);
    // If datasetFrom() throws, the assignment does not happen and read.dataset stays empty beside
    // the error.
    read.dataset = datasetFrom(file);
    read.dataset->datasetFile = path;
  }
  catch (const toml::syntax_error& error)
  {
    // This type derives from std::exception, so its handler must come before that one, or the line
    // number would be lost.
    read.error = path + ":" + std::to_string(error.location().line()) + ": not TOML: " + firstLine(error.what());
  }
  catch (const FileFault& problem)
  {
    read.error = path + (problem.line ? ":" + std::to_string(problem.line) : std::string()) + ": " + problem.what;
  }
  catch (const std::exception& error)
  {
    read.error = path + ": " + firstLine(error.what());
  }
  catch (...)
  {
    read.error = path + ": cannot be read";
  }
  return read;
}
}

DatasetRead readDataset(const std::string& folderOrFile)
{
  DatasetRead read;
  const std::string given = folderOrFile.empty() ? "." : folderOrFile;
  std::error_code error;
  // The overload with an error code returns false on a failure instead of throwing.
  if (fs::is_directory(given, error))
  {
    read.folder = given;
    // Normalising tidies the path shown in messages: "." gives "pexora.toml", not "./pexora.toml".
    const fs::path file = (fs::path(given) / datasetFileName).lexically_normal();
    if (!fs::exists(file, error))
    {
      read.dataset = builtInDataset();
      return read;
    }
    return readFile(file.string(), read);
  }
  const fs::path file(given);
  // A bare "pexora.toml" has no parent path and gives ".", while "a/b/pexora.toml" gives "a/b".
  // The folder is set before the checks, so it is there beside an error too.
  read.folder = file.has_parent_path() ? file.parent_path().string() : ".";
  if (!fs::exists(file, error))
  {
    read.error = given + ": no such folder or file";
    return read;
  }
  // The comparison is case-sensitive, so a name ending in ".TOML" is refused.
  if (file.extension() != ".toml")
  {
    read.error = given + ": not a dataset file: give a folder, or its " + datasetFileName;
    return read;
  }
  return readFile(given, read);
}
}
