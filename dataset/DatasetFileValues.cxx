/*
 * Checks and converts the values of a parsed dataset file and builds one DatasetModel from a model
 * table. The converters take the parsed value, not bare text, so that fault() can take the line
 * from it. A fault leaves by exception, so readModel() gives a complete model or none. Role
 * defaults come from the table the writer compares against, which is what lets the writer leave
 * them out.
 */
#include "DatasetFileValues.h"

#include "BarrelName.h"
#include "DatasetColour.h"
#include "DatasetFileKeys.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>

namespace pexora
{
const RoleSpelling& roleSpelling(DatasetRole role)
{
  for (const RoleSpelling& spelling : roleSpellings)
  {
    if (spelling.role == role)
    {
      return spelling;
    }
  }
  // Not reached while each DatasetRole has its row in roleSpellings. A new role needs a row there,
  // or it would be written as a barrel.
  return roleSpellings[0];
}
}

namespace pexora::datasetfile
{
namespace
{
namespace fs = std::filesystem;

// Relative to the dataset's folder and inside it, so that the folder can
// be moved and shared whole.
std::string modelFile(const toml::value& value)
{
  const std::string written = text(value, "file");
  const fs::path path(written);
  if (written.empty())
  {
    fault(value, "file is empty");
  }
  // Wider than a test for an absolute path: on Windows it also catches "C:x.obj", which has a
  // drive but no root folder.
  if (path.has_root_path())
  {
    fault(value, "file " + tomlQuoted(written) + " is absolute: give it relative to the dataset file's folder");
  }
  const fs::path normal = path.lexically_normal();
  // After normalising, a relative path can hold ".." only at its start, so the first part decides:
  // "meshes/../C2.obj" becomes "C2.obj" and passes, "meshes/../../C2.obj" becomes "../C2.obj" and
  // is refused.
  if (normal.begin() != normal.end() && *normal.begin() == "..")
  {
    fault(value, "file " + tomlQuoted(written) + " leaves the dataset file's folder: the folder must hold its files");
  }
  // "meshes/" has no file name after the slash. "meshes/.." normalises to ".", which counts as a
  // file name and so needs the second test.
  if (!normal.has_filename() || normal == ".")
  {
    fault(value, "file " + tomlQuoted(written) + " names a folder, not a file");
  }
  // Forward slashes on every platform, so the stored name does not depend on where the file was
  // read.
  return normal.generic_string();
}

DatasetRole role(const toml::value& value)
{
  const std::string name = text(value, "role");
  for (const RoleSpelling& spelling : roleSpellings)
  {
    if (name == spelling.name)
    {
      return spelling.role;
    }
  }
  fault(value, "unknown role " + tomlQuoted(name) + ": barrel, control, deprived or context");
}

float fraction(const toml::value& value, const char* key)
{
  const double x = number(value, key);
  // Written so that NaN, which TOML allows as a float, fails too.
  if (!(x >= 0 && x <= 1))
  {
    fault(value, std::string(key) + " must be from 0 to 1");
  }
  return static_cast<float>(x);
}

Colour colour(const toml::value& value)
{
  constexpr const char* form = "colour must be \"#rrggbb\" or [r, g, b], each from 0 to 1";
  if (value.is_string())
  {
    const std::optional<Colour> hex = colourFromHex(value.as_string().str);
    if (!hex)
    {
      fault(value, form);
    }
    return *hex;
  }
  if (!value.is_array() || value.as_array().size() != 3)
  {
    fault(value, form);
  }
  const toml::array& parts = value.as_array();
  // Braces evaluate from left to right, so the first part out of range is the one reported, at its
  // own position.
  return { fraction(parts[0], "colour"), fraction(parts[1], "colour"), fraction(parts[2], "colour") };
}

std::array<double, 3> offset(const toml::value& value)
{
  if (!value.is_array() || value.as_array().size() != 3)
  {
    fault(value, "offset must be [x, y, z] in micrometres");
  }
  std::array<double, 3> xyz{};
  for (std::size_t i = 0; i < xyz.size(); ++i)
  {
    xyz[i] = number(value.as_array()[i], "offset");
    // TOML has inf and nan as numbers; added to every point, either would spoil all of the model's
    // coordinates.
    if (!std::isfinite(xyz[i]))
    {
      fault(value, "offset must be [x, y, z] in micrometres");
    }
  }
  return xyz;
}

char row(const toml::value& value)
{
  const std::string letter = text(value, "row");
  // Text of any length but 1 becomes 0 and fails the range test below, while "c" becomes 'C'. The
  // cast matters because toupper() is undefined for negative values.
  const char upper = letter.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0]))) : 0;
  if (upper < 'A' || upper > 'E')
  {
    fault(value, "row must be one of \"A\" to \"E\"");
  }
  return upper;
}

int arc(const toml::value& value)
{
  // The range is tested on the parser's wide integer, before the cast to int could cut it short.
  if (!value.is_integer() || value.as_integer() < 1 || value.as_integer() > 9)
  {
    fault(value, "arc must be a whole number from 1 to 9");
  }
  return static_cast<int>(value.as_integer());
}

// The pointer leads into the table and is valid only as long as the table is; null means the key
// is absent.
const toml::value* find(const toml::value& table, const char* key)
{
  const toml::table& entries = table.as_table();
  const auto found = entries.find(key);
  return found == entries.end() ? nullptr : &found->second;
}

const toml::value& required(const toml::value& table, const char* key)
{
  const toml::value* value = find(table, key);
  if (!value)
  {
    // There is no value to point at, so the fault takes the model table's own line.
    fault(table, std::string("a model without ") + key);
  }
  return *value;
}
}

void fault(const toml::value& at, const std::string& what)
{
  throw FileFault{ at.location().line(), what };
}

// The parsed table does not keep the file's order, so all keys are looked at and the unknown one
// on the earliest line is reported. Stopping at the first one met could name a later line.
void checkKeys(const toml::value& table, std::initializer_list<const char*> known, const std::string& where)
{
  const toml::value* first = nullptr;
  std::string firstKey;
  for (const auto& [key, value] : table.as_table())
  {
    bool isKnown = false;
    for (const char* name : known)
    {
      isKnown = isKnown || key == name;
    }
    if (!isKnown && (!first || value.location().line() < first->location().line()))
    {
      first = &value;
      firstKey = key;
    }
  }
  if (first)
  {
    std::string list;
    for (const char* name : known)
    {
      list += (list.empty() ? "" : ", ") + std::string(name);
    }
    fault(*first, "unknown key " + tomlQuoted(firstKey) + where + " (known: " + list + ")");
  }
}

std::string text(const toml::value& value, const char* key)
{
  if (!value.is_string())
  {
    fault(value, std::string(key) + " must be text in quotes");
  }
  return value.as_string().str;
}

double number(const toml::value& value, const char* key)
{
  // TOML tells 1 from 1.0; taking both lets a file say opacity = 1 or offset = [0, 0, 120].
  if (value.is_integer())
  {
    return static_cast<double>(value.as_integer());
  }
  if (!value.is_floating())
  {
    fault(value, std::string(key) + " must be a number");
  }
  return value.as_floating();
}

DatasetModel readModel(const toml::value& table)
{
  if (!table.is_table())
  {
    fault(table, "model must be [[model]] tables");
  }
  checkKeys(table, { "name", "file", "role", "colour", "opacity", "offset", "row", "arc" }, " in a model");
  DatasetModel model;
  model.name = text(required(table, "name"), "name");
  if (model.name.empty())
  {
    fault(required(table, "name"), "name is empty");
  }
  model.file = modelFile(required(table, "file"));
  model.role = role(required(table, "role"));
  // The role must be known by now, as it decides the colour and opacity that hold unless the table
  // has its own.
  const RoleSpelling& defaults = roleSpelling(model.role);
  model.colour = defaults.colour;
  model.opacity = defaults.opacity;
  if (const toml::value* value = find(table, "colour"))
  {
    model.colour = colour(*value);
  }
  if (const toml::value* value = find(table, "opacity"))
  {
    model.opacity = fraction(*value, "opacity");
  }
  if (const toml::value* value = find(table, "offset"))
  {
    model.offset = offset(*value);
  }
  // Only barrels take a place from their name: a context model named "C2" keeps row 0 and arc 0.
  if (model.role == DatasetRole::Barrel)
  {
    if (const std::optional<BarrelPlace> place = barrelPlace(model.name))
    {
      model.row = place->row;
      model.arc = place->arc;
      model.straddler = place->straddler;
    }
  }
  const toml::value* rowValue = find(table, "row");
  const toml::value* arcValue = find(table, "arc");
  // Refused rather than ignored, at the row if both keys are there.
  if ((rowValue || arcValue) && model.role != DatasetRole::Barrel)
  {
    fault(rowValue ? *rowValue : *arcValue, "row and arc are for barrels only");
  }
  if (rowValue || arcValue)
  {
    // A place given outright is in a row, not in front of one.
    model.straddler = 0;
    // Each key replaces only its own part of the place read from the name: "C2" with arc = 3 ends
    // up at C3. If the name gives no place, the part not given stays 0.
    model.row = rowValue ? row(*rowValue) : model.row;
    model.arc = arcValue ? arc(*arcValue) : model.arc;
  }
  return model;
}
}
