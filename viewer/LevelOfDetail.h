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
class vtkRenderWindowInteractor;
class vtkRenderer;

namespace pexora
{
// Keeps frames cheap, as an observer of the renderer's start of each frame.
// While the camera moves (the window asks for the interactor's interactive
// update rate, as the trackball style does during a drag) the models are
// drawn from decimated copies of their geometry, which the loader's workers
// make after reading, and translucent surfaces are blended in one pass rather
// than depth-peeled; still frames are drawn at full resolution and peeled,
// in correct depth order. A moving frame never waits for a copy: a model
// whose copy is not there yet is drawn in full, or, if it is too large to
// keep the frame light, as the outline of its bounding box. A model at
// opacity 0 is not drawn at all, instead of being rasterised unseen in every
// translucent pass.
//
// With the full detail staged (the viewer's window), a model too large to
// draw in full in a moving frame is drawn in still frames too by its copy or
// its box until its buffers are built: the event loop builds them a step at a
// time between input (the normals, the other vertex buffers, the index
// buffer's allocation, then its indices in slices), then
// draws a still frame with them. Between frames each
// actor holds its full mapper, as the page and the figures read it.
class LevelOfDetail : public vtkCommand
{
public:
  static LevelOfDetail* New() { return new LevelOfDetail; }

  // How often the copies are looked for while the event loop runs.
  static constexpr int pollMilliseconds = 50;
  // The most triangles a model without its copy is drawn with in a moving
  // frame: a software renderer blends about this many in a tenth of a second.
  static constexpr long largestInFull = 500000;

  using CoarseSource = std::function<vtkSmartPointer<vtkPolyData>()>;
  using CoarseReady = std::function<bool()>;
  // The source gives the model's decimated copy, or null for none; it is
  // asked once, when `ready` says it would answer at once.
  void watch(vtkActor* model, CoarseSource coarse, CoarseReady ready);
  // Waits for every decimated copy and takes it.
  void prepare();
  // Asks for the copies without waiting or taking any: a loader that holds
  // its decimating back until asked starts it.
  void request();
  // Takes the copies that are there, without waiting; true once every
  // model's copy is taken.
  bool poll();
  // Takes the copies as they come while the interactor's event loop runs,
  // and builds the staged models' full detail.
  void follow(vtkRenderWindowInteractor* interactor);
  // Stages the full detail of the large models watched so far (see above).
  void stageFullDetail();
  // Takes the next step in building the buffers of a model whose full detail
  // waits; false when none waits (or no frame was drawn yet). The caller
  // draws the frame.
  bool buildNextFullDetail();
  // Whether this model's full detail waits for its buffers.
  bool waitsForFullDetail(vtkActor* model) const;
  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

private:
  struct Model
  {
    vtkActor* actor; // not owned: the scene holds its actors
    vtkSmartPointer<vtkMapper> full;
    CoarseSource source;
    CoarseReady ready;
    vtkSmartPointer<vtkPolyDataMapper> coarse;
    vtkSmartPointer<vtkPolyDataMapper> outline;
    bool fullWaits = false;
    int fullSteps = 0; // taken so far to build its buffers
  };
  vtkMapper* movingMapper(Model& model);
  void take(Model& model);
  void onFrame(vtkObject* renderer);
  void onFrameEnd();
  void onTimer(int timer);
  void watchTimers(vtkRenderWindowInteractor* interactor);
  bool shownModelWaits() const;

  std::vector<Model> Models;
  vtkRenderWindowInteractor* Interactor = nullptr; // not owned: it outlives the loop
  vtkRenderer* Renderer = nullptr;                 // not owned: the scene's, which it observes
  int Timer = 0;
  int BuildTimer = 0;
  bool ObservesStyle = false;
};
}

#endif
