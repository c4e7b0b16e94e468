// Writes the viewer's reference data: the 19 barrels of a synthetic barrel
// field and two density volumes over it, as VRML 2.0 files in world
// coordinates (micrometres).
//
//   PexoraRefData <folder> [--volume-triangles N]

#include "BarrelField.h"
#include "DensityVolumes.h"
#include "SurfaceChecks.h"
#include "VrmlFile.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace
{
constexpr double BarrelColour[3] = { 1.0, 0.7, 0.7 };
constexpr long FewestTriangles = 10000;

struct Options
{
  std::string Folder;
  long VolumeTriangles = DefaultVolumeTriangles;
};

bool ParseOptions(int argc, char* argv[], Options& options)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string word = argv[i];
    if (word == "--volume-triangles" && i + 1 < argc)
    {
      char* end = nullptr;
      options.VolumeTriangles = std::strtol(argv[++i], &end, 10);
      if (*end != '\0' || options.VolumeTriangles < FewestTriangles)
      {
        return false;
      }
    }
    else if (options.Folder.empty() && !word.empty() && word[0] != '-')
    {
      options.Folder = word;
    }
    else
    {
      return false;
    }
  }
  return !options.Folder.empty();
}

bool WriteBarrels(const std::vector<Barrel>& field, const std::filesystem::path& folder)
{
  for (const Barrel& barrel : field)
  {
    const std::string name = "Barrel" + barrel.Name;
    if (!IsClosed(barrel.Surface, name) ||
      !WriteVrmlFile(barrel.Surface, BarrelColour, (folder / (name + ".vrml")).string()))
    {
      return false;
    }
  }
  return true;
}

bool WriteVolumes(const std::vector<DensityVolume>& volumes, const std::filesystem::path& folder)
{
  for (const DensityVolume& volume : volumes)
  {
    if (!IsClosed(volume.Surface, volume.FileName) ||
      !WriteVrmlFile(volume.Surface, volume.Colour, (folder / volume.FileName).string()))
    {
      return false;
    }
    std::cout << volume.FileName << ": " << volume.Surface->GetNumberOfPolys() << " triangles\n";
  }
  return true;
}
}

int main(int argc, char* argv[])
{
  Options options;
  if (!ParseOptions(argc, argv, options))
  {
    std::cerr << "usage: PexoraRefData <folder> [--volume-triangles N]\n"
              << "  N: about how many triangles each density volume has (at least "
              << FewestTriangles << ", default " << DefaultVolumeTriangles << ")\n";
    return 2;
  }

  const std::filesystem::path folder(options.Folder);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
  {
    std::cerr << "PexoraRefData: cannot create " << folder << ": " << error.message() << "\n";
    return 1;
  }

  const std::vector<Barrel> field = MakeBarrelField();
  if (!IsWellSeparated(field) || !WriteBarrels(field, folder))
  {
    return 1;
  }
  std::vector<DensityVolume> volumes;
  if (!MakeDensityVolumes(field, options.VolumeTriangles, volumes) ||
    !WriteVolumes(volumes, folder))
  {
    return 1;
  }
  return 0;
}
