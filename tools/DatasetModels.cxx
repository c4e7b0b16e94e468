#include "DatasetModels.h"

#include "MeshFromPolyData.h"
#include "ModelPlacement.h"

#include <filesystem>
#include <iostream>
#include <optional>

namespace pexora
{
namespace
{
// The mesh of a model, whose geometry is let go of then.
measure::Mesh takeMesh(DatasetModels& models, std::size_t m)
{
  measure::Mesh mesh = measure::meshFromPolyData(models.geometry[m]);
  models.geometry[m] = nullptr;
  return mesh;
}

// The volume of one role as the figures take it: named by its role, empty
// when the dataset has none.
measure::NamedMesh volumeMesh(const Dataset& dataset, DatasetModels& models, DatasetRole role, const char* name)
{
  const std::optional<std::size_t> m = roleIndex(dataset, role);
  return { name, m ? takeMesh(models, *m) : measure::Mesh{} };
}

void reportNA(const measure::ModelFigures& figures, const std::string& path)
{
  if (figures.undefinedWhy.empty())
  {
    return;
  }
  std::cerr << "Figures NA for " << path << ": "
            << (figures.hasGeometry ? figures.undefinedWhy +
                    "; volume, centroid, Dice, outside volumes and shares need a closed surface"
                                    : std::string("it holds no faces, only points or lines"))
            << std::endl;
}
}

bool measured(const DatasetModel& model)
{
  return model.role != DatasetRole::Context;
}

std::vector<std::string> pathsToRead(const Dataset& dataset, const std::vector<std::string>& paths, bool contextToo)
{
  std::vector<std::string> read;
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    if (contextToo || measured(dataset.models[m]))
    {
      read.push_back(paths[m]);
    }
  }
  return read;
}

DatasetModels takeModels(ModelLoader& loader, const Dataset& dataset, const std::vector<std::string>& paths,
  ToolWords words, bool contextToo)
{
  DatasetModels models;
  models.paths = paths;
  const std::size_t count = dataset.models.size();
  models.geometry.resize(count);
  models.reported.assign(count, false);
  models.problems.resize(count);
  for (std::size_t m = 0; m < count; ++m)
  {
    const DatasetModel& model = dataset.models[m];
    if (!contextToo && !measured(model))
    {
      continue;
    }
    ModelLoader::Result result = loader.take(paths[m]);
    if (!result.geometry)
    {
      models.problems[m] = result.problem.empty() ? "it gave no geometry" : result.problem;
      std::cerr << "Cannot " << words.verb << " " << paths[m] << ": " << models.problems[m] << std::endl;
      models.allRead = false;
      models.reported[m] = true;
      continue;
    }
    if (!result.warning.empty())
    {
      std::cerr << words.doing << " " << paths[m] << " " << result.warning << std::endl;
    }
    models.geometry[m] = placeModel(result.geometry, { dataset.micrometresPerUnit, model.offset });
    // Asked of a dataset file's units only: the reference layout has none,
    // and the tests' small boxes are barrels of it.
    if (model.role == DatasetRole::Barrel && !dataset.datasetFile.empty())
    {
      const std::string size = barrelSizeWarning(models.geometry[m]);
      if (!size.empty())
      {
        std::cerr << words.doing << " " << paths[m] << ": " << size << std::endl;
      }
    }
  }
  return models;
}

measure::DatasetFigures measureModels(const Dataset& dataset, const DatasetModels& models, unsigned threads)
{
  // The copy holds the same geometry: letting go of it frees nothing.
  DatasetModels held = models;
  return measureModelsReleasing(dataset, held, threads);
}

measure::DatasetFigures measureModelsReleasing(const Dataset& dataset, DatasetModels& models, unsigned threads)
{
  const std::vector<std::size_t> barrelRows = barrelIndices(dataset);
  std::vector<measure::NamedMesh> barrels;
  for (const std::size_t m : barrelRows)
  {
    barrels.push_back({ dataset.models[m].name, takeMesh(models, m) });
  }
  measure::NamedMesh control = volumeMesh(dataset, models, DatasetRole::Control, "control");
  measure::NamedMesh deprived = volumeMesh(dataset, models, DatasetRole::Deprived, "deprived");
  measure::DatasetFigures figures =
    measure::measureDataset(control, deprived, barrels, measure::defaultSamples, threads);

  // Why some of a model's figures read NA, unless its file was reported
  // (a file of points or lines alone has geometry but no surface).
  const std::pair<DatasetRole, const measure::ModelFigures*> volumes[] = {
    { DatasetRole::Control, &figures.control },
    { DatasetRole::Deprived, &figures.deprived },
  };
  for (const auto& [role, volume] : volumes)
  {
    const std::optional<std::size_t> m = roleIndex(dataset, role);
    if (!m)
    {
      std::cerr << "Figures NA for " << volume->name << ": " << dataset.datasetFile << " names no " << volume->name
                << " volume" << std::endl;
    }
    else if (!models.reported[*m])
    {
      reportNA(*volume, models.paths[*m]);
    }
  }
  for (std::size_t b = 0; b < barrelRows.size(); ++b)
  {
    if (!models.reported[barrelRows[b]])
    {
      reportNA(figures.barrels[b], models.paths[barrelRows[b]]);
    }
  }
  return figures;
}
}
