#ifndef PEXORA_TOP_VIEW_H
#define PEXORA_TOP_VIEW_H

#include <vtkSmartPointer.h>

#include <array>
#include <vector>

class vtkActor;
class vtkRenderer;

namespace pexora
{
// Everything that makes a camera's view, kept by value.
struct CameraState
{
  std::array<double, 3> position;
  std::array<double, 3> focalPoint;
  std::array<double, 3> viewUp;
  double viewAngle;
  std::array<double, 2> clippingRange;
};

// The barrel field seen from above, the way barrel maps are drawn: the camera
// on the z axis above the field looking down, the rows running from left
// (arc 1) to right, the whole field in view. t switches to it; t in the top
// view goes back to the start camera, whatever was turned in between.
class TopView
{
public:
  // The renderer's camera as it is now is the start camera. A row is its
  // barrels from arc 1 onwards; the field is every model, for the framing.
  void attach(vtkRenderer* renderer, const std::vector<std::vector<vtkActor*>>& rows,
    const std::vector<vtkActor*>& field);

  void toggle();
  bool active() const { return this->Active; }
  // The top camera without switching to the top view, and back: for the
  // barrel map, which lays itself over whichever view was shown.
  void lookDown() { this->showTop(); }
  void setActive(bool active) { this->Active = active; }
  const CameraState& startCamera() const { return this->Start; }

private:
  void showTop();

  vtkRenderer* Renderer = nullptr; // not owned: the scene holds it
  std::vector<std::vector<vtkActor*>> Rows;
  std::vector<vtkActor*> Field;
  CameraState Start{};
  bool Active = false;
};

CameraState cameraState(vtkRenderer* renderer);
void applyCameraState(vtkRenderer* renderer, const CameraState& state);
}

#endif
