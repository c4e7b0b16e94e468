#include "VolumeProperty.h"

#include <vtkNew.h>
#include <vtkProperty.h>

namespace pexora
{
// All four colour terms are set so the lighting keeps the hue.
vtkSmartPointer<vtkProperty> makeVolumeProperty(const DatasetModel& model)
{
  const Colour& color = model.colour;
  vtkNew<vtkProperty> property;
  property->SetColor(color.red, color.green, color.blue);
  property->SetAmbientColor(color.red, color.green, color.blue);
  property->SetDiffuseColor(color.red, color.green, color.blue);
  property->SetSpecularColor(color.red, color.green, color.blue);
  property->SetOpacity(model.opacity);
  return property;
}
}
