#include "DatasetModels.h"

#include "MeshFromPolyData.h"
#include "ModelTable.h"

#include <filesystem>
#include <iostream>

namespace pexora
{
DatasetModels takeModels(ModelLoader& loader, const std::vector<std::string>& paths, ToolWords words)
{
  DatasetModels models;
  models.paths = paths;
  models.reported.assign(modelTable.size(), false);
  for (std::size_t m = 0; m < modelTable.size(); ++m)
  {
    ModelLoader::Result result = loader.take(paths[m]);
    std::string problem;
    if (!result.geometry)
    {
      problem = result.problem.empty() ? "it gave no geometry" : result.problem;
      std::cerr << "Cannot " << words.verb << " " << paths[m] << ": " << problem << std::endl;
      models.allRead = false;
      models.reported[m] = true;
    }
    else if (!result.warning.empty())
    {
      std::cerr << words.doing << " " << paths[m] << " " << result.warning << std::endl;
    }
    models.geometry.push_back(result.geometry);
    models.problems.push_back(problem);
  }
  return models;
}

measure::DatasetFigures measureModels(const DatasetModels& models)
{
  std::vector<measure::NamedMesh> meshes;
  for (std::size_t m = 0; m < modelTable.size(); ++m)
  {
    meshes.push_back({ modelTable[m].name, measure::meshFromPolyData(models.geometry[m]) });
  }
  const measure::NamedMesh control = std::move(meshes[controlIndex]);
  const measure::NamedMesh deprived = std::move(meshes[deprivedIndex]);
  // The barrels lead the table.
  meshes.resize(barrelCount());
  measure::DatasetFigures figures = measure::measureDataset(control, deprived, meshes);

  // Why some of a model's figures read NA, unless its file was reported
  // (a file of points or lines alone has geometry but no surface).
  std::vector<const measure::ModelFigures*> measured = { &figures.control, &figures.deprived };
  for (const measure::ModelFigures& barrel : figures.barrels)
  {
    measured.push_back(&barrel);
  }
  for (const measure::ModelFigures* model : measured)
  {
    const std::size_t m = modelIndex(model->name);
    if (!models.reported[m] && !model->undefinedWhy.empty())
    {
      std::cerr << "Figures NA for " << models.paths[m] << ": "
                << (model->hasGeometry ? model->undefinedWhy +
                        "; volume, centroid, Dice, outside volumes and shares need a closed surface"
                                       : std::string("it holds no faces, only points or lines"))
                << std::endl;
    }
  }
  return figures;
}

std::string datasetName(const std::string& folder)
{
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path full = fs::weakly_canonical(fs::absolute(folder), error);
  return (error ? fs::path(folder) : full).filename().string();
}
}
