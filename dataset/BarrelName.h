#ifndef PEXORA_BARREL_NAME_H
#define PEXORA_BARREL_NAME_H

// A barrel's place in the field read from its name, as labs spell it: "C2",
// "c2", "Barrel_C2", "barrel-c2", Allen's "SSp-bfd-C2" and its layers
// ("SSp-bfd-C2-4"), the straddlers as "alpha", "Alpha", "α", and the
// reference data's "BE", "GA" and "DE".

#include <optional>
#include <string_view>

namespace pexora
{
struct BarrelPlace
{
  // 'A' to 'E' and 1 to 9; 0 and 0 for a straddler.
  char row = 0;
  int arc = 0;
  // 1 alpha, 2 beta, 3 gamma, 4 delta; 0 for a barrel in a row.
  int straddler = 0;
};

// Nothing for a name that is not a barrel's ("control", "F2", "C10").
std::optional<BarrelPlace> barrelPlace(std::string_view name);
}

#endif
