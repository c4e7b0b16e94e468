/*
 * Writes the built-in dataset out as a starting dataset file, refusing when the folder is missing
 * or the name is taken, even by a dangling link. The text goes through a WholeFile, and its steps
 * run in order: write, close, commit. The first failure skips the rest and becomes the message.
 */
#include "DatasetFileCommand.h"

#include "DatasetFile.h"
#include "FileBytes.h"
#include "WholeFile.h"

#include <filesystem>
#include <iostream>

namespace pexora
{
int writeStartingDatasetFile(const std::string& folder)
{
  namespace fs = std::filesystem;
  // Normalised for the messages too: "./data//" gives a path that starts with "data/".
  const std::string target = (fs::path(folder) / datasetFileName).lexically_normal().string();
  std::error_code error;
  if (!fs::is_directory(folder, error))
  {
    std::cerr << "Cannot write " << target << ": no such folder" << std::endl;
    return 3;
  }
  // Someone's edited file is worth more than a fresh start.
  if (fs::exists(fs::symlink_status(target, error)))
  {
    std::cerr << "Cannot write " << target << ": there is one already; remove it first to start again"
              << std::endl;
    return 2;
  }
  WholeFile file = WholeFile::newName(target, FileMode::asNewFile(0666));
  std::string problem = file.problem();
  if (problem.empty() && !(writeAll(file.fd(), datasetFileText(builtInDataset())) && file.close()))
  {
    problem = "writing failed";
  }
  if (problem.empty() && !file.commit())
  {
    problem = file.problem();
  }
  if (!problem.empty())
  {
    std::cerr << "Cannot write " << target << ": " << problem << std::endl;
    return 2;
  }
  std::cout << "Wrote " << target << ": the reference layout's " << builtInDataset().models.size()
            << " models, to edit into your own" << std::endl;
  return 0;
}
}
