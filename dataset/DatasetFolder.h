#ifndef PEXORA_DATASET_FOLDER_H
#define PEXORA_DATASET_FOLDER_H

// Where a dataset's model files lie: a dataset folder holds them in its
// model folder, vrmlData/. The viewer and PexoraMeasure find them the same
// way.

#include "Dataset.h"
#include "ModelTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace pexora
{
constexpr const char* modelFolderName = "vrmlData";

// Whether the folder holds a model folder.
bool holdsModelFolder(const std::filesystem::path& folder);

// A model's file within the dataset folder, as the programs name it on the
// console: "vrmlData/BarrelC1.vrml" in ".", "animal/vrmlData/BarrelC1.vrml"
// in "animal/".
std::string modelPath(const std::string& folder, const Model& model);

// Every model's file, in table order; by default in the working folder.
std::vector<std::string> modelPaths(const std::string& folder = ".");

// A dataset's model file as the programs name it on the console: the
// folder joined with the model's file, lexically normal ("." gives the
// file alone). The built-in dataset's paths are the ones above.
std::string modelPath(const std::string& folder, const DatasetModel& model);

// Every model's file, in the dataset's order.
std::vector<std::string> modelPaths(const std::string& folder, const Dataset& dataset);
}

#endif
