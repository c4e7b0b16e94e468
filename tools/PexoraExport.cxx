// PexoraExport: a dataset (a folder or its dataset file) as files for people
// without Pexora: a web page (--page), a binary glTF model (--glb) and a
// movie (--movie). The models are read as the viewer reads them; problems go
// to standard error, one line each, naming the file.
#include "DatasetArgument.h"
#include "DatasetFolder.h"
#include "DatasetModels.h"
#include "DisplayModeTable.h"
#include "FileBytes.h"
#include "FiguresText.h"
#include "MovieCommand.h"
#include "SceneDataset.h"
#include "SceneModel.h"
#include "ScenePage.h"
#include "TriangleBudget.h"
#include "WholeFile.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace pexora;

// Built at run time because the triangle limits are spliced in from their constants, so the help
// follows when a constant changes. The raw strings print as they stand, line breaks and
// indentation included.
std::string description()
{
  const std::string budget = std::to_string(pageTriangleBudget);
  return R"(Writes the dataset of FOLDER (a folder holding vrmlData/, as the viewer's
working folder, or a pexora.toml that names its models; or the path of a
dataset file; default: the current folder) as files that other programs
read.

--glb FILE.glb  a binary glTF 2.0 model: one node, mesh and material per
                model, context models too, named as the viewer's pointer
                names them (C1 ... E4, B1 ... B4, DE, GA, BE, deprived,
                control in the reference layout; as the dataset file names
                them), in the viewer's colours and the opacities of display
                mode --mode; positions in um under a root node that scales
                them to metres (glTF's unit); the volume, area and centroid
                of each measured model in its node's extras.
--movie FILE.mp4  a movie (H.264 in MP4) of the scene in display mode
                --mode, turning once around the field's vertical axis from
                the viewer's start camera, as a seamless loop: --seconds
                long (8) at --fps frames a second (30), --size pixels square
                (800, even). Needs ffmpeg and an X display (xvfb-run -a
                will do); every frame is a full-quality still frame.
--page FILE.html  one self-contained web page of the scene, as the viewer
                shows it in display mode --mode from its start camera: turn,
                zoom, step the modes, the top view, the figures and the names
                under the pointer, in any current browser, with no network
                and nothing else installed. Names and texts reach the page as
                text only. A model of more than )" + budget + R"( triangles is
                simplified for it (see --triangles), and the page says so.
--triangles N   at most N triangles a model, N 0 (every triangle) or )" +
    std::to_string(smallestTriangleBudget) + R"(
                and more: a model with more is simplified with VTK's binned
                decimation, its figures still the data's. The page takes
                )" + budget + R"( unless told and names the models it simplified, with
                their counts; the model (--glb) keeps every triangle unless
                told.

The page and the model need no X display. A file is written under a
temporary name beside it and renamed when complete: a failure leaves no
file, and so does an interrupted movie.

Exit status: 0 when every file was read and every output written, 1 when
some model could not be read (it is left out, the reason on standard error)
or an output could not be written, 2 for wrong options, 3 for a FOLDER that
does not exist or holds no vrmlData/, or a dataset file with a fault (its
one line on standard error, nothing written).)";
}

// The budget's value: 0 or at least the smallest budget.
std::string budgetProblem(std::string& value)
{
  // A placeholder: from_chars leaves it alone when it fails, and the test below looks at the error
  // before the number.
  long long triangles = -1;
  // Parsing stops at the first character that is not part of the number, so "500x" leaves `end` at
  // the x and "1e5" leaves it at the e. Comparing `end` with the end of the text refuses both.
  // Leading spaces and a plus sign are refused too.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), triangles);
  // A negative number parses without error and is caught by the last test, being neither
  // noTriangleBudget nor large enough.
  if (error != std::errc() || end != value.data() + value.size() ||
    (triangles != noTriangleBudget && triangles < smallestTriangleBudget))
  {
    // To CLI11 a text returned by a validator is a failure: it becomes a parse error, which main
    // turns into exit status 2.
    return "N must be 0 (every triangle) or at least " + std::to_string(smallestTriangleBudget) + ", not " + value;
  }
  // The empty text accepts the value; CLI11 then converts the same string into main's `triangles`
  // itself.
  return {};
}

// Writes the bytes to `target` through a temporary file beside it.
bool writeWhole(const fs::path& target, const std::string& bytes)
{
  // A model is for sharing, whatever the umask.
  WholeFile file = WholeFile::newName(target.string(), FileMode::exactly(0644));
  if (!file.problem().empty())
  {
    std::cerr << "Cannot write " << target.string() << ": " << file.problem() << std::endl;
    return false;
  }
  // The close is part of the test because a write error, such as a full disk, may show up only
  // there. It has to succeed before the commit, or a truncated file could take the target's name.
  if (!writeAll(file.fd(), bytes) || !file.close())
  {
    std::cerr << "Cannot write " << target.string() << ": writing failed" << std::endl;
    return false;
  }
  // Until this call the bytes stand under the temporary name, so the failures above never touch a
  // file already at the target.
  if (!file.commit())
  {
    std::cerr << "Cannot write " << target.string() << ": " << file.problem() << std::endl;
    return false;
  }
  return true;
}

// Writes one output; its bytes are empty when no model has a face.
bool writeOutput(const std::string& target, const char* what, const std::string& bytes, const std::string& folder)
{
  // Empty bytes are the callers' sign for a scene without faces, and stop here before any file is
  // created.
  if (bytes.empty())
  {
    std::cerr << "Cannot write " << target << ": no model of " << folder << " has a face" << std::endl;
    return false;
  }
  if (!writeWhole(target, bytes))
  {
    return false;
  }
  // Printed after the commit, so a script that reads this line finds the file complete under its
  // name.
  std::cout << "Saved " << what << ":" << target << std::endl;
  return true;
}

// Accepts null, the geometry of a model that could not be read. Polygons alone count: a model of
// points or lines gives false.
bool hasFaces(vtkPolyData* geometry)
{
  return geometry && geometry->GetNumberOfPolys() > 0;
}

// The page opens as the viewer starts: the start camera, no panel.
PageState pageState(const DatasetArgument& argument, int mode, const DatasetModels& models,
  const measure::DatasetFigures& figures, const std::vector<ExportedModel>& exported)
{
  // Needs argument.dataset to be set, which main has checked, and models in the dataset's order,
  // since they are matched by position below.
  PageState state;
  state.dataset = argument.name;
  state.mode = mode;
  state.figures = figuresText(figures);
  state.layout = *argument.dataset;
  for (const DisplayMode& shownMode : displayModes)
  {
    // One label for each display mode in the table's order, so that state.mode is the index of its
    // label.
    state.modeLabels.push_back(withVolumeNames(shownMode.label, volumeNames(*argument.dataset)));
  }
  // A dataset file's models lie wherever its lab put them.
  if (!argument.dataset->datasetFile.empty())
  {
    // The camera is fitted to the models' own positions here; for the reference layout PageState's
    // initial cameras stay as they are. Both fields are set, so the page's start view and its
    // current view agree when it opens.
    state.startCamera = framingPageCamera(exported);
    state.camera = state.startCamera;
  }
  // The paths start from "." instead of the folder argument, so the page's list of missing models
  // does not repeat where the folder lay on this computer.
  const std::vector<std::string> paths = modelPaths(".", *argument.dataset);
  // Geometry, problems and paths are parallel: index m is the same model in each. `shown` gets an
  // entry for every model, also the missing ones, to keep that numbering.
  for (std::size_t m = 0; m < models.geometry.size(); ++m)
  {
    const bool shown = hasFaces(models.geometry[m]);
    state.shown.push_back(shown);
    if (!shown)
    {
      // An empty problem for a model without faces means that reading it reported nothing wrong,
      // so the reason is given here instead.
      const std::string& problem = models.problems[m];
      state.missing.push_back({ paths[m], problem.empty() ? "it holds no faces, only points or lines" : problem });
    }
  }
  return state;
}

// A model's opacity in the display mode: the volumes' are the mode's.
float opacityIn(const DatasetModel& model, int mode)
{
  // The index is not checked here; main's range check on --mode keeps it within the table.
  const DisplayMode& shown = displayModes[static_cast<std::size_t>(mode)];
  // There is no default case, so a compiler that checks switches over enums can point here when a
  // role is added.
  switch (model.role)
  {
    case DatasetRole::Control:
      return static_cast<float>(shown.controlOpacity);
    case DatasetRole::Deprived:
      return static_cast<float>(shown.deprivedOpacity);
    case DatasetRole::Barrel:
    case DatasetRole::Context:
      break;
  }
  // Barrels and context models keep the dataset's own opacity in every mode.
  return model.opacity;
}

// Each model with its figures: the volumes', the barrels' in their order,
// none for a context model.
std::vector<ExportedModel> exportedModels(const Dataset& dataset, const DatasetModels& models,
  const measure::DatasetFigures& figures, int mode)
{
  std::vector<ExportedModel> exported;
  // Counts barrels only, as figures.barrels has no places for other models. For the roles Control,
  // Barrel, Context, Barrel, the second and fourth models take barrels[0] and barrels[1]. The
  // figures must therefore be in the order of the dataset's barrels.
  std::size_t barrel = 0;
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    const DatasetModel& model = dataset.models[m];
    const measure::ModelFigures* modelFigures = nullptr;
    switch (model.role)
    {
      case DatasetRole::Control:
        modelFigures = &figures.control;
        break;
      case DatasetRole::Deprived:
        modelFigures = &figures.deprived;
        break;
      case DatasetRole::Barrel:
        modelFigures = &figures.barrels[barrel++];
        break;
      case DatasetRole::Context:
        break;
    }
    // The entry points into `dataset` and `figures` instead of owning its model and figures, so
    // both must outlive the returned vector. A context model's figures pointer stays null.
    exported.push_back({ &model, models.geometry[m], opacityIn(model, mode), modelFigures });
  }
  return exported;
}
}

// Options are checked first, then the dataset, then the movie is written, and last the models are
// loaded once for both the glTF file and the page. A failed output does not stop the next one; the
// results are joined in the exit status at the end.
int main(int argc, char* argv[])
{
  CLI::App app(description(), "PexoraExport");
  std::string folder = ".";
  std::string glb;
  std::string page;
  int mode = 3;
  app.add_option("FOLDER", folder,
    "the folder that holds vrmlData/ or pexora.toml, or a dataset file (default: the current folder)");
  app.add_option("--page", page, "write a web page of the scene to this file");
  app.add_option("--glb", glb, "write a binary glTF model of the scene to this file");
  pexora::MovieRequest movie;
  pexora::addMovieOptions(app, movie);
  long long triangles = noTriangleBudget;
  // The option is kept because its count tells "not given" from "given as 0", which `triangles`
  // alone cannot: both leave it at noTriangleBudget.
  CLI::Option* budgetOption =
    app.add_option("--triangles", triangles, "at most this many triangles a model (0: all; see above)")
      ->check(CLI::Validator(budgetProblem, "N"));
  // The range comes from the table's size, so each accepted mode is a valid index into
  // displayModes.
  app.add_option("--mode", mode, "the display mode whose opacities the page, the model and the movie take")
    ->check(CLI::Range(0, static_cast<int>(displayModes.size()) - 1))
    ->default_val(3);
  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    // CLI11 prints the help or the error and returns its own code: 0 for --help, various others
    // for errors, which all become 2 here.
    return app.exit(error) == 0 ? 0 : 2;
  }
  if (glb.empty() && page.empty() && movie.file.empty())
  {
    std::cerr << "PexoraExport: nothing to write; give --page FILE.html, --glb FILE.glb or --movie FILE.mp4"
                 " (see --help)"
              << std::endl;
    return 2;
  }
  const DatasetArgument argument = datasetArgument(folder, "export");
  if (!argument.dataset)
  {
    std::cerr << argument.problem << std::endl;
    return 3;
  }
  const Dataset& dataset = *argument.dataset;

  int status = 0;
  // The movie takes the dataset rather than loaded models, so a run that asks for nothing else
  // returns before the loading below. Otherwise its status is held until the end.
  if (!movie.file.empty())
  {
    status = pexora::writeMovie(argument.folder, dataset, movie, mode);
    if (glb.empty() && page.empty())
    {
      return status;
    }
  }

  const std::vector<std::string> paths = modelPaths(argument.folder, dataset);
  ModelLoader loader(pathsToRead(dataset, paths, true));
  const DatasetModels models = takeModels(loader, dataset, paths, { "export", "Exporting" }, true);
  const measure::DatasetFigures figures = measureModels(dataset, models);
  const std::vector<ExportedModel> exported = exportedModels(dataset, models, figures, mode);
  bool written = true;
  // The model keeps every triangle and the page a budget, unless told.
  const bool budgetGiven = budgetOption->count() > 0;
  if (!glb.empty())
  {
    // Each output gets its own reduction from the same full models, so a budget for the page
    // leaves the glTF file alone.
    const BudgetedModels kept = withinBudget(exported, budgetGiven ? triangles : noTriangleBudget);
    // The call stands left of the && so that it runs even when `written` is already false.
    // Swapped, a failed model file would silently skip the page in the same pattern below.
    written = writeOutput(glb, "model", sceneModelGlb(argument.name, kept.models), folder) && written;
  }
  if (!page.empty())
  {
    // A given --triangles 0 reaches the page as "every triangle"; only without the option does the
    // page's own budget apply.
    const vtkIdType budget = budgetGiven ? triangles : pageTriangleBudget;
    const BudgetedModels kept = withinBudget(exported, budget);
    const std::string quantized = sceneModelGlb(argument.name, kept.models, GlbPositions::Quantized);
    // The state is made from the full models and their figures, while the page's geometry comes
    // from `kept`, so simplifying does not alter the numbers shown.
    PageState state = pageState(argument, mode, models, figures, exported);
    state.simplified = simplifiedNote(kept.simplified, budget);
    // An empty model is passed on as an empty page, so that writeOutput reports the lack of faces
    // instead of writing a page around nothing.
    const std::string bytes = quantized.empty() ? std::string() : scenePage(state, quantized);
    written = writeOutput(page, "page", bytes, folder) && written;
  }
  // The worst result wins: a movie status of 1 stays 1 though the other files were written, and an
  // unread model gives 1 though every output was written.
  return std::max(status, written && models.allRead ? 0 : 1);
}
