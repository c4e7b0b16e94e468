// The dataset file's writer: a whole starting file, its keys explained in
// comments for whoever edits it next.
#include "DatasetFile.h"

#include "BarrelName.h"
#include "DatasetColour.h"
#include "DatasetFileKeys.h"

#include <cstdio>
#include <sstream>

namespace pexora
{
namespace
{
// Written out as it stands, so it must be valid TOML itself. Its last line explains the units, and
// datasetFileText() puts the units key straight after it.
constexpr const char* header = R"(# pexora.toml: the dataset file of one animal for Pexora (PexoraCore,
# PexoraMeasure, PexoraExport). It names the model files in this folder,
# what each one is and in which units they are written. Every key is
# described in docs/data.md.
#
# Files are given relative to this file's folder and must lie inside it
# (no absolute paths, no way out through ".."), so that the folder can be
# moved and shared whole.

format = 1
# The unit of the files' coordinates: "um", "mm", "m" or "nm".
)";

constexpr const char* modelsComment = R"(
# One [[model]] table per model, in the order they are read, drawn and
# measured. Each has a name, a file and a role:
#   "barrel"    measured and mapped; its row and arc are read from its name
#               ("C2", "Barrel_C2", "SSp-bfd-C2", "alpha", "BE", ...) unless
#               given as row = "C" and arc = 2
#   "control"   the volume the display modes and figures compare against
#   "deprived"  the volume compared with the control (at most one of each)
#   "context"   drawn and named, neither measured nor mapped
# Optional: colour ("#rrggbb" or [r, g, b], each from 0 to 1), opacity (0 to
# 1) and offset ([x, y, z] in micrometres, added after the units are
# converted). Without colour and opacity a model takes its role's:
)";

// Exact comparison of doubles is enough for a dataset read from a file, whose factor was copied
// from this same table.
const char* unitName(double micrometresPerUnit)
{
  for (const UnitSpelling& spelling : unitSpellings)
  {
    if (micrometresPerUnit == spelling.micrometresPerUnit)
    {
      return spelling.name;
    }
  }
  return unitSpellings[0].name;
}

bool sameColour(const Colour& a, const Colour& b)
{
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

void writeTextKey(std::ostream& out, const char* key, const std::string& value)
{
  // An empty value gives a commented-out line such as # animal = "", which shows the key to an
  // editor and reads back as empty.
  out << (value.empty() ? "# " : "") << key << " = " << tomlQuoted(value) << '\n';
}

void writeModel(std::ostream& out, const DatasetModel& model)
{
  const RoleSpelling& role = roleSpelling(model.role);
  out << "\n[[model]]\n";
  out << "name = " << tomlQuoted(model.name) << '\n';
  out << "file = " << tomlQuoted(model.file) << '\n';
  out << "role = " << tomlQuoted(role.name) << '\n';
  // The reader fills in a missing colour or opacity from the same role table, so a value equal to
  // the default can be left out. Equality is exact: the slightest difference is written.
  if (!sameColour(model.colour, role.colour))
  {
    out << "colour = " << colourText(model.colour) << '\n';
  }
  if (model.opacity != role.opacity)
  {
    out << "opacity = " << floatText(model.opacity) << '\n';
  }
  if (model.offset != std::array<double, 3>{})
  {
    out << "offset = [" << floatText(model.offset[0]) << ", " << floatText(model.offset[1]) << ", "
        << floatText(model.offset[2]) << "]\n";
  }
  // The place only where the name does not give it.
  const std::optional<BarrelPlace> named = barrelPlace(model.name);
  // A name that gives no place counts as row 0 and arc 0, so whatever place the model has then
  // differs and is written.
  const BarrelPlace place = named ? *named : BarrelPlace{};
  // A barrel "C2" at row C, arc 2 needs no keys; one named "x" at row B, arc 3 gets both. A
  // straddler has 0 and 0 on both sides and no key of its own, so it is read back through its
  // name.
  if (model.role == DatasetRole::Barrel && (place.row != model.row || place.arc != model.arc))
  {
    // The reader refuses a row outside A to E and an arc of 0, so a part that is not known must be
    // left out rather than written as 0.
    if (model.row != 0)
    {
      out << "row = " << tomlQuoted(std::string(1, model.row)) << '\n';
    }
    if (model.arc != 0)
    {
      out << "arc = " << model.arc << '\n';
    }
  }
}
}

std::string datasetFileText(const Dataset& dataset)
{
  std::ostringstream out;
  out << header;
  out << "units = " << tomlQuoted(unitName(dataset.micrometresPerUnit)) << '\n';
  out << "# Shown in the window's title and the legend, and written by PexoraMeasure.\n";
  // These keys must come before the first [[model]] header: in TOML, a key after a header belongs
  // to that table.
  writeTextKey(out, "animal", dataset.animal);
  writeTextKey(out, "group", dataset.group);
  out << modelsComment;
  for (const RoleSpelling& role : roleSpellings)
  {
    // Pads the names to a column of 10: "barrel" gets 4 spaces and "deprived" 2. The subtraction
    // is unsigned, so a role name longer than 10 would wrap round to a huge count and make the
    // string constructor throw.
    out << "#   " << role.name << std::string(10 - std::string(role.name).size(), ' ')
        << "colour = " << colourText(role.colour) << ", opacity = " << floatText(role.opacity) << '\n';
  }
  for (const DatasetModel& model : dataset.models)
  {
    writeModel(out, model);
  }
  return out.str();
}

std::string tomlQuoted(std::string_view text)
{
  std::string out = "\"";
  for (const char c : text)
  {
    if (c == '"' || c == '\\')
    {
      out += '\\';
      // Without the cast, bytes of UTF-8 text would be negative where char is signed and would be
      // escaped one by one; with it, a name such as "α" passes through unchanged.
      out += c;
    }
    else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
    {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += escaped;
    }
    else
    {
      out += c;
    }
  }
  return out + "\"";
}
}
