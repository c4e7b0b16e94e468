#ifndef PEXORA_DATASET_ARGUMENT_H
#define PEXORA_DATASET_ARGUMENT_H

// What a tool's FOLDER argument names: a dataset folder (read as the
// reference layout unless it holds a dataset file) or a dataset file itself.

#include "Dataset.h"

#include <optional>
#include <string>

namespace pexora
{
struct DatasetArgument
{
  std::optional<Dataset> dataset;
  // Where the model files' paths start, as the console names them.
  std::string folder;
  // In the table, the page and the model: the folder's own name, or a
  // dataset file's name without its ending unless it is the folder's
  // pexora.toml.
  std::string name;
  // Why there is no dataset, as one line for standard error: "Cannot <verb>
  // ARGUMENT: no such folder", or the dataset file's error, which names it
  // and the line; empty when read.
  std::string problem;
};

DatasetArgument datasetArgument(const std::string& folderOrFile, const char* verb);

// Why the argument cannot be a dataset at all, without reading a dataset
// file: it does not exist, or is a folder with neither a model folder nor a
// dataset file. Empty when it may be one.
std::string datasetArgumentProblem(const std::string& folderOrFile);

// The dataset's name: the folder's own name, also for "." or "a/b/".
std::string datasetName(const std::string& folder);
}

#endif
