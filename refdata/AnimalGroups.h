#ifndef PEXORA_ANIMAL_GROUPS_H
#define PEXORA_ANIMAL_GROUPS_H

// Two groups of animals for comparing groups: variants of the reference
// field, each in a folder of its own with a pexora.toml that gives its
// animal and group. The groups hold the same four variants; the second
// group's deprived volume is narrowed in x and y about its middle, so that
// its volume is a known fraction of the first group's.

#include <string>

namespace pexora
{
struct AnimalGroup
{
  const char* group;
  // The deprived volume's scale in x and y; its volume scales by the square.
  double deprivedScale;
};

constexpr AnimalGroup animalGroups[] = {
  { "sham", 1.0 },
  { "trimmed", 0.8 },
};

// The reference data's variants (see makeDensityVolumes) of each group's
// animals: animal k of a group is variant animalVariants[k - 1].
constexpr unsigned animalVariants[] = { 1, 3, 4, 5 };

// Writes FOLDER/GROUP-K/ (pexora.toml and vrmlData/) for every group and
// animal, volumes of about `triangles` triangles. False, with the reason on
// standard error, when something cannot be written.
bool writeAnimalGroups(const std::string& folder, long triangles);
}

#endif
