/*
 * Turns the mouse-like field made in memory into a folder of mesh files with a dataset file beside
 * them. The surfaces are checked and written one by one, scaled from micrometres to the dataset's
 * unit. The dataset file comes last, so it is written only once the models it names have been.
 */
#include "MouseFieldFiles.h"

#include "DatasetFile.h"
#include "MouseField.h"
#include "SurfaceChecks.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace pexora
{
namespace
{
bool writeDatasetFile(const Dataset& dataset, const std::string& path)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << datasetFileText(dataset);
  // Closing flushes the buffer, so a write that fails only then still shows in the test below.
  out.close();
  if (!out)
  {
    std::cerr << "PexoraRefData: cannot write " << path << "\n";
    return false;
  }
  return true;
}
}

bool writeMouseField(const std::string& folder, long volumeTriangles, std::uint64_t variant)
{
  MouseField field;
  if (!makeMouseField(volumeTriangles, variant, field))
  {
    return false;
  }
  // At 1000 micrometres per unit this is 0.001.
  const double scale = 1.0 / field.dataset.micrometresPerUnit;
  for (std::size_t m = 0; m < field.files.size(); ++m)
  {
    // Files and models share their order, so one index serves both.
    const DatasetModel& model = field.dataset.models[m];
    const FieldFile& file = field.files[m];
    const std::string path = (std::filesystem::path(folder) / model.file).string();
    if (!isClosed(file.surface, model.name) || !writeMeshFile(file.surface, file.format, scale, path))
    {
      return false;
    }
    if (model.role != DatasetRole::Barrel)
    {
      std::cout << model.file << ": " << file.surface->GetNumberOfPolys() << " triangles\n";
    }
  }
  return writeDatasetFile(field.dataset, (std::filesystem::path(folder) / datasetFileName).string());
}
}
