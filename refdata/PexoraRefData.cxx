// Writes the viewer's reference data: the 19 barrels of a synthetic barrel
// field and two density volumes over it, as VRML 2.0 files in world
// coordinates (micrometres).
//
//   PexoraRefData <folder> [--volume-triangles N] [--variant K]

#include "BarrelField.h"
#include "DensityVolumes.h"
#include "SurfaceChecks.h"
#include "VrmlExport.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace
{
using namespace pexora;

constexpr double barrelColour[3] = { 1.0, 0.7, 0.7 };
constexpr long fewestTriangles = 10000;

struct Options
{
  std::string folder;
  long volumeTriangles = defaultVolumeTriangles;
  unsigned long variant = 0;
};

bool parseOptions(int argc, char* argv[], Options& options)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string word = argv[i];
    if (word == "--volume-triangles" && i + 1 < argc)
    {
      char* end = nullptr;
      options.volumeTriangles = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || options.volumeTriangles < fewestTriangles)
      {
        return false;
      }
    }
    else if (word == "--variant" && i + 1 < argc)
    {
      char* end = nullptr;
      options.variant = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || argv[i][0] == '-')
      {
        return false;
      }
    }
    else if (options.folder.empty() && !word.empty() && word[0] != '-')
    {
      options.folder = word;
    }
    else
    {
      return false;
    }
  }
  return !options.folder.empty();
}

bool writeBarrels(const std::vector<Barrel>& field, const std::filesystem::path& folder)
{
  for (const Barrel& barrel : field)
  {
    const std::filesystem::path file(barrel.file);
    if (!isClosed(barrel.surface, file.stem().string()) ||
      !writeVrmlFile(barrel.surface, barrelColour, (folder / file).string()))
    {
      return false;
    }
  }
  return true;
}

bool writeVolumes(const std::vector<DensityVolume>& volumes, const std::filesystem::path& folder)
{
  for (const DensityVolume& volume : volumes)
  {
    if (!isClosed(volume.surface, volume.fileName) ||
      !writeVrmlFile(volume.surface, volume.colour, (folder / volume.fileName).string()))
    {
      return false;
    }
    std::cout << volume.fileName << ": " << volume.surface->GetNumberOfPolys() << " triangles\n";
  }
  return true;
}
}

int main(int argc, char* argv[])
{
  Options options;
  if (!parseOptions(argc, argv, options))
  {
    std::cerr << "usage: PexoraRefData <folder> [--volume-triangles N] [--variant K]\n"
              << "  N: about how many triangles each density volume has (at least "
              << fewestTriangles << ", default " << defaultVolumeTriangles << ")\n"
              << "  K: another animal's volumes over the same barrels (default 0, the reference data);\n"
              << "     a K whose volume would be cut open by its grid is refused\n";
    return 2;
  }

  const std::filesystem::path folder(options.folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
  {
    std::cerr << "PexoraRefData: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }

  const std::vector<Barrel> field = makeBarrelField();
  if (!isWellSeparated(field) || !writeBarrels(field, folder))
  {
    return 1;
  }
  std::vector<DensityVolume> volumes;
  if (!makeDensityVolumes(field, options.volumeTriangles, volumes, options.variant) ||
    !writeVolumes(volumes, folder))
  {
    return 1;
  }
  return 0;
}
