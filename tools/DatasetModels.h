#ifndef PEXORA_DATASET_MODELS_H
#define PEXORA_DATASET_MODELS_H

// A dataset's models read as the viewer reads them, placed where the dataset
// puts them, and their figures, for the tools that work on a dataset.

#include "Dataset.h"
#include "Figures.h"
#include "ModelLoader.h"

#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

namespace pexora
{
struct DatasetModels
{
  std::vector<std::string> paths;                      // every model's, in the dataset's order
  std::vector<vtkSmartPointer<vtkPolyData>> geometry;  // placed; null for a file that gave none or was not read
  std::vector<bool> reported;                          // its problem is on standard error
  std::vector<std::string> problems;                   // why a file gave nothing, else empty
  bool allRead = true;
};

// The words of a tool's lines on standard error: "Cannot <verb> PATH: why",
// "<Doing> PATH what was left out".
struct ToolWords
{
  const char* verb;
  const char* doing;
};

// Whether the figures take the model: every role but context.
bool measured(const DatasetModel& model);

// The files of the models to read: every model's, or only the measured ones'.
std::vector<std::string> pathsToRead(const Dataset& dataset, const std::vector<std::string>& paths, bool contextToo);

// Takes the models from the loader in the dataset's order (context models
// only when `contextToo`) and places them (micrometres, offset). A file
// without geometry, or one read in part, costs one line on standard error,
// and so does a barrel whose size says a dataset file's units are wrong.
DatasetModels takeModels(ModelLoader& loader, const Dataset& dataset, const std::vector<std::string>& paths,
  ToolWords words, bool contextToo);

// The dataset's figures: its control and deprived volumes by role, its
// barrels in its order. A model whose figures are in part NA says why on
// standard error, unless its file was reported already; so does a volume
// the dataset does not have. On `threads` threads (0: one per core).
measure::DatasetFigures measureModels(const Dataset& dataset, const DatasetModels& models, unsigned threads = 0);
// The same, letting go of each model's geometry as soon as its mesh is made
// (`models.geometry` is all null afterwards), for a caller that needs the
// geometry no more: at millions of triangles the geometry and the meshes
// are each hundreds of megabytes, and need not be held at once.
measure::DatasetFigures measureModelsReleasing(const Dataset& dataset, DatasetModels& models, unsigned threads = 0);
}

#endif
