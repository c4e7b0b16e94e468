#ifndef PEXORA_PAGE_SAVER_H
#define PEXORA_PAGE_SAVER_H

#include "Desk.h"
#include "DisplayModes.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <filesystem>
#include <string>
#include <vector>

class vtkActor;
class vtkRenderer;
class vtkRenderWindowInteractor;

namespace pexora
{
// x writes the scene as a web page of what is shown now (display mode,
// camera, top view, open panel) for people without Pexora, into the folder
// where F12 puts pictures, and says where on standard output.
class PageSaver : public vtkCommand
{
public:
  static PageSaver* New() { return new PageSaver; }
  // The models and their files are the scene's, in table order.
  void attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer,
    const std::vector<vtkSmartPointer<vtkActor>>& models, const std::vector<std::string>& files,
    myEventClass* modes, Desk* desk);
  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;
  // Writes the page; returns the file written, or an empty path.
  std::filesystem::path save() const;

private:
  vtkRenderer* Renderer = nullptr; // not owned: the scene holds these
  std::vector<vtkActor*> Models;
  std::vector<std::string> Files;
  myEventClass* Modes = nullptr;
  Desk* TheDesk = nullptr;
};
}

#endif
