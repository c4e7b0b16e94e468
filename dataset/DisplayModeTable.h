#ifndef PEXORA_DISPLAY_MODE_TABLE_H
#define PEXORA_DISPLAY_MODE_TABLE_H

// The six display modes: what each shows of the two volumes.

#include <array>

namespace pexora
{
struct DisplayMode
{
  const char* label;
  double deprivedOpacity;
  double controlOpacity;
};

// The label texts are the program's own, missing colons included.
constexpr std::array<DisplayMode, 6> displayModes = { {
  { "0: control solid", 0.0, 1.0 },
  { "1: control transparent, deprived solid", 1.0, 0.5 },
  { "2: control solid, deprived transparent", 0.5, 1.0 },
  { "3 control transparent, deprived transparent", 0.5, 0.5 },
  { "4 barrel map", 0.0, 0.0 },
  { "5 deprived solid", 1.0, 0.0 },
} };
}

#endif
