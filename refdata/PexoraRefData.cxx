// Writes the viewer's reference data: the 19 barrels of a synthetic barrel
// field and two density volumes over it, as VRML 2.0 files in world
// coordinates (micrometres); and, when asked, a mouse-like field in a lab's
// mix of mesh formats with its dataset file; or two groups of animals.
//
//   PexoraRefData [<folder>] [--mouse-field FOLDER] [--groups FOLDER] [--volume-triangles N] [--variant K]

#include "AnimalGroups.h"
#include "BarrelField.h"
#include "DensityVolumes.h"
#include "FieldFiles.h"
#include "MouseFieldFiles.h"
#include "SurfaceChecks.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace
{
using namespace pexora;

// The lower bound of --volume-triangles, also quoted in its help text.
constexpr long fewestTriangles = 10000;

constexpr const char* description = R"(Writes the synthetic reference data: 19 barrels and a control and a
deprived volume over them, as the VRML files the viewer reads from FOLDER.
With --mouse-field, writes a mouse-like field too (or only that): 33 barrels,
the two volumes and the field's outline in millimetres, as OBJ, STL and PLY
files with a pexora.toml that names them. With --groups, writes two groups
of four animals (or only those), each a folder with the reference layout's
files and a pexora.toml giving its animal and group: sham-1 ... sham-4 and
trimmed-1 ... trimmed-4, the same four variants in both groups, the trimmed
animals' deprived volume narrowed to 0.8 in x and y (0.64 of its volume).

Exit status: 0 when everything was written; 1 when a file could not be
written or the data came out wrong (the reason on standard error); 2 for
wrong options.)";

// CLI11 would take "-1" for the largest unsigned number.
const CLI::Validator unsignedNumber(
  [](std::string& text) { return !text.empty() && text[0] == '-' ? "a number from 0 on" : std::string(); }, "");

// The command line's values. An empty folder means that its output was not asked for, so main
// tests the three strings to choose what to write.
struct Options
{
  std::string folder;
  std::string mouseFolder;
  std::string groupsFolder;
  long volumeTriangles = defaultVolumeTriangles;
  unsigned long variant = 0;
};

// Makes and writes the barrels before the volumes, which are built over the same field. When a
// volume comes out wrong, the barrels' files are therefore already in the folder.
bool writeReferenceData(const Options& options)
{
  const std::filesystem::path folder(options.folder);
  if (!createFolder(folder))
  {
    return false;
  }
  const std::vector<Barrel> field = makeBarrelField();
  // Tested in this order so that no barrel is written from a field whose barrels touch or leave
  // the layer.
  if (!isWellSeparated(field) || !writeBarrels(field, folder))
  {
    return false;
  }
  std::vector<DensityVolume> volumes;
  // Both densities are made before either is written: if one is cut open by its grid, neither file
  // is written in this run.
  return makeDensityVolumes(field, options.volumeTriangles, volumes, options.variant) &&
    writeVolumes(volumes, folder);
}
}

// Parses the options, then writes each output asked for: the reference data, the mouse-like field,
// the groups. They can be combined in one run; the first that fails ends it with 1, and what was
// written before it stays.
int main(int argc, char* argv[])
{
  CLI::App app(description, "PexoraRefData");
  Options options;
  app.add_option("FOLDER", options.folder, "where the reference data's VRML files go");
  app.add_option("--mouse-field", options.mouseFolder,
       "write the mouse-like field and its pexora.toml into FOLDER")
    ->type_name("FOLDER");
  app.add_option("--groups", options.groupsFolder,
       "write two groups of four animals, each with its pexora.toml, into FOLDER")
    ->type_name("FOLDER");
  // The range check runs while parsing, so a count such as 5000 ends with status 2 before any
  // folder is made.
  app.add_option("--volume-triangles", options.volumeTriangles,
       "about how many triangles each density volume has (at least " + std::to_string(fewestTriangles) +
         ", default " + std::to_string(defaultVolumeTriangles) + ")")
    ->type_name("N")
    ->check(CLI::Range(fewestTriangles, 1L << 40));
  app.add_option("--variant", options.variant,
       "another animal's volumes over the same barrels (default 0, the reference data); a K whose "
       "volume would be cut open by its grid is refused")
    ->type_name("K")
    ->check(unsignedNumber);
  try
  {
    app.parse(argc, argv);
    // No single option is required, but at least one of the three is, which CLI11 is not told
    // above. Throwing its own error type sends this case through the same handler as a parse
    // error. A request for help has already left parse() by then.
    if (options.folder.empty() && options.mouseFolder.empty() && options.groupsFolder.empty())
    {
      throw CLI::RequiredError("FOLDER, --mouse-field or --groups");
    }
  }
  catch (const CLI::ParseError& error)
  {
    // CLI11 prints the message or the help text here. Help also arrives as a ParseError but exits
    // with 0; the library's other codes, such as 106 for a missing option, all become the 2 that
    // the description promises.
    return app.exit(error) == 0 ? 0 : 2;
  }

  if (!options.folder.empty() && !writeReferenceData(options))
  {
    return 1;
  }
  // The folder is made first because writeMouseField expects it to exist.
  if (!options.mouseFolder.empty() &&
    (!createFolder(options.mouseFolder) ||
      !writeMouseField(options.mouseFolder, options.volumeTriangles, options.variant)))
  {
    return 1;
  }
  // --variant is not passed on: the groups come with four variants of their own, the same in both.
  if (!options.groupsFolder.empty() && !writeAnimalGroups(options.groupsFolder, options.volumeTriangles))
  {
    return 1;
  }
  return 0;
}
