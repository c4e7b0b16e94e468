/*
 * Makes the opening camera from the scene layout's constants, or moves it to fit given bounds. The
 * overload for models merges their raised bounds and hands them to the one for bounds.
 */
#include "PageCamera.h"

#include "SceneLayout.h"

#include <vtkBoundingBox.h>
#include <vtkPolyData.h>

#include <cmath>

namespace pexora
{
namespace
{
// VTK's default view angle, which the viewer's camera keeps.
constexpr double startViewAngle = 30.0;
}

PageCamera startPageCamera()
{
  PageCamera camera;
  for (int axis = 0; axis < 3; ++axis)
  {
    camera.position[axis] = cameraPosition[axis];
    camera.focalPoint[axis] = cameraFocalPoint[axis];
    camera.viewUp[axis] = cameraViewUp[axis];
  }
  camera.viewAngle = startViewAngle;
  return camera;
}

PageCamera framingPageCamera(const std::array<double, 6>& bounds)
{
  PageCamera camera = startPageCamera();
  double diagonal = 0;
  for (int axis = 0; axis < 3; ++axis)
  {
    camera.focalPoint[axis] = (bounds[2 * axis] + bounds[2 * axis + 1]) / 2;
    const double extent = bounds[2 * axis + 1] - bounds[2 * axis];
    diagonal += extent * extent;
  }
  // Half the box's diagonal is the radius of the sphere around it; a box without size gets 0.5.
  const double radius = (diagonal > 0 ? std::sqrt(diagonal) : 1.0) / 2;
  // Dividing by 360 gives half the view angle in radians: at 30 degrees the distance is radius /
  // sin(15 degrees), about 3.86 radii.
  const double distance = radius / std::sin(camera.viewAngle * M_PI / 360);
  camera.position = { camera.focalPoint[0] + distance, camera.focalPoint[1], camera.focalPoint[2] };
  return camera;
}

PageCamera framingPageCamera(const std::vector<ExportedModel>& models)
{
  vtkBoundingBox box;
  for (const ExportedModel& model : models)
  {
    if (model.geometry && model.geometry->GetNumberOfPolys() > 0)
    {
      double bounds[6];
      model.geometry->GetBounds(bounds);
      bounds[4] += model.model->drawnRaise;
      bounds[5] += model.model->drawnRaise;
      box.AddBounds(bounds);
    }
  }
  std::array<double, 6> bounds{};
  // With no faces at all the bounds stay zero, which frames the origin.
  if (box.IsValid())
  {
    box.GetBounds(bounds.data());
  }
  return framingPageCamera(bounds);
}
}
