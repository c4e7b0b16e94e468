#ifndef PEXORA_SCENE_MODELS_H
#define PEXORA_SCENE_MODELS_H

// The dataset's models as the scene draws them: each file read through the
// loader with its console lines, its geometry placed where the dataset puts
// it (ModelPlacement.h), in its colour and opacity, raised as it is drawn.

#include "Dataset.h"
#include "ModelPlacement.h"

#include <vtkSmartPointer.h>

#include <string>

class vtkActor;
class vtkPolyData;
class vtkProperty;

namespace pexora
{
class ModelLoader;

Placement placementOf(const Dataset& dataset, const DatasetModel& model);

// The actor of one model. A volume's actor takes the property the display
// modes hold and draws in slices (SlicedMapper); any other its own property.
// A barrel of a dataset file whose placed size cannot be a barrel's is
// named on standard error: "Warning: FILE: 0.3 um across: is `units`
// right?".
vtkSmartPointer<vtkActor> makeSceneModel(const Dataset& dataset, const DatasetModel& model,
  const std::string& file, vtkProperty* volumeProperty, ModelLoader& loader);

// The dataset's volume of this role, or a stand-in in the role's colour
// for the one it lacks.
DatasetModel volumeModel(const Dataset& dataset, DatasetRole role);

// A volume the dataset lacks: no geometry, never drawn, its property the
// display modes' all the same, so that they and the legend need not ask.
vtkSmartPointer<vtkActor> makeAbsentVolume(vtkProperty* property);

// The model's decimated copy, taken from the loader, placed as its model.
vtkSmartPointer<vtkPolyData> placedCoarse(
  const Placement& placement, const std::string& file, ModelLoader& loader);
}

#endif
