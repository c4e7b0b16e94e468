/*
 * Switches a set of renderers between one shared camera and separate ones, linked from the start,
 * and runs the callback after each switch.
 */
#include "CameraLink.h"

#include <vtkCamera.h>
#include <vtkNew.h>
#include <vtkRenderer.h>

namespace pexora
{
void CameraLink::attach(const std::vector<vtkRenderer*>& renderers, std::function<void()> changed)
{
  this->Renderers.assign(renderers.begin(), renderers.end());
  this->Changed = std::move(changed);
  this->link();
}

void CameraLink::toggle()
{
  if (this->Linked)
  {
    this->unlink();
  }
  else
  {
    this->link();
  }
}

void CameraLink::link()
{
  if (this->Renderers.empty())
  {
    return;
  }
  // The first renderer's view wins; the others lose theirs on linking.
  vtkCamera* shared = this->Renderers.front()->GetActiveCamera();
  for (vtkRenderer* renderer : this->Renderers)
  {
    renderer->SetActiveCamera(shared);
  }
  this->Linked = true;
  if (this->Changed)
  {
    this->Changed();
  }
}

void CameraLink::unlink()
{
  // From 1: the first renderer keeps the shared camera, the others get copies, so no view jumps.
  for (std::size_t v = 1; v < this->Renderers.size(); ++v)
  {
    vtkNew<vtkCamera> own;
    own->DeepCopy(this->Renderers[v]->GetActiveCamera());
    this->Renderers[v]->SetActiveCamera(own);
  }
  this->Linked = false;
  if (this->Changed)
  {
    this->Changed();
  }
}
}
