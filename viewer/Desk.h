#ifndef PEXORA_DESK_H
#define PEXORA_DESK_H

#include "BarrelMap.h"
#include "FiguresPanel.h"
#include "FiguresWork.h"
#include "HelpPanel.h"
#include "Legend.h"
#include "TopView.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <string>
#include <vector>

class vtkActor;
class vtkRenderWindowInteractor;
class vtkRenderer;

namespace pexora
{
// The viewer's keys beyond the trackball style's, on keys it leaves free:
// h shows and hides the help panel, t switches to the top view and back,
// F12 saves the view as a picture, b steps through the barrel maps; and m,
// which the style would take for its animation, shows and hides the figures
// panel. Also holds the volumes'
// legend and the work on the figures.
class Desk : public vtkCommand
{
public:
  static Desk* New() { return new Desk; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  // Adds the help panel and the legend to the renderer, binds the keys and
  // takes the renderer's camera as it is now as the start camera. The models
  // are the dataset's, in table order (ModelTable.h).
  void attach(vtkRenderer* renderer, vtkRenderWindowInteractor* interactor,
    const std::vector<vtkSmartPointer<vtkActor>>& models);

  // Takes the models' geometry as drawn now and starts the work on their
  // figures, kept under the files they were read from.
  void startFigures(const std::vector<vtkSmartPointer<vtkActor>>& models,
    const std::vector<std::string>& files, vtkRenderWindowInteractor* interactor);

  HelpPanel help;
  FiguresPanel figures;
  TopView topView;
  vtkSmartPointer<Legend> legend;
  vtkSmartPointer<FiguresWork> figuresWork;
  vtkSmartPointer<BarrelMap> map;

private:
  Desk();
};

vtkSmartPointer<Desk> makeDesk();

// The models' geometry as drawn now, as the figures measure it.
FiguresWork::Models figuresModels(const std::vector<vtkSmartPointer<vtkActor>>& models);
}

#endif
