#ifndef PEXORA_LEVEL_OF_DETAIL_H
#define PEXORA_LEVEL_OF_DETAIL_H

#include <vtkCommand.h>
#include <vtkSmartPointer.h>

#include <functional>
#include <vector>

class vtkActor;
class vtkMapper;
class vtkPolyData;
class vtkPolyDataMapper;

namespace pexora
{
// Keeps frames cheap, as an observer of the renderer's start of each frame.
// While the camera moves (the window asks for the interactor's interactive
// update rate, as the trackball style does during a drag) the models are
// drawn from decimated copies of their geometry, asked for at the first
// moving frame (the loader's workers make them), and translucent surfaces are blended in one pass rather
// than depth-peeled; still frames are drawn at full resolution and peeled,
// in correct depth order. A model at opacity 0 is not drawn at all, instead
// of being rasterised unseen in every translucent pass.
class LevelOfDetail : public vtkCommand
{
public:
  static LevelOfDetail* New() { return new LevelOfDetail; }

  using CoarseSource = std::function<vtkSmartPointer<vtkPolyData>()>;
  // The source gives the model's decimated copy, or null for none; it is
  // asked once.
  void watch(vtkActor* model, CoarseSource coarse);
  // Takes the decimated copies now rather than at the first moving frame.
  void prepare();
  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

private:
  struct Model
  {
    vtkActor* actor; // not owned: the scene holds its actors
    vtkSmartPointer<vtkMapper> full;
    CoarseSource source;
    vtkSmartPointer<vtkPolyDataMapper> coarse;
  };
  vtkMapper* coarseMapper(Model& model);

  std::vector<Model> Models;
};
}

#endif
