#ifndef PEXORA_PAGE_SAVER_H
#define PEXORA_PAGE_SAVER_H

#include "Dataset.h"
#include "ViewState.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class vtkActor;
class vtkRenderer;
class vtkRenderWindowInteractor;
class vtkTextActor;

namespace pexora
{
// x writes the scene as a web page of what is shown now (display mode,
// camera, top view, open panel) for people without Pexora, into the folder
// where F12 puts pictures, and says where on standard output. The page is
// put together and written on a thread of its own (it takes a second or so):
// the window answers its input meanwhile, and the line comes when the file
// is whole.
class PageSaver : public vtkCommand
{
public:
  static PageSaver* New() { return new PageSaver; }
  ~PageSaver() override;
  // The models and their files are the scene's, in the dataset's order;
  // the figures are the figures panel's text. Desk answers x with
  // startSaving().
  void attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer, const Dataset& dataset,
    const std::vector<vtkSmartPointer<vtkActor>>& models, const std::vector<std::string>& files,
    ViewStateSource view, vtkTextActor* figures);
  // Looks for the pages written.
  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;
  // Writes the page now; returns the file written, or an empty path.
  std::filesystem::path save() const;
  // What x does: the page of what is shown now, written on a thread.
  void startSaving();
  // Waits for the pages being written and says where they are.
  void finishSaving();

  struct Job;
  struct Writing;

private:
  PageSaver();
  Job job() const;
  // Says where the pages written by now are; true once none is left.
  bool reportWritten(bool wait);

  vtkRenderWindowInteractor* Interactor = nullptr; // not owned: it outlives the loop
  std::vector<std::unique_ptr<Writing>> Pending;
  int Timer = 0;
  vtkRenderer* Renderer = nullptr; // not owned: the scene holds these
  std::vector<vtkActor*> Models;
  // The dataset's models, which the page's model points into.
  Dataset Data;
  std::vector<std::string> Files;
  ViewStateSource Shown;
  vtkTextActor* Figures = nullptr;
};
}

#endif
