#ifndef PEXORA_DATASET_FILE_H
#define PEXORA_DATASET_FILE_H

// The dataset file, pexora.toml: a dataset folder's models, their files,
// roles, places, colours and offsets and the files' units, read into a
// Dataset and written from one. docs/data.md describes its keys.

#include "Dataset.h"

#include <optional>
#include <string>

namespace pexora
{
constexpr const char* datasetFileName = "pexora.toml";

struct DatasetRead
{
  std::optional<Dataset> dataset;
  // Why there is no dataset, one line: "<dataset file>:<line>: <what is
  // wrong>" (without the line where none applies); empty on success.
  std::string error;
  // The dataset's folder as given ("." for none): the models' files are
  // relative to it (see modelPath() in DatasetFolder.h).
  std::string folder;
};

// A folder or the path of a dataset file itself (any name ending in .toml).
// A folder with a pexora.toml is read from it; a folder without one gives
// builtInDataset() (the reference layout). A missing path, a file that is
// not a dataset file or a dataset file with a fault gives an error line.
// Throws nothing.
DatasetRead readDataset(const std::string& folderOrFile);

// The dataset as the text of a pexora.toml, commented, which readDataset
// reads back to an equal dataset: the same models with the same names,
// files, roles, places, colours, opacities and offsets. Units are "um"
// unless the dataset's micrometresPerUnit is that of "mm", "m" or "nm".
// drawnRaise is drawing only, no key of the file: a file's models have 0.
std::string datasetFileText(const Dataset& dataset);
}

#endif
