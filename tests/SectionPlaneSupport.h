/*
 * Gives the section plane's tests their key events and reads the plane and the models' bounds out
 * of a viewer's live scene.
 */
#ifndef PEXORA_SECTION_PLANE_SUPPORT_H
#define PEXORA_SECTION_PLANE_SUPPORT_H

#include "OffscreenViewer.h"
#include "SectionPlane.h"

#include <vtkActor.h>
#include <vtkBoundingBox.h>
#include <vtkCamera.h>
#include <vtkPlane.h>

#include <array>
#include <string>

// What the section plane's tests share: its keys and where it lies.
namespace pexora::test
{
const std::string cKey = key("c", 99);
const std::string upKey = key("Up", 0);
const std::string downKey = key("Down", 0);

inline pexora::SectionPlane& section(OffscreenViewer& viewer)
{
  return *viewer.scene.desk->section;
}

inline std::array<double, 3> planeOrigin(OffscreenViewer& viewer)
{
  std::array<double, 3> point;
  // The values are copied out, so a start point read here keeps its numbers when the plane moves
  // later.
  section(viewer).plane()->GetOrigin(point.data());
  return point;
}

inline std::array<double, 3> planeNormal(OffscreenViewer& viewer)
{
  std::array<double, 3> n;
  section(viewer).plane()->GetNormal(n.data());
  return n;
}

// The union of the models' bounds.
inline vtkBoundingBox fieldBox(OffscreenViewer& viewer)
{
  // A new box is empty and takes the first model's bounds as they are; without models it stays
  // invalid.
  vtkBoundingBox field;
  for (vtkActor* model : viewer.scene.models)
  {
    field.AddBounds(model->GetBounds());
  }
  return field;
}
}

#endif
