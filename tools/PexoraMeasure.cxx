// PexoraMeasure: the figures of the dataset in each folder as one tidy CSV
// table on standard output. The models are read as the viewer reads them
// (worker processes, one-line reasons, the geometry cache); problems go to
// standard error, one line each, naming the file.
#include "DatasetFolder.h"
#include "DatasetModels.h"
#include "FiguresTable.h"
#include "ModelLoader.h"
#include "ModelTable.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace pexora;

const char* const description = R"(Measures the dataset in each FOLDER (a folder holding vrmlData/, as the
viewer's working folder; default: the current folder) and writes one CSV
table on standard output, one figure per row, for all folders together:

  dataset,subject,figure,value,unit

dataset  the folder's own name
subject  control, deprived, each barrel by its name (C1 ... E4, B1 ... B4,
         DE, GA, BE), "deprived vs control", "outside columns"
value    a plain decimal or exponent number, or NA where the figure is not
         defined (the reason goes to standard error, naming the file)

Figures of control, deprived and each barrel:
  volume (um3)  area (um2)  centroid_x, centroid_y, centroid_z (um)
  open_edges (count; 0 for a closed surface)
  bounds_xmin, bounds_xmax, bounds_ymin, bounds_ymax, bounds_zmin,
  bounds_zmax (um)
Figures of "deprived vs control":
  volume_ratio (1)  centroid_shift_x, _y, _z, centroid_shift (um)
  dice (1)  control_outside_deprived, deprived_outside_control (um3)
  hausdorff, distance_p95, distance_mean (um)
Figures of each barrel and of "outside columns":
  control_share, deprived_share (%: of that volume's enclosed volume, in the
  barrel's column or outside all columns; they add up to 100)
Figures of each barrel:
  inside_control, inside_deprived (%: of the barrel's own volume)

All figures are in the files' own coordinates and units (um). Volume and
centroid are exact for the triangle mesh and defined only for closed
surfaces; Dice, outside volumes and shares sample the x-y plane on a grid of
about a million points, exactly in z. A barrel's column is its convex
outline seen from above, through all z; where columns overlap, the one with
the nearer barrel centroid takes the point. Distances go from points of each
surface to the closest point on the other's triangles: the Hausdorff distance
over every point, the 95th percentile and the mean over 20,000 points per
surface.

Files are read as the viewer reads them, with its geometry cache.

Exit status: 0 when every file of every dataset was read, 1 otherwise, 2 for
wrong options.)";

// Reads and measures one folder's dataset; false when some file could not
// be read. Rows go to `table`.
bool measureFolder(const std::string& folder, std::ostream& table)
{
  std::error_code error;
  if (!fs::is_directory(folder, error))
  {
    std::cerr << "Cannot measure " << folder << ": no such folder" << std::endl;
    return false;
  }
  if (!holdsModelFolder(folder))
  {
    std::cerr << "Cannot measure " << folder << ": it holds no vrmlData/ folder" << std::endl;
    return false;
  }

  const std::vector<std::string> paths = modelPaths(folder);
  // The workers go on to make the viewer's simplified copies while the
  // figures are computed; each file's cache entry is written with its copy.
  ModelLoader loader(paths);
  const DatasetModels models = takeModels(loader, paths, { "measure", "Measuring" });
  const measure::DatasetFigures figures = measureModels(models);
  measure::writeFiguresRows(table, datasetName(folder), figures);
  table.flush();
  // Waiting for the copies fills the geometry cache, so that the next
  // start, of this tool or the viewer, reads no file again.
  for (const std::string& path : paths)
  {
    loader.takeCoarse(path);
  }
  return models.allRead;
}
}

int main(int argc, char* argv[])
{
  CLI::App app(description, "PexoraMeasure");
  std::vector<std::string> folders;
  app.add_option("FOLDER", folders, "folders that hold vrmlData/ (default: the current folder)");
  try
  {
    app.parse(argc, argv);
  }
  catch (const CLI::ParseError& error)
  {
    return app.exit(error) == 0 ? 0 : 2;
  }
  if (folders.empty())
  {
    folders.push_back(".");
  }

  std::cout << measure::figuresTableHeader << '\n';
  bool allMeasured = true;
  for (const std::string& folder : folders)
  {
    allMeasured = measureFolder(folder, std::cout) && allMeasured;
  }
  std::cout.flush();
  return allMeasured ? 0 : 1;
}
