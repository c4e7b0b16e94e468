#include "PeelingRenderer.h"

#include <vtkCamera.h>
#include <vtkMatrix4x4.h>
#include <vtkObjectFactory.h>
#include <vtkOpenGLRenderWindow.h>
#include <vtkOpenGLState.h>
#include <vtkProp.h>
#include <vtk_glew.h>

#include <algorithm>
#include <cmath>

namespace pexora
{
namespace
{
// Pixels added around the projected bounds: rasterisation may touch the
// pixel next to an edge that lies on a pixel boundary.
constexpr int margin = 2;
}

vtkStandardNewMacro(PeelingRenderer);

vtkSmartPointer<vtkRenderer> makePeelingRenderer()
{
  return vtkSmartPointer<PeelingRenderer>::New();
}

bool PeelingRenderer::translucentBox(std::array<int, 4>& box)
{
  int width = 0;
  int height = 0;
  int x0 = 0;
  int y0 = 0;
  this->GetTiledSizeAndOrigin(&width, &height, &x0, &y0);
  vtkCamera* camera = this->GetActiveCameraAndResetIfCreated();
  if (width <= 0 || height <= 0 || !camera)
  {
    return false;
  }
  // World to normalised device coordinates, as the camera draws this frame.
  vtkMatrix4x4* toDevice =
    camera->GetCompositeProjectionTransformMatrix(this->GetTiledAspectRatio(), -1, 1);

  double low[2] = { 1, 1 };
  double high[2] = { -1, -1 };
  bool any = false;
  for (int p = 0; p < this->PropArrayCount; ++p)
  {
    vtkProp* prop = this->PropArray[p];
    if (!prop->GetVisibility() || !prop->HasTranslucentPolygonalGeometry())
    {
      continue;
    }
    const double* bounds = prop->GetBounds();
    if (!bounds)
    {
      return false;
    }
    any = true;
    for (int corner = 0; corner < 8; ++corner)
    {
      const double world[4] = { bounds[corner & 1], bounds[2 + ((corner >> 1) & 1)],
        bounds[4 + ((corner >> 2) & 1)], 1.0 };
      double device[4];
      toDevice->MultiplyPoint(world, device);
      if (device[3] <= 0)
      {
        return false; // behind the camera: the projection folds over
      }
      for (int axis = 0; axis < 2; ++axis)
      {
        const double ndc = std::clamp(device[axis] / device[3], -1.0, 1.0);
        low[axis] = std::min(low[axis], ndc);
        high[axis] = std::max(high[axis], ndc);
      }
    }
  }
  if (!any)
  {
    return false;
  }
  const int size[2] = { width, height };
  const int origin[2] = { x0, y0 };
  int first[2];
  int last[2];
  for (int axis = 0; axis < 2; ++axis)
  {
    const double scale = 0.5 * size[axis];
    first[axis] = std::max(0, static_cast<int>(std::floor((low[axis] + 1) * scale)) - margin);
    last[axis] =
      std::min(size[axis], static_cast<int>(std::ceil((high[axis] + 1) * scale)) + margin);
    if (last[axis] <= first[axis])
    {
      return false;
    }
  }
  box = { origin[0] + first[0], origin[1] + first[1], last[0] - first[0], last[1] - first[1] };
  return true;
}

void PeelingRenderer::DeviceRenderTranslucentPolygonalGeometry(vtkFrameBufferObjectBase* fbo)
{
  auto* window = vtkOpenGLRenderWindow::SafeDownCast(this->RenderWindow);
  // A frame that gave way to input is never shown: its peels (and, in the
  // first frame, their textures) would only keep the input waiting.
  if (window && window->GetAbortRender())
  {
    return;
  }
  std::array<int, 4> box;
  if (!this->Narrowing || !this->UseDepthPeeling || !window || !this->translucentBox(box))
  {
    int width = 0;
    int height = 0;
    int x0 = 0;
    int y0 = 0;
    this->GetTiledSizeAndOrigin(&width, &height, &x0, &y0);
    this->LastBox = { x0, y0, width, height };
    this->Superclass::DeviceRenderTranslucentPolygonalGeometry(fbo);
    return;
  }
  this->LastBox = box;
  vtkOpenGLState* state = window->GetState();
  // The camera leaves the scissor test on, boxed to the viewport; both are
  // put back for the passes that follow.
  vtkOpenGLState::ScopedglScissor savedBox(state);
  vtkOpenGLState::ScopedglEnableDisable savedTest(state, GL_SCISSOR_TEST);
  state->vtkglEnable(GL_SCISSOR_TEST);
  state->vtkglScissor(box[0], box[1], box[2], box[3]);
  this->Superclass::DeviceRenderTranslucentPolygonalGeometry(fbo);
}
}
