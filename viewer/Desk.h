#ifndef PEXORA_DESK_H
#define PEXORA_DESK_H

#include "BarrelMap.h"
#include "Dataset.h"
#include "FiguresPanel.h"
#include "FiguresWork.h"
#include "HelpPanel.h"
#include "Legend.h"
#include "SectionPlane.h"
#include "TopView.h"
#include "ViewState.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

class myEventClass;
class vtkActor;
class vtkRenderWindowInteractor;
class vtkRenderer;

namespace pexora
{
class PageSaver;
class WindowViews;

// The viewer's input beyond the trackball style's: the keys of the key
// table (KeyTable.h), on keys the style leaves free or keeps from it, and
// what they show: the help and figures panels, the top view, the barrel
// maps and the section plane, and the view state made of them. Also holds the volumes' legend and
// the work on the figures.
class Desk : public vtkCommand
{
public:
  static Desk* New() { return new Desk; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  // Answers the keys from now on: the display modes' at once, while the
  // files are read too; the others once attach() has built the scene.
  void listen(vtkRenderWindowInteractor* interactor, myEventClass* modes);

  // Adds the help panel and the legend to the renderer and takes the
  // renderer's camera as it is now as the start camera. The models are the
  // dataset's, in its order.
  void attach(vtkRenderer* renderer, const Dataset& dataset,
    const std::vector<vtkSmartPointer<vtkActor>>& models);
  // The two halves of attach(): the help and figures panels; the legend and
  // the top view of one dataset. A window of several views gives each view
  // the latter and itself the former (SideBySide.h).
  void attachPanels(vtkRenderer* renderer);
  void attachView(vtkRenderer* renderer, const Dataset& dataset,
    const std::vector<vtkSmartPointer<vtkActor>>& models);

  // Takes the models' geometry as drawn now and starts the work on their
  // figures, kept under the files they were read from.
  void startFigures(const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models,
    const std::vector<std::string>& files, vtkRenderWindowInteractor* interactor);

  // What is shown now, as the input left it.
  ViewState state() const;

  HelpPanel help;
  FiguresPanel figures;
  TopView topView;
  vtkSmartPointer<Legend> legend;
  vtkSmartPointer<FiguresWork> figuresWork;
  vtkSmartPointer<BarrelMap> map;
  vtkSmartPointer<SectionPlane> section;
  // Not owned: the scene holds them. x writes the page when there is one.
  myEventClass* modes = nullptr;
  PageSaver* pages = nullptr;
  // The views of a window of several, whose keys act on them all; null in
  // the window of one dataset.
  WindowViews* views = nullptr;

private:
  Desk();

  bool Attached = false;
};

vtkSmartPointer<Desk> makeDesk();

// The models' geometry as drawn now, as the figures measure it: the
// barrels and the two volumes, a volume the dataset lacks without geometry
// and under its role's name.
FiguresWork::Models figuresModels(const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models);
}

#endif
