#ifndef PEXORA_SCENE_PROPS_H
#define PEXORA_SCENE_PROPS_H

// What the scene places around the models (SceneLayout.h, WindowLayout.h):
// the two corner barrels' labels, the axes and the credit.

#include "SceneLayout.h"

#include <vtkSmartPointer.h>

class vtkActor;
class vtkFollower;
class vtkTextActor;

namespace pexora
{
vtkSmartPointer<vtkFollower> makeLabel(const LabelRow& row);
vtkSmartPointer<vtkTextActor> makeCredit();
vtkSmartPointer<vtkActor> makeAxes();
}

#endif
