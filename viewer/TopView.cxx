/*
 * Switches a renderer's camera between the state saved by attach() and a view straight down the z
 * axis with the barrel rows running across the screen. toggle() either restores that state or
 * calls showTop(), which measures the field along the rows and across them and backs the camera
 * off until it fits. attach() must come first, with the camera where toggling back should return
 * it.
 */
#include "TopView.h"

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pexora
{
namespace
{
// Room around the field, as a fraction of its size.
constexpr double margin = 1.08;

// False, with centre untouched, for an actor without geometry.
bool centreOf(vtkActor* actor, double centre[3])
{
  double* bounds = actor->GetBounds();
  if (!bounds || !vtkMath::AreBoundsInitialized(bounds))
  {
    return false;
  }
  for (int axis = 0; axis < 3; ++axis)
  {
    centre[axis] = (bounds[2 * axis] + bounds[2 * axis + 1]) / 2;
  }
  return true;
}

// Along the rows, in the xy plane: from each row's first barrel with
// geometry to its last. Without any, the x axis.
std::array<double, 2> rowDirection(const std::vector<std::vector<vtkActor*>>& rows)
{
  std::array<double, 2> sum = { 0, 0 };
  for (const auto& row : rows)
  {
    std::vector<std::array<double, 3>> centres;
    for (vtkActor* barrel : row)
    {
      std::array<double, 3> centre;
      if (centreOf(barrel, centre.data()))
      {
        centres.push_back(centre);
      }
    }
    // A single barrel gives no direction. The row vectors are summed unnormalised, so longer rows
    // weigh more.
    if (centres.size() >= 2)
    {
      sum[0] += centres.back()[0] - centres.front()[0];
      sum[1] += centres.back()[1] - centres.front()[1];
    }
  }
  // A sum of (3, 4) has length 5 and gives (0.6, 0.8). A zero sum cannot be normalised and falls
  // back to the x axis.
  const double length = std::hypot(sum[0], sum[1]);
  if (length == 0)
  {
    return { 1, 0 };
  }
  return { sum[0] / length, sum[1] / length };
}
}

CameraState cameraState(vtkRenderer* renderer)
{
  vtkCamera* camera = renderer->GetActiveCamera();
  CameraState state;
  camera->GetPosition(state.position.data());
  camera->GetFocalPoint(state.focalPoint.data());
  camera->GetViewUp(state.viewUp.data());
  state.viewAngle = camera->GetViewAngle();
  camera->GetClippingRange(state.clippingRange.data());
  return state;
}

void applyCameraState(vtkRenderer* renderer, const CameraState& state)
{
  vtkCamera* camera = renderer->GetActiveCamera();
  camera->SetPosition(state.position.data());
  camera->SetFocalPoint(state.focalPoint.data());
  camera->SetViewUp(state.viewUp.data());
  camera->SetViewAngle(state.viewAngle);
  camera->SetClippingRange(state.clippingRange.data());
}

void TopView::attach(vtkRenderer* renderer, const std::vector<std::vector<vtkActor*>>& rows,
  const std::vector<vtkActor*>& field)
{
  this->Renderer = renderer;
  this->Rows = rows;
  this->Field = field;
  this->Start = cameraState(renderer);
  this->Active = false;
}

// Going back restores the camera saved by attach(), not the one in use just before the top view.
void TopView::toggle()
{
  if (this->Active)
  {
    applyCameraState(this->Renderer, this->Start);
    this->Active = false;
  }
  else
  {
    this->showTop();
    this->Active = true;
  }
}

void TopView::showTop()
{
  // Screen axes: right along the rows; looking down -z, up is z x right.
  const std::array<double, 2> right = rowDirection(this->Rows);
  // For right = (0.6, 0.8) this is (-0.8, 0.6), a quarter turn anticlockwise.
  const std::array<double, 2> up = { -right[1], right[0] };

  constexpr double huge = std::numeric_limits<double>::max();
  double lowRight = huge, highRight = -huge, lowUp = huge, highUp = -huge;
  double bottom = huge, top = -huge;
  for (vtkActor* model : this->Field)
  {
    double* bounds = model->GetBounds();
    if (!bounds || !vtkMath::AreBoundsInitialized(bounds))
    {
      continue;
    }
    // The two bits of corner choose the low or high x and y: corner 2 is low x, high y. All four
    // are needed because the rows may run at an angle to the axes.
    for (int corner = 0; corner < 4; ++corner)
    {
      const double x = bounds[corner & 1];
      const double y = bounds[2 + (corner >> 1)];
      const double alongRight = x * right[0] + y * right[1];
      const double alongUp = x * up[0] + y * up[1];
      lowRight = std::min(lowRight, alongRight);
      highRight = std::max(highRight, alongRight);
      lowUp = std::min(lowUp, alongUp);
      highUp = std::max(highUp, alongUp);
    }
    bottom = std::min(bottom, bounds[4]);
    top = std::max(top, bounds[5]);
  }

  vtkCamera* camera = this->Renderer->GetActiveCamera();
  // Still true of the starting values only when no model had bounds.
  if (top < bottom)
  {
    // Nothing loaded: look down on the start camera's focal point.
    lowRight = highRight = lowUp = highUp = 0;
    bottom = top = this->Start.focalPoint[2];
  }
  // The middle is found in screen axes and turned back into scene coordinates below.
  const double midRight = (lowRight + highRight) / 2;
  const double midUp = (lowUp + highUp) / 2;
  const double focal[3] = { midRight * right[0] + midUp * up[0],
    midRight * right[1] + midUp * up[1], (bottom + top) / 2 };

  // Far enough that the field's top face, the nearest to the camera, fits
  // the narrower side of the window.
  const double aspect = this->Renderer->GetTiledAspectRatio();
  // Half the height the view must show. A field 200 along the rows and 50 across, in a window
  // twice as wide as high, needs max(25, 100 / 2) = 50. The lower limit on aspect avoids dividing
  // by zero.
  const double halfHeight =
    std::max((highUp - lowUp) / 2, (highRight - lowRight) / 2 / std::max(aspect, 1e-6));
  const double halfAngle = vtkMath::RadiansFromDegrees(camera->GetViewAngle() / 2);
  // Measured from the middle height, so the top face's offset is added. A half height of 50 at a
  // 30 degree view angle gives 54 / tan(15°), about 202, above the top face; the minimum of 1
  // keeps the camera off a field without extent.
  const double distance =
    (top - focal[2]) + std::max(margin * halfHeight / std::tan(halfAngle), 1.0);

  camera->SetFocalPoint(focal);
  camera->SetPosition(focal[0], focal[1], focal[2] + distance);
  camera->SetViewUp(up[0], up[1], 0);
  // The old near and far planes belonged to the previous position and could cut the field.
  this->Renderer->ResetCameraClippingRange();
}
}
