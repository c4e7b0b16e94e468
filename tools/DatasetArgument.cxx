#include "DatasetArgument.h"

#include "DatasetFolder.h"

#include <filesystem>
#include <system_error>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* datasetFileName = "pexora.toml";

// Until dataset files are read: a folder is the reference layout.
struct DatasetRead
{
  std::optional<Dataset> dataset;
  std::string error;
  std::string folder;
};

DatasetRead readDataset(const std::string& folderOrFile)
{
  std::error_code error;
  if (fs::is_directory(folderOrFile, error) && !fs::exists(fs::path(folderOrFile) / datasetFileName, error))
  {
    return { builtInDataset(), std::string(), folderOrFile };
  }
  return { std::nullopt, "dataset files cannot be read yet", std::string() };
}
}

std::string datasetArgumentProblem(const std::string& folderOrFile)
{
  std::error_code error;
  const fs::file_status status = fs::status(folderOrFile, error);
  if (fs::is_regular_file(status))
  {
    return std::string();
  }
  if (!fs::is_directory(status))
  {
    return fs::path(folderOrFile).extension() == ".toml" ? "no such file" : "no such folder";
  }
  if (!holdsModelFolder(folderOrFile) && !fs::exists(fs::path(folderOrFile) / datasetFileName, error))
  {
    // As before dataset files: a folder without one is read as vrmlData/.
    return std::string("it holds no ") + modelFolderName + "/ folder";
  }
  return std::string();
}

DatasetArgument datasetArgument(const std::string& folderOrFile)
{
  DatasetArgument argument;
  argument.problem = datasetArgumentProblem(folderOrFile);
  if (!argument.problem.empty())
  {
    return argument;
  }
  DatasetRead read = readDataset(folderOrFile);
  if (!read.dataset)
  {
    argument.problem = read.error;
    return argument;
  }
  argument.dataset = std::move(read.dataset);
  argument.folder = read.folder.empty() ? folderOrFile : read.folder;
  std::error_code error;
  const fs::path given(folderOrFile);
  argument.name = fs::is_regular_file(given, error) && given.filename() != datasetFileName
    ? given.stem().string()
    : datasetName(argument.folder);
  return argument;
}

std::string datasetName(const std::string& folder)
{
  std::error_code error;
  const fs::path full = fs::weakly_canonical(fs::absolute(folder), error);
  return (error ? fs::path(folder) : full).filename().string();
}
}
