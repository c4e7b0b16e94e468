#ifndef PEXORA_VIEWER_DATASET_H
#define PEXORA_VIEWER_DATASET_H

#include "Dataset.h"

#include <string>

namespace pexora
{
// A dataset the viewer shows, and the folder its files are named within
// ("." once the viewer works in the dataset's folder).
struct ViewerDataset
{
  Dataset dataset;
  std::string folder = ".";
  // Over its view in a window of several: the animal and group the dataset
  // file gives, else the name of the folder given.
  std::string name;
};
}

#endif
