/*
 * Makes one barrel field and uses it for every animal, so that animals differ in their density
 * volumes and not in their barrels. For each animal the barrels are written first, then the
 * volumes are made, narrowed if the group asks for it and written, and the dataset file comes
 * last. The first failure ends the whole run and leaves what was already written in place.
 */
#include "AnimalGroups.h"

#include "BarrelField.h"
#include "Dataset.h"
#include "DatasetFile.h"
#include "DensityVolumes.h"
#include "FieldFiles.h"

#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <fstream>
#include <iostream>

namespace pexora
{
namespace
{
namespace fs = std::filesystem;

// The surface narrowed in x and y about the middle of its bounds.
vtkSmartPointer<vtkPolyData> narrowed(vtkPolyData* surface, double scale)
{
  double bounds[6];
  surface->GetBounds(bounds);
  const double middle[2] = { (bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2 };
  vtkNew<vtkTransform> transform;
  // The call made last acts on the points first: with the middle at x = 100 and a scale of 0.8, x
  // = 150 goes to 50, then 40, then 140.
  transform->Translate(middle[0], middle[1], 0);
  transform->Scale(scale, scale, 1);
  transform->Translate(-middle[0], -middle[1], 0);
  vtkNew<vtkTransformPolyDataFilter> filter;
  filter->SetInputData(surface);
  filter->SetTransform(transform);
  filter->Update();
  return filter->GetOutput();
}

bool writeDatasetFile(const Dataset& dataset, const fs::path& path)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << datasetFileText(dataset);
  // Closing flushes the buffer, so the test below catches a failed open, write or flush alike.
  out.close();
  if (!out)
  {
    std::cerr << "PexoraRefData: cannot write " << path.string() << "\n";
    return false;
  }
  return true;
}

bool writeAnimal(const std::vector<Barrel>& field, const AnimalGroup& group, unsigned variant, long triangles,
  const fs::path& folder)
{
  const fs::path models = folder / "vrmlData";
  std::vector<DensityVolume> volumes;
  if (!createFolder(models) || !writeBarrels(field, models) ||
    !makeDensityVolumes(field, triangles, volumes, variant))
  {
    return false;
  }
  const Dataset& reference = builtInDataset();
  const std::string deprivedFile =
    fs::path(reference.models[*roleIndex(reference, DatasetRole::Deprived)].file).filename().string();
  for (DensityVolume& volume : volumes)
  {
    // At a scale of exactly 1.0 the surface skips the filter and stays as it was made.
    if (volume.fileName == deprivedFile && group.deprivedScale != 1.0)
    {
      volume.surface = narrowed(volume.surface, group.deprivedScale);
    }
  }
  if (!writeVolumes(volumes, models))
  {
    return false;
  }
  Dataset dataset = reference;
  dataset.animal = folder.filename().string();
  dataset.group = group.group;
  return writeDatasetFile(dataset, folder / datasetFileName);
}
}

bool writeAnimalGroups(const std::string& folder, long triangles)
{
  const std::vector<Barrel> field = makeBarrelField();
  for (const AnimalGroup& group : animalGroups)
  {
    for (std::size_t k = 0; k < std::size(animalVariants); ++k)
    {
      // For k = 1 the second group gives "trimmed-2", made from variant 3; writeAnimal takes the
      // animal's name back from this folder name.
      const std::string animal = std::string(group.group) + "-" + std::to_string(k + 1);
      if (!writeAnimal(field, group, animalVariants[k], triangles, fs::path(folder) / animal))
      {
        return false;
      }
    }
  }
  return true;
}
}
