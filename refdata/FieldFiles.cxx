/*
 * Puts the reference field's surfaces on disk as VRML files. Both writers take one surface at a
 * time, check that it is closed and only then write it; they stop at the first failure, so files
 * written before it stay in the folder. Neither makes the folder, so createFolder comes first.
 */
#include "FieldFiles.h"

#include "SurfaceChecks.h"
#include "VrmlExport.h"

#include <iostream>
#include <system_error>

namespace pexora
{
namespace
{
constexpr double barrelColour[3] = { 1.0, 0.7, 0.7 };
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

bool createFolder(const std::filesystem::path& folder)
{
  std::error_code error;
  // An existing folder also makes create_directories return false, so only the error code tells a
  // failure.
  std::filesystem::create_directories(folder, error);
  if (error)
  {
    std::cerr << "PexoraRefData: cannot create " << folder << ": " << error.message() << "\n";
    return false;
  }
  return true;
}
}
