#ifndef PEXORA_VOLUME_PROPERTY_H
#define PEXORA_VOLUME_PROPERTY_H

#include "Dataset.h"

#include <vtkSmartPointer.h>

class vtkProperty;

namespace pexora
{
// A volume's surface property in its colour and start opacity. The display
// modes set the volumes' opacities from the window's first appearance on,
// before their files are read: the properties come first.
vtkSmartPointer<vtkProperty> makeVolumeProperty(const DatasetModel& model);
}

#endif
