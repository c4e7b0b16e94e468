/*
 * Checks pexora::barrelPlace against a table of names, both those that give a place in the barrel
 * field and those that must give none. A place is either a row letter with an arc number or a
 * straddler number, and the fields of the other kind are zero.
 */
#include "BarrelName.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
struct NameCase
{
  const char* name;
  // false for a name that is not a barrel's.
  bool barrel;
  // 'A' to 'E' in upper case whatever the name's case, or 0 for a straddler.
  char row;
  int arc;
  // 1 to 4 for alpha, beta, gamma and delta, or 0 for a barrel with a row and arc.
  int straddler;
};

// As labs and atlases name barrels, and names that are no barrel's.
constexpr NameCase nameCases[] = {
  { "C2", true, 'C', 2, 0 },
  { "c2", true, 'C', 2, 0 },
  { "A1", true, 'A', 1, 0 },
  { "E9", true, 'E', 9, 0 },
  { "Barrel_C2", true, 'C', 2, 0 },
  { "barrel-c2", true, 'C', 2, 0 },
  { "Barrel C2", true, 'C', 2, 0 },
  { "BarrelC1", true, 'C', 1, 0 },
  { "SSp-bfd-C2", true, 'C', 2, 0 },
  { "ssp-bfd-d3", true, 'D', 3, 0 },
  { "SSp-bfd-C2-4", true, 'C', 2, 0 },
  { "SSp-bfd-B1-2/3", true, 'B', 1, 0 },
  { "SSp-bfd-E4-6b", true, 'E', 4, 0 },
  { "alpha", true, 0, 0, 1 },
  { "Alpha", true, 0, 0, 1 },
  { "\xce\xb1", true, 0, 0, 1 },
  { "beta", true, 0, 0, 2 },
  { "\xce\xb2", true, 0, 0, 2 },
  { "GAMMA", true, 0, 0, 3 },
  { "\xce\xb3", true, 0, 0, 3 },
  { "delta", true, 0, 0, 4 },
  { "\xce\xb4", true, 0, 0, 4 },
  { "\xce\x94", true, 0, 0, 4 },
  { "BE", true, 0, 0, 2 },
  { "GA", true, 0, 0, 3 },
  { "DE", true, 0, 0, 4 },
  { "BarrelDE", true, 0, 0, 4 },
  { "Barrel_alpha", true, 0, 0, 1 },
  { "SSp-bfd-gamma", true, 0, 0, 3 },
  { "control", false, 0, 0, 0 },
  { "deprived", false, 0, 0, 0 },
  { "F2", false, 0, 0, 0 },
  { "C10", false, 0, 0, 0 },
  { "C0", false, 0, 0, 0 },
  { "C", false, 0, 0, 0 },
  { "2C", false, 0, 0, 0 },
  { "", false, 0, 0, 0 },
  { "Barrel", false, 0, 0, 0 },
  { "SSp-bfd", false, 0, 0, 0 },
  { "C2x", false, 0, 0, 0 },
  { "C2-7", false, 0, 0, 0 },
  { "alphabet", false, 0, 0, 0 },
  { "epsilon", false, 0, 0, 0 },
  { "Barrel__C2", false, 0, 0, 0 },
};

TEST(BarrelName, PlacesReadFromNames)
{
  for (const NameCase& c : nameCases)
  {
    const std::optional<pexora::BarrelPlace> place = pexora::barrelPlace(c.name);
    // Stops at the first wrong verdict. Past it, an empty place means the case expected none, so
    // only real places are compared below.
    ASSERT_EQ(place.has_value(), c.barrel) << c.name;
    if (place)
    {
      EXPECT_EQ(place->row, c.row) << c.name;
      EXPECT_EQ(place->arc, c.arc) << c.name;
      EXPECT_EQ(place->straddler, c.straddler) << c.name;
    }
  }
}
}
