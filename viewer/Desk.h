#ifndef PEXORA_DESK_H
#define PEXORA_DESK_H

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
// F12 saves the view as a picture. Also holds the volumes' legend.
class Desk : public vtkCommand
{
public:
  static Desk* New() { return new Desk; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

  HelpPanel help;
  TopView topView;
  vtkSmartPointer<Legend> legend;

private:
  Desk();
};

// Adds the help panel and the legend to the scene, binds the keys and takes
// the scene's camera as it is now as the start camera.
vtkSmartPointer<Desk> attachDesk(Scene& scene);
}

#endif
