#ifndef PEXORA_DATASET_FILE_KEYS_H
#define PEXORA_DATASET_FILE_KEYS_H

// What the dataset file's reader and writer share: the spellings of the
// roles with their defaults, and of the units, and text in quotes.

#include "Dataset.h"

#include <string>
#include <string_view>

namespace pexora
{
struct RoleSpelling
{
  const char* name;
  DatasetRole role;
  // As the reference data draws its models of that role at the start (the
  // display modes then set the volumes' opacities).
  Colour colour;
  float opacity;
};

constexpr RoleSpelling roleSpellings[] = {
  { "barrel", DatasetRole::Barrel, { 1.0f, 0.7f, 0.7f }, 1.0f },
  { "control", DatasetRole::Control, { 0.0f, 1.0f, 0.0f }, 1.0f },
  { "deprived", DatasetRole::Deprived, { 1.0f, 0.0f, 0.0f }, 0.0f },
  { "context", DatasetRole::Context, { 0.8f, 0.8f, 0.8f }, 0.3f },
};

const RoleSpelling& roleSpelling(DatasetRole role);

struct UnitSpelling
{
  const char* name;
  double micrometresPerUnit;
};

constexpr UnitSpelling unitSpellings[] = {
  { "um", 1.0 },
  { "mm", 1000.0 },
  { "m", 1.0e6 },
  { "nm", 1.0e-3 },
};

// "um", "mm", "m" or "nm".
constexpr const char* unitNames = "\"um\", \"mm\", \"m\" or \"nm\"";

// Text as a TOML string in double quotes, its quotes, backslashes and
// control characters escaped: for the file, and for error messages, which
// stay one line whatever the file's text holds.
std::string tomlQuoted(std::string_view text);
}

#endif
