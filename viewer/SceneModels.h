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
// A barrel whose placed size cannot be a barrel's is named on standard
// error: "Warning: FILE: 0.3 um across: is `units` right?".
vtkSmartPointer<vtkActor> makeSceneModel(const Dataset& dataset, const DatasetModel& model,
  const std::string& file, vtkProperty* volumeProperty, ModelLoader& loader);

// The model's decimated copy, taken from the loader, placed as its model.
vtkSmartPointer<vtkPolyData> placedCoarse(
  const Placement& placement, const std::string& file, ModelLoader& loader);
}

#endif
