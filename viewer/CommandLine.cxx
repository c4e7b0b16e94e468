#include "CommandLine.h"

#include "DatasetFile.h"
#include "DatasetFolder.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace pexora
{
namespace
{
constexpr const char* description =
  "Pexora: the barrel field and the control and deprived volumes of one dataset in 3D.\n"
  "Shows the dataset in FOLDER, a folder that holds vrmlData/ with the 21 model\n"
  "files, or the models a dataset file (pexora.toml) names, given itself or in\n"
  "FOLDER; without FOLDER, the one in the current folder. See README for the keys.";

// A folder, or a file named like a dataset file. A missing folder, or any
// other file, is refused as the reference layout's folder always was.
bool datasetToRead(const std::string& given)
{
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(given, error);
  return std::filesystem::is_directory(status) ||
    (std::filesystem::exists(status) && std::filesystem::path(given).extension() == ".toml");
}

// Makes the folder the working folder when it holds vrmlData/ (or its
// dataset names its models); otherwise returns why it cannot be shown.
std::string enterDatasetFolder(const std::filesystem::path& folder, bool named)
{
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (status.type() == std::filesystem::file_type::not_found)
  {
    return "no such folder";
  }
  if (error)
  {
    return error.message();
  }
  if (!std::filesystem::is_directory(status))
  {
    return "it is not a folder";
  }
  if (!named && !holdsModelFolder(folder))
  {
    return "it holds no vrmlData folder";
  }
  std::filesystem::current_path(folder, error);
  return error ? error.message() : std::string();
}
}

std::optional<int> applyCommandLine(int argc, char* argv[], ViewerDataset& shown)
{
  CLI::App app(description, "PexoraCore");
  std::string folder;
  app.add_option("FOLDER", folder,
    "Folder that holds vrmlData/ or pexora.toml, or a dataset file (default: the current folder)");
  // One line, as every problem the viewer reports.
  app.failure_message([](const CLI::App*, const CLI::Error& error) {
    return std::string("PexoraCore: ") + error.what() + " (see PexoraCore --help)\n";
  });
  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    const int status = app.exit(error);
    return status == 0 ? 0 : 2;
  }
  DatasetRead read;
  const std::string given = folder.empty() ? std::string(".") : folder;
  if (datasetToRead(given))
  {
    read = readDataset(given);
    if (!read.dataset)
    {
      std::cerr << read.error << std::endl;
      return 1;
    }
    shown.dataset = *read.dataset;
  }
  if (folder.empty())
  {
    return std::nullopt;
  }
  const bool named = !shown.dataset.datasetFile.empty();
  if (named)
  {
    // Named from the dataset's folder on, as the figures' entry names it.
    std::error_code error;
    shown.dataset.datasetFile = std::filesystem::absolute(shown.dataset.datasetFile, error).string();
  }
  const std::string problem =
    enterDatasetFolder(!named ? folder : read.folder.empty() ? std::string(".") : read.folder, named);
  if (!problem.empty())
  {
    std::cerr << "Cannot show the dataset in " << folder << ": " << problem << std::endl;
    return 1;
  }
  return std::nullopt;
}
}
