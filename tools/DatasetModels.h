#ifndef PEXORA_DATASET_MODELS_H
#define PEXORA_DATASET_MODELS_H

// A dataset's models read as the viewer reads them, and their figures, for
// the tools that work on a dataset folder.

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
  std::vector<std::string> paths;                      // in table order
  std::vector<vtkSmartPointer<vtkPolyData>> geometry;  // null for a file that gave none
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

// Takes every model of the loader's dataset in table order; a file without
// geometry, or one read in part, costs one line on standard error.
DatasetModels takeModels(ModelLoader& loader, const std::vector<std::string>& paths, ToolWords words);

// The dataset's figures; a model whose figures are in part NA says why on
// standard error, unless its file was reported already.
measure::DatasetFigures measureModels(const DatasetModels& models);

// The dataset's name: the folder's own name, also for "." or "a/b/".
std::string datasetName(const std::string& folder);
}

#endif
