#ifndef PEXORA_SCENE_DATASET_H
#define PEXORA_SCENE_DATASET_H

// What the scene takes from its dataset beyond the models themselves: the
// barrels' rows, the volumes' names in the texts that name them, and the
// window's title.

#include "Dataset.h"

#include <cstddef>
#include <string>
#include <vector>

namespace pexora
{
// The barrels that have a row and an arc, by row and within a row from arc 1
// on: indices into the dataset's models.
std::vector<std::vector<std::size_t>> barrelRows(const Dataset& dataset);

// The names the dataset gives its control and deprived volumes; a volume
// the dataset lacks keeps its role's name.
struct VolumeNames
{
  std::string control = "control";
  std::string deprived = "deprived";
};
VolumeNames volumeNames(const Dataset& dataset);

// A text that names the volumes by their role (the display modes' labels):
// each word "control" and "deprived" is the name the dataset gives it.
std::string withVolumeNames(const std::string& text, const VolumeNames& names);

// "Pexora", or "Pexora: animal (group)" when the dataset gives them.
std::string windowTitle(const Dataset& dataset);

// "animal, group" as given, or empty.
std::string animalCaption(const Dataset& dataset);
}

#endif
