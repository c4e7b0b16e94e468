#ifndef PEXORA_DESK_H
#define PEXORA_DESK_H

#include "FiguresPanel.h"
#include "FiguresWork.h"
#include "HelpPanel.h"
#include "Legend.h"
#include "TopView.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

namespace pexora
{
struct Scene;

// The viewer's keys beyond the trackball style's, on keys it leaves free:
// h shows and hides the help panel, t switches to the top view and back,
// F12 saves the view as a picture; and m, which the style would take for its
// animation, shows and hides the figures panel. Also holds the volumes'
// legend and the work on the figures.
class Desk : public vtkCommand
{
public:
  static Desk* New() { return new Desk; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  HelpPanel help;
  FiguresPanel figures;
  TopView topView;
  vtkSmartPointer<Legend> legend;
  vtkSmartPointer<FiguresWork> figuresWork;

private:
  Desk();
};

vtkSmartPointer<Desk> makeDesk();

// Adds the help panel and the legend to the scene, binds the keys and takes
// the scene's camera as it is now as the start camera. Takes the scene's desk
// if it has one already.
vtkSmartPointer<Desk> attachDesk(Scene& scene);

// Takes the models' geometry as the scene draws it in a still frame and
// starts the work on their figures; the figures panel shows them when they
// are there. After the first frame, so as not to delay it.
void startFigures(Scene& scene);
}

#endif
