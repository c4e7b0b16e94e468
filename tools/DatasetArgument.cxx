/*
 * Turns a tool's folder-or-file argument into a dataset with its base folder and display name, or
 * into a one-line problem. A cheap look at the file system comes first, and only an argument that
 * passes it is read and parsed. Callers tell success by whether the dataset is set.
 */
#include "DatasetArgument.h"

#include "DatasetFile.h"
#include "DatasetFolder.h"

#include <filesystem>
#include <system_error>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;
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
    // Nothing usable is there, so the ending decides which kind the user meant.
    return fs::path(folderOrFile).extension() == ".toml" ? "no such file" : "no such folder";
  }
  if (!holdsModelFolder(folderOrFile) && !fs::exists(fs::path(folderOrFile) / datasetFileName, error))
  {
    // As before dataset files: a folder without one is read as vrmlData/.
    return std::string("it holds no ") + modelFolderName + "/ folder";
  }
  return std::string();
}

DatasetArgument datasetArgument(const std::string& folderOrFile, const char* verb)
{
  DatasetArgument argument;
  const std::string problem = datasetArgumentProblem(folderOrFile);
  if (!problem.empty())
  {
    argument.problem = std::string("Cannot ") + verb + " " + folderOrFile + ": " + problem;
    return argument;
  }
  DatasetRead read = readDataset(folderOrFile);
  if (!read.dataset)
  {
    // It names the dataset file and the line.
    argument.problem = read.error;
    return argument;
  }
  argument.dataset = std::move(read.dataset);
  argument.folder = read.folder.empty() ? folderOrFile : read.folder;
  std::error_code error;
  const fs::path given(folderOrFile);
  // A file mouse7.toml gives the name mouse7; a folder, or a file with the standard name, gives
  // the folder's name.
  argument.name = fs::is_regular_file(given, error) && given.filename() != datasetFileName
    ? given.stem().string()
    : datasetName(argument.folder);
  return argument;
}

std::string datasetName(const std::string& folder)
{
  std::error_code error;
  // Resolving first gives "." and "a/b/" a last component; a link is named after its target. If
  // resolving fails, the text as given is used.
  const fs::path full = fs::weakly_canonical(fs::absolute(folder), error);
  return (error ? fs::path(folder) : full).filename().string();
}
}
