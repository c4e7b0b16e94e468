// PexoraMeasure: the figures of each dataset (a folder or its dataset file)
// as one tidy CSV table on standard output (or in a file), for one dataset or
// many side by side. The models are read as the viewer reads them (worker
// processes, one-line reasons, the geometry cache); problems go to standard
// error, one line each, naming the file.
#include "DatasetArgument.h"
#include "DatasetBatch.h"
#include "DatasetFileCommand.h"
#include "DatasetFolder.h"
#include "DatasetFolders.h"
#include "DatasetModels.h"
#include "FiguresTable.h"
#include "ModelLoader.h"
#include "SummaryCommand.h"
#include "TableMerge.h"
#include "TableTarget.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using namespace pexora;

// Nothing here is taken from the code: the column names, point counts and exit statuses are typed
// by hand and must be changed together with what they describe.
const char* const description = R"(Measures the dataset of each FOLDER (a folder holding vrmlData/, as the
viewer's working folder, or a pexora.toml that names its models; or the
path of a dataset file; default: the current folder) and writes one CSV
table on standard output, one figure per row, for all datasets together:

  dataset,subject,figure,value,unit

dataset  the folder's own name; for a dataset file given by its path, the
         file's name without .toml (unless it is pexora.toml)
subject  control, deprived, each barrel by its name (C1 ... E4, B1 ... B4,
         DE, GA, BE in the reference layout; as the dataset file names
         them), "deprived vs control", "outside columns"; and "dataset" for
         the animal and group a dataset file gives (figure animal or group,
         value NA, the text in the unit column), first of its rows
value    a plain decimal or exponent number, or NA where the figure is not
         defined (the reason goes to standard error, naming the file)

Context models are read by the viewer only: they have no rows. Datasets with
different barrels share one table, each with its own rows.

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

All figures are in micrometres (um), where the dataset places its models:
the files' own coordinates for the reference layout, converted by a dataset
file's units and moved by its offsets. Volume and
centroid are exact for the triangle mesh and defined only for closed
surfaces; Dice, outside volumes and shares sample the x-y plane on a grid of
about a million points, exactly in z. A barrel's column is its convex
outline seen from above, through all z; where columns overlap, the one with
the nearer barrel centroid takes the point. Distances go from points of each
surface to the closest point on the other's triangles: the Hausdorff distance
over every point, the 95th percentile and the mean over 20,000 points per
surface.

Files are read as the viewer reads them, with its geometry cache (on a
shared file system too, written by many runs at once).

Many datasets: --jobs N measures N of them side by side, each in a process
of its own; the table's rows stay in the order of the folders, and its bytes
are the same for any N, in any order the datasets finish, with a cold or a
warm cache. For a batch system's job array, --list ROOT prints the dataset
folders under ROOT, one a line (each job measures its line with -o), and
--merge joins the jobs' tables into one, the same bytes as one run over all
the folders.

Groups: --summary TABLE... reads tables this program wrote (one run's or
merged) and writes the figures of the groups that the datasets' files give
(their dataset,group rows), one statistic per row:

  group,subject,figure,statistic,value,unit

n, mean, sd (sample standard deviation) and sem of each group's values
(NA values left out of n), and for each pair of groups A and B, in the order
they first appear, group "B minus A": difference (mean of B minus mean of A)
and Welch's 95% interval, ci95_low and ci95_high. A dataset in no group is
left out.

Exit status: 0 when every file of every dataset was read; 1 when some model
could not be read (its rows NA, the reasons on standard error); 2 for wrong
options, an output file that cannot be written, or a refused merge; 3 when a
FOLDER does not exist or holds no vrmlData/, or its dataset file cannot be
read (no rows for it; -o writes no file when no FOLDER gives rows). When
more than one applies, the highest. With --summary: 0 when the summary was
written; 1 when it was written but a dataset was left out for want of a
group, NA values were left out of n, or a group has one animal only (sd, sem
and intervals NA; one line each on standard error); 2 when nothing can be
summarised: a table that cannot be read, has another header, a row of other
than five fields, a value that is neither a number nor NA or a dataset's
figure twice, or fewer than two groups (-o writes no file).)";

// Reads and measures one dataset on `cores` cores; rows go to `table`.
// Returns the exit status the dataset gives.
int measureFolder(const std::string& folderOrFile, std::ostream& table, unsigned cores, const std::string& cacheFolder)
{
  // The second argument names the action, as export passes its own; a fault comes back as a text
  // in argument.problem, with no dataset.
  const DatasetArgument argument = datasetArgument(folderOrFile, "measure");
  if (!argument.dataset)
  {
    std::cerr << argument.problem << std::endl;
    // Returned before the table is touched, so a dataset with a fault adds no rows.
    return 3;
  }
  const Dataset& dataset = *argument.dataset;

  const std::vector<std::string> paths = modelPaths(argument.folder, dataset);
  // Kept in a variable because the same list is gone through again at the end, to wait for the
  // copies.
  const std::vector<std::string> read = pathsToRead(dataset, paths, false);
  // The workers go on to make the viewer's simplified copies while the
  // figures are computed; each file's cache entry is written with its copy.
  ModelLoader loader(read, {}, static_cast<int>(cores), cacheFolder);
  DatasetModels models = takeModels(loader, dataset, paths, { "measure", "Measuring" }, false);
  const measure::DatasetFigures figures = measureModelsReleasing(dataset, models, cores);
  // The labels go first, ahead of the figures, under the same dataset name, which ties the group
  // to the figures when --summary reads the table back.
  measure::writeLabelRows(table, argument.name, { { "animal", dataset.animal }, { "group", dataset.group } });
  measure::writeFiguresRows(table, argument.name, figures);
  // Sends the rows on before the wait below, which can outlast the measuring, so that a reader of
  // the stream has them already.
  table.flush();
  // Waiting for the copies fills the geometry cache, so that the next
  // start, of this tool or the viewer, reads no file again.
  if (!cacheFolder.empty())
  {
    for (const std::string& path : read)
    {
      // The returned copy is dropped; the call is made for its wait.
      loader.takeCoarse(path);
    }
  }
  // An unread model changes the status but not the flow: the rows above have been written all the
  // same, with NA where a figure is missing.
  return models.allRead ? 0 : 1;
}

// This program's own file, to run it once per dataset.
std::string thisProgram(const char* argv0)
{
  // With an error code read_symlink reports failure instead of throwing. The link gives the
  // program's full path even when argv[0] is a bare name found through PATH; argv[0] serves where
  // /proc cannot be read.
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? std::string(argv0) : self.string();
}

int listDatasets(const std::string& root, std::ostream& out)
{
  std::error_code error;
  // The error code keeps a missing or unreadable root from throwing; is_directory then gives false
  // and the message below is printed.
  if (!fs::is_directory(root, error))
  {
    std::cerr << "Cannot list " << root << ": no such folder" << std::endl;
    return 3;
  }
  // A root without any dataset prints nothing and still gives 0, so an empty list is not an error.
  for (const std::string& folder : datasetFoldersUnder(root))
  {
    out << folder << '\n';
  }
  return 0;
}
}

// One of five jobs runs: writing a starting dataset file, listing, summarising, merging or
// measuring. All but the first write through one TableTarget, and its finish at the end is what
// completes the output, so a return before it abandons the table.
int main(int argc, char* argv[])
{
  CLI::App app(description, "PexoraMeasure");
  std::vector<std::string> arguments;
  BatchSettings settings;
  // Set before the option is declared, so it holds unless --jobs replaces it.
  settings.jobs = availableCores();
  std::string output;
  std::string listRoot;
  bool merge = false;
  bool summary = false;
  bool noHeader = false;
  std::string datasetFileFolder;
  app.add_option("FOLDER", arguments,
    "folders that hold vrmlData/ or pexora.toml, or dataset files (default: the current folder); "
    "with --merge or --summary, the tables to merge or summarise");
  // The lower bound matters: with one dataset this number is passed on as its count of cores,
  // where 0 would make no sense.
  app.add_option("-j,--jobs", settings.jobs,
       "datasets measured side by side, on as many cores (default: SLURM_CPUS_PER_TASK when set, "
       "otherwise the number of cores)")
    ->check(CLI::Range(1u, 4096u));
  app.add_option("-o,--output", output,
    "write the table to FILE, which appears only once it is complete (default: standard output)")
    ->type_name("FILE");
  app.add_option("--list", listRoot,
    "print every dataset folder under ROOT (a folder holding vrmlData/ or pexora.toml), sorted, one a line")
    ->type_name("ROOT");
  app.add_flag("--merge", merge,
    "write one table from the given tables (one per dataset, from separate runs), in their order; "
    "refuses a table without this program's header and a dataset in two tables");
  app.add_flag("--summary", summary,
    "write the statistics of the groups' figures from the given tables (each group's n, mean, sd and sem, "
    "and each pair's difference with Welch's 95% interval)");
  app.add_flag("--no-cache", settings.noCache, "neither read nor write the geometry cache");
  app.add_option("--write-dataset-file", datasetFileFolder,
       "write FOLDER/pexora.toml, a commented dataset file naming the reference layout's models, to edit "
       "into your own (see docs/data.md); never over an existing one (exit status 2)")
    ->type_name("FOLDER");
  // Said by a batch to the run it starts for each dataset.
  app.add_flag("--no-header", noHeader)->group("");
  // The rules between options are checked inside the try and thrown as CLI11 errors, so they print
  // and exit in the same way as its own.
  try
  {
    app.parse(argc, argv);
    // --list with --summary passes this test and is refused by the summary test below.
    if (!listRoot.empty() && (merge || !arguments.empty()))
    {
      throw CLI::ExcludesError("--list takes neither FOLDER nor --merge", CLI::ExitCodes::ExcludesError);
    }
    if (!datasetFileFolder.empty() && (merge || !listRoot.empty() || !arguments.empty() || !output.empty()))
    {
      throw CLI::ExcludesError("--write-dataset-file takes no FOLDER, --list, --merge or --output", CLI::ExitCodes::ExcludesError);
    }
    // Unlike measuring, a merge has no default: "." is a folder, not a table.
    if (merge && arguments.empty())
    {
      throw CLI::ValidationError("--merge", "needs the tables to merge");
    }
    // This test covers the clashes of --summary with all the other jobs, which the tests above do
    // not mention. --output is allowed, as the summary is written through the table target.
    if (summary && (merge || !listRoot.empty() || !datasetFileFolder.empty() || arguments.empty()))
    {
      throw CLI::ValidationError("--summary", "needs the tables to summarise, and no --merge, --list or "
                                              "--write-dataset-file");
    }
  }
  catch (const CLI::ParseError& error)
  {
    // --help arrives here as a ParseError too, with code 0; real errors have various codes, which
    // all become 2.
    return app.exit(error) == 0 ? 0 : 2;
  }
  if (!datasetFileFolder.empty())
  {
    // Returns before the table target exists, so this job neither opens nor finishes any table.
    return writeStartingDatasetFile(datasetFileFolder);
  }

  // Called before the target is made, so that no temporary file exists at a time when a stop
  // signal would find no clean-up in place.
  cleanUpOnStopSignals();
  // Opened before any work, so that an output that cannot be written is reported at once and not
  // after a long measurement. An empty `output` means standard output.
  TableTarget target(output);
  if (!target.problem().empty())
  {
    std::cerr << target.problem() << std::endl;
    return 2;
  }
  int status = 0;
  if (!listRoot.empty())
  {
    status = listDatasets(listRoot, target.out());
  }
  else if (summary)
  {
    // A status of 1 goes on to the finish below: the summary is complete, though something was
    // left out of it.
    status = summariseTables(arguments, target.out());
    // Nothing to summarise: no file (the temporary goes with the target).
    if (status == 2)
    {
      return status;
    }
  }
  else if (merge)
  {
    std::string why;
    if (!mergeTables(arguments, target.out(), why))
    {
      std::cerr << why << std::endl;
      // Leaves without finishing the target, so a refused merge does not produce a partly filled
      // output file.
      return 2;
    }
  }
  else
  {
    // The default folder is filled in here and not at the option, because --list and
    // --write-dataset-file refuse a FOLDER and --merge and --summary need theirs named.
    if (arguments.empty())
    {
      arguments.push_back(".");
    }
    // One header serves the whole table. The runs that a batch starts are given --no-header, so
    // their rows can be joined below this one.
    if (!noHeader)
    {
      target.out() << measure::figuresTableHeader << '\n';
    }
    bool noneRead = false;
    // A single dataset is measured in this process and gets all the cores: --jobs 8 with one
    // folder means eight cores for it, while with several folders it means up to eight datasets
    // side by side.
    if (arguments.size() == 1)
    {
      // The empty text switches the cache off in measureFolder, both for the loader and for the
      // wait at its end.
      const std::string cache = settings.noCache ? std::string() : GeometryCache::defaultFolder();
      status = measureFolder(arguments.front(), target.out(), settings.jobs, cache);
      // For one dataset status 3 is enough to know that there are no rows.
      noneRead = status == 3;
    }
    else
    {
      settings.program = thisProgram(argv[0]);
      // A batch reports noneRead separately because its status cannot tell: with three folders of
      // which one is missing it is 3, yet the other two have rows to keep.
      status = measureBatch(arguments, settings, target.out(), noneRead);
    }
    // No dataset at all: no table file (the temporary goes with the target).
    if (noneRead && !output.empty())
    {
      return status;
    }
  }
  // The finish comes last, when all rows are in; if it fails the table is not delivered, and 2
  // reports that in place of the measuring status.
  return target.finish() ? status : 2;
}
