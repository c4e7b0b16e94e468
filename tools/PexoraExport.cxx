// PexoraExport: the dataset in a folder as a file other programs read, for
// people without Pexora. Today a binary glTF model (--glb). The models are
// read as the viewer reads them; problems go to standard error, one line
// each, naming the file.
#include "DatasetFolder.h"
#include "DatasetModels.h"
#include "DisplayModeTable.h"
#include "ModelTable.h"
#include "MovieCommand.h"
#include "SceneModel.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace pexora;

const char* const description = R"(Writes the dataset in FOLDER (a folder holding vrmlData/, as the viewer's
working folder; default: the current folder) as files that other programs
read.

--glb FILE.glb  a binary glTF 2.0 model: one node, mesh and material per
                model, named as the viewer's pointer names them (C1 ... E4,
                B1 ... B4, DE, GA, BE, deprived, control), in the viewer's
                colours and the opacities of display mode --mode; positions
                in um under a root node that scales them to metres (glTF's
                unit); each model's volume, area and centroid in its node's
                extras.
--movie FILE.mp4  a movie (H.264 in MP4) of the scene in display mode
                --mode, turning once around the field's vertical axis from
                the viewer's start camera, as a seamless loop: --seconds
                long (8) at --fps frames a second (30), --size pixels square
                (800, even). Needs ffmpeg and an X display (xvfb-run -a
                will do); every frame is a full-quality still frame.

The model needs no X display. A file is written under a temporary name beside it and
renamed when complete: a failure leaves no file.

Exit status: 0 when every file was read and every output written, 1 when
some model could not be read (it is left out, the reason on standard error)
or an output could not be written, 2 for wrong options, 3 for a FOLDER that
does not exist or holds no vrmlData/.)";

// Writes the bytes to `target` through a temporary file beside it.
bool writeWhole(const fs::path& target, const std::string& bytes)
{
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int descriptor = mkstemp(pattern.data());
  if (descriptor < 0)
  {
    std::cerr << "Cannot write " << target.string() << ": " << std::strerror(errno) << std::endl;
    return false;
  }
  close(descriptor);
  const fs::path temporary = pattern;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
    {
      std::cerr << "Cannot write " << target.string() << ": writing failed" << std::endl;
      fs::remove(temporary);
      return false;
    }
  }
  // mkstemp makes the file private; a model is for sharing.
  std::error_code error;
  fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
      fs::perms::others_read, error);
  fs::rename(temporary, target, error);
  if (error)
  {
    std::cerr << "Cannot write " << target.string() << ": " << error.message() << std::endl;
    fs::remove(temporary);
    return false;
  }
  return true;
}
}

int main(int argc, char* argv[])
{
  CLI::App app(description, "PexoraExport");
  std::string folder = ".";
  std::string glb;
  int mode = 3;
  app.add_option("FOLDER", folder, "the folder that holds vrmlData/ (default: the current folder)");
  app.add_option("--glb", glb, "write a binary glTF model of the scene to this file");
  pexora::MovieRequest movie;
  pexora::addMovieOptions(app, movie);
  app.add_option("--mode", mode, "the display mode whose opacities the model and the movie take")
    ->check(CLI::Range(0, static_cast<int>(displayModes.size()) - 1))
    ->default_val(3);
  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    return app.exit(error) == 0 ? 0 : 2;
  }
  if (glb.empty() && movie.file.empty())
  {
    std::cerr << "PexoraExport: nothing to write; give --glb FILE.glb or --movie FILE.mp4 (see --help)"
              << std::endl;
    return 2;
  }
  std::error_code error;
  if (!fs::is_directory(folder, error))
  {
    std::cerr << "Cannot export " << folder << ": no such folder" << std::endl;
    return 3;
  }
  if (!holdsModelFolder(folder))
  {
    std::cerr << "Cannot export " << folder << ": it holds no vrmlData/ folder" << std::endl;
    return 3;
  }

  int status = 0;
  if (!movie.file.empty())
  {
    status = pexora::writeMovie(folder, movie, mode);
    if (glb.empty())
    {
      return status;
    }
  }

  const std::vector<std::string> paths = modelPaths(folder);
  ModelLoader loader(paths);
  const DatasetModels models = takeModels(loader, paths, { "export", "Exporting" });
  const measure::DatasetFigures figures = measureModels(models);

  std::vector<ExportedModel> exported;
  for (std::size_t m = 0; m < modelTable.size(); ++m)
  {
    const Model& model = modelTable[m];
    float opacity = model.opacity;
    const measure::ModelFigures* modelFigures = nullptr;
    if (m == controlIndex)
    {
      opacity = static_cast<float>(displayModes[mode].controlOpacity);
      modelFigures = &figures.control;
    }
    else if (m == deprivedIndex)
    {
      opacity = static_cast<float>(displayModes[mode].deprivedOpacity);
      modelFigures = &figures.deprived;
    }
    else
    {
      modelFigures = &figures.barrels[m];
    }
    exported.push_back({ &model, models.geometry[m], opacity, modelFigures });
  }
  const std::string bytes = sceneModelGlb(datasetName(folder), exported);
  if (bytes.empty())
  {
    std::cerr << "Cannot write " << glb << ": no model of " << folder << " has a face" << std::endl;
    return 1;
  }
  if (!writeWhole(glb, bytes))
  {
    return 1;
  }
  std::cout << "Saved model:" << glb << std::endl;
  return std::max(status, models.allRead ? 0 : 1);
}
