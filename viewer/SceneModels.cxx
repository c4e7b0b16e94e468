#include "SceneModels.h"

#include "DirectBufferMapper.h"
#include "ModelLoader.h"
#include "ModelLoading.h"
#include "SlicedMapper.h"

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>

#include <iostream>

namespace pexora
{
Placement placementOf(const Dataset& dataset, const DatasetModel& model)
{
  return { dataset.micrometresPerUnit, model.offset };
}

vtkSmartPointer<vtkActor> makeSceneModel(const Dataset& dataset, const DatasetModel& model,
  const std::string& file, vtkProperty* volumeProperty, ModelLoader& loader)
{
  const vtkSmartPointer<vtkPolyData> geometry =
    placeModel(readVrmlPolyData(file, loader), placementOf(dataset, model));
  // The reference layout has no units to get wrong, and its console lines
  // stay as they were.
  if (model.role == DatasetRole::Barrel && !dataset.datasetFile.empty())
  {
    const std::string warning = barrelSizeWarning(geometry);
    if (!warning.empty())
    {
      std::cerr << "Warning: " << file << ": " << warning << std::endl;
    }
  }

  vtkNew<vtkActor> actor;
  if (volumeProperty)
  {
    // Drawn in slices, so that a still frame gives way to input inside a
    // volume of millions of triangles too.
    vtkNew<SlicedMapper> mapper;
    mapper->SetInputData(geometry);
    mapper->ScalarVisibilityOff();
    actor->SetMapper(mapper);
    actor->SetProperty(volumeProperty);
  }
  else
  {
    vtkNew<DirectBufferMapper> mapper;
    mapper->SetInputData(geometry);
    // Files may carry colour scalars; the model is drawn in its own colour.
    mapper->ScalarVisibilityOff();
    actor->SetMapper(mapper);
    vtkNew<vtkProperty> property;
    property->SetColor(model.colour.red, model.colour.green, model.colour.blue);
    property->SetOpacity(model.opacity);
    actor->SetProperty(property);
  }
  if (model.drawnRaise != 0)
  {
    actor->AddPosition(0, 0, model.drawnRaise);
  }
  return actor;
}

DatasetModel volumeModel(const Dataset& dataset, DatasetRole role)
{
  if (const std::optional<std::size_t> m = roleIndex(dataset, role))
  {
    return dataset.models[*m];
  }
  DatasetModel absent;
  absent.colour = role == DatasetRole::Control ? Colour{ 0, 1, 0 } : Colour{ 1, 0, 0 };
  return absent;
}

vtkSmartPointer<vtkActor> makeAbsentVolume(vtkProperty* property)
{
  vtkNew<SlicedMapper> mapper;
  vtkNew<vtkActor> actor;
  actor->SetMapper(mapper);
  actor->SetProperty(property);
  return actor;
}

vtkSmartPointer<vtkPolyData> placedCoarse(
  const Placement& placement, const std::string& file, ModelLoader& loader)
{
  return placeModel(loader.takeCoarse(file), placement);
}
}
