#ifndef PEXORA_PAGE_CAMERA_H
#define PEXORA_PAGE_CAMERA_H

// The camera a page of the scene opens with and goes back to: the viewer's
// start camera, or one that frames a dataset's models.

#include "SceneModel.h"

#include <array>
#include <vector>

namespace pexora
{
struct PageCamera
{
  std::array<double, 3> position;
  std::array<double, 3> focalPoint;
  std::array<double, 3> viewUp;
  double viewAngle;
};

// The viewer's camera at the start.
PageCamera startPageCamera();

// A start camera for a dataset not in the reference layout: from the
// reference camera's side (+x, z up) at the distance that frames the
// models' bounds (xmin xmax ymin ymax zmin zmax), as VTK's ResetCamera
// frames them.
PageCamera framingPageCamera(const std::array<double, 6>& bounds);
// The same for the models with faces, drawn raises included.
PageCamera framingPageCamera(const std::vector<ExportedModel>& models);
}

#endif
