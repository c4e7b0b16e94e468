#ifndef PEXORA_CAMERA_LINK_H
#define PEXORA_CAMERA_LINK_H

#include <vtkSmartPointer.h>

#include <functional>
#include <vector>

class vtkRenderer;

namespace pexora
{
// One camera for the views of a window: the renderers share the first
// one's camera object, so that turning, moving or zooming any view turns
// them all. Unlinked, each view keeps a copy of the camera as it was and
// goes its own way; linked again, every view takes the first view's.
class CameraLink
{
public:
  // The renderers take the first one's camera. `changed` is called after
  // the renderers' cameras are replaced, for what follows a camera.
  void attach(const std::vector<vtkRenderer*>& renderers, std::function<void()> changed);

  void toggle();
  bool linked() const { return this->Linked; }

private:
  void link();
  void unlink();

  std::vector<vtkSmartPointer<vtkRenderer>> Renderers;
  std::function<void()> Changed;
  bool Linked = true;
};
}

#endif
