#include "CommandLine.h"

#include "DatasetFile.h"
#include "DatasetFolder.h"
#include "SceneDataset.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

namespace pexora
{
namespace
{
constexpr const char* description =
  "Pexora: the barrel field and the control and deprived volumes of one dataset in 3D.\n"
  "Shows the dataset in FOLDER, a folder that holds vrmlData/ with the 21 model\n"
  "files, or the models a dataset file (pexora.toml) names, given itself or in\n"
  "FOLDER; without FOLDER, the one in the current folder. Two to four of them\n"
  "are shown side by side in one window, with one camera. See README for the keys.";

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

// The folder's own name, whatever the path that names it ends with.
std::string folderName(const std::filesystem::path& folder)
{
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(folder, error).lexically_normal();
  if (full.filename().empty())
  {
    full = full.parent_path();
  }
  return full.filename().string();
}

// One of several datasets: read as alone, but its folder is not entered.
// Returns why it cannot be shown, as the line on standard error says it.
std::string readBeside(const std::string& given, ViewerDataset& shown)
{
  shown.dataset = builtInDataset();
  shown.folder = given;
  std::filesystem::path folder = given;
  if (datasetToRead(given))
  {
    const DatasetRead read = readDataset(given);
    if (!read.dataset)
    {
      return read.error;
    }
    shown.dataset = *read.dataset;
    shown.folder = read.folder;
    folder = read.folder;
  }
  const bool named = !shown.dataset.datasetFile.empty();
  std::error_code error;
  if (named)
  {
    shown.dataset.datasetFile = std::filesystem::absolute(shown.dataset.datasetFile, error).string();
  }
  const std::string caption = animalCaption(shown.dataset);
  shown.name = caption.empty() ? folderName(folder) : caption;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  const std::string problem = status.type() == std::filesystem::file_type::not_found ? "no such folder"
    : !std::filesystem::is_directory(status)                                          ? "it is not a folder"
    : !named && !holdsModelFolder(folder) ? "it holds no vrmlData folder"
                                          : "";
  return problem.empty() ? problem : "Cannot show the dataset in " + given + ": " + problem;
}

std::optional<int> readSideBySide(const std::vector<std::string>& folders, std::vector<ViewerDataset>& shown)
{
  shown.assign(folders.size(), ViewerDataset{});
  for (std::size_t v = 0; v < folders.size(); ++v)
  {
    const std::string problem = readBeside(folders[v], shown[v]);
    if (!problem.empty())
    {
      std::cerr << problem << std::endl;
      return 1;
    }
  }
  return std::nullopt;
}
}

std::optional<int> applyCommandLine(int argc, char* argv[], std::vector<ViewerDataset>& viewed)
{
  CLI::App app(description, "PexoraCore");
  std::vector<std::string> folders;
  app.add_option("FOLDER", folders,
       "Folder that holds vrmlData/ or pexora.toml, or a dataset file (default: the current folder); "
       "up to four, side by side")
    ->expected(0, static_cast<int>(mostViews));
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
  if (folders.size() > 1)
  {
    return readSideBySide(folders, viewed);
  }
  viewed.assign(1, ViewerDataset{});
  ViewerDataset& shown = viewed.front();
  shown.dataset = builtInDataset();
  const std::string folder = folders.empty() ? std::string() : folders.front();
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
