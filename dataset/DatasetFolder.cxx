/*
 * Builds the paths of a dataset's model files: the built-in table's go through the model folder, a
 * read dataset's start at the dataset folder itself.
 */
#include "DatasetFolder.h"

#include <system_error>

namespace pexora
{
bool holdsModelFolder(const std::filesystem::path& folder)
{
  // With the error code, a path that cannot be examined gives false instead of an exception.
  std::error_code error;
  return std::filesystem::is_directory(folder / modelFolderName, error);
}

std::string modelPath(const std::string& folder, const Model& model)
{
  return (std::filesystem::path(folder) / modelFolderName / model.file).lexically_normal().string();
}

std::vector<std::string> modelPaths(const std::string& folder)
{
  std::vector<std::string> paths;
  for (const Model& model : modelTable)
  {
    paths.push_back(modelPath(folder, model));
  }
  return paths;
}

std::string modelPath(const std::string& folder, const DatasetModel& model)
{
  // An absolute model.file replaces the folder in this join.
  return (std::filesystem::path(folder) / model.file).lexically_normal().string();
}

std::vector<std::string> modelPaths(const std::string& folder, const Dataset& dataset)
{
  std::vector<std::string> paths;
  for (const DatasetModel& model : dataset.models)
  {
    paths.push_back(modelPath(folder, model));
  }
  return paths;
}
}
