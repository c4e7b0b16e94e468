#ifndef PEXORA_POINTER_NAMES_H
#define PEXORA_POINTER_NAMES_H

#include "Dataset.h"

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class vtkActor;
class vtkPolyData;
class vtkProp;
class vtkRenderWindowInteractor;
class vtkRenderer;
class vtkTextActor;

namespace pexora
{
class TrianglePicker;

// Names the model under the pointer once the pointer rests: a small text
// beside it, "D2" over that barrel, "control" over the control volume,
// nothing over the background. The pick is a ray test on the CPU against a
// tree over each model's full geometry (TrianglePicker; whatever copy is
// drawn while the camera moves), in the model's own coordinates (the control volume is
// drawn raised), among the models shown (opacity above 0); the nearest hit
// wins. Nothing is picked or rendered per mouse move: a move only restarts
// a one-shot timer and, if a name is shown, hides it at once. While a mouse
// button is held (turning, panning) nothing is picked. It observes the
// interactor passively, so the trackball style gets every event as before.
class PointerNames : public vtkCommand
{
public:
  static PointerNames* New() { return new PointerNames; }

  // Long enough that a pointer crossing the scene on its way to a drag
  // triggers no pick and no still frame (one costs 0.1 to 0.3 s on a
  // software renderer and would hold up the drag); short enough to feel
  // like an answer rather than a wait.
  static constexpr int restMilliseconds = 400;

  // The geometry the actor draws now is the one picked, for good. The
  // actor is not owned: the scene holds its models.
  void addModel(vtkActor* model, const std::string& name);
  void attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer);
  // While this prop (a panel over the scene) is shown, no name is: it
  // would be printed over the panel. Not owned.
  void addCover(vtkProp* cover);
  // Starts building the models' trees, on a thread of their own over the
  // geometry's own arrays, rather than at the first rest. A rest before
  // they are built looks again a little later.
  void prepare();

  // The name of the nearest shown model under a display point, or "": also
  // for a point outside the renderer's viewport (another view's).
  std::string nameAt(int x, int y);

  // The name as shown beside the pointer.
  vtkTextActor* label() const { return this->Label; }
  // Shortens the pointer's ray, from its near to its far point in world
  // coordinates, to what is drawn of the models (the section plane's kept
  // side); false when nothing is. Unset: the whole ray.
  std::function<bool(double near[3], double far[3])> keepRay;
  // How many picks were made, for a caller to see that none was.
  int picks() const { return this->Picks; }

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

private:
  PointerNames();
  ~PointerNames() override;

  struct Model
  {
    vtkActor* actor;
    std::string name;
    vtkSmartPointer<vtkPolyData> geometry;
    std::shared_ptr<TrianglePicker> picker;
  };

  void takePickers();
  void restart();
  void stop();
  void hide();
  void onRest();

  std::vector<Model> Models;
  std::vector<vtkProp*> Covers;
  std::future<std::vector<std::shared_ptr<TrianglePicker>>> Building;
  vtkSmartPointer<vtkTextActor> Label;
  vtkRenderWindowInteractor* Interactor = nullptr; // not owned: it owns this observer
  vtkRenderer* Renderer = nullptr;
  int Timer = 0;
  bool ButtonHeld = false;
  int Picks = 0;
  int RestPosition[2] = { 0, 0 };
};

// Names the dataset's models (barrels, volumes and context alike), given in
// the dataset's order, under the resting pointer.
vtkSmartPointer<PointerNames> attachPointerNames(vtkRenderWindowInteractor* interactor,
  vtkRenderer* renderer, const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models);
}

#endif
