#ifndef PEXORA_SECTION_PLANE_H
#define PEXORA_SECTION_PLANE_H

#include "ViewState.h"

#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkSmartPointer.h>

#include <vector>

class vtkActor;
class vtkPlane;
class vtkPlaneCollection;
class vtkProperty;
class vtkRenderWindowInteractor;
class vtkRenderer;

namespace pexora
{
class DirectBufferMapper;

// c: a plane that cuts every model, barrels and volumes alike, through the
// middle of the field's bounds and facing the camera: what lies between the
// camera and the plane is cut away. c again keeps the other side, a third c
// takes the plane away. The plane lies in the scene, not in the view: the
// camera turns around it. Up and Down (and ctrl + the wheel) move it along
// its normal by 1% of the field's depth along it.
//
// Whatever mapper a model is drawn with (its full one, its decimated copy's
// or its box while moving: see LevelOfDetail) is given the plane as the frame
// starts, and its shaders the plane's (SectionShading.h); the cut models
// show their inside in a darker shade of their colour (a back-face property
// that follows the front one), and the plane's trace on the field's bounding
// box is drawn as a thin dark outline.
class SectionPlane : public vtkCommand
{
public:
  static SectionPlane* New() { return new SectionPlane; }

  // What Up moves the plane by, as a share of the field's depth.
  static constexpr double stepShare = 0.01;

  // The wheel with ctrl held moves the plane while there is one, instead
  // of zooming.
  void listen(vtkRenderWindowInteractor* interactor);
  // The models to cut; the trace is added to the renderer, whose frames it
  // watches.
  void attach(vtkRenderer* renderer, const std::vector<vtkSmartPointer<vtkActor>>& models);

  // Off, cut, flipped, off.
  void step();
  // Moves the plane by this many steps along its normal; false without a
  // plane.
  bool move(int steps);

  bool on() const { return this->State.on; }
  SectionView view() const { return this->State; }
  // The plane the mappers clip with (the kept side is its normal's).
  vtkPlane* plane() const { return this->Plane; }
  // The trace's actor, drawn while a plane is on.
  vtkActor* trace() const { return this->Trace; }

  // Shortens the segment from -> to to its part on the kept side; false when
  // none of it is kept. Without a plane it keeps the segment whole.
  bool keepSegment(double from[3], double to[3]) const;

  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

private:
  SectionPlane();
  ~SectionPlane() override;

  void placePlane();
  void applyToModels();
  void onWheel(vtkRenderWindowInteractor* interactor, int steps);

  SectionView State;
  std::vector<vtkActor*> Models; // not owned: the scene holds its actors
  std::vector<vtkSmartPointer<vtkProperty>> Insides;
  std::vector<DirectBufferMapper*> FullMappers; // not owned: their actors hold them
  vtkRenderer* Renderer = nullptr; // not owned: the scene's, which it observes
  vtkNew<vtkPlane> Plane;
  vtkNew<vtkPlaneCollection> Planes;
  vtkNew<vtkActor> Trace;
  double FieldBounds[6] = { 0, 0, 0, 0, 0, 0 };
  bool ShadersEdited = false;
};

// The depth of a box along a unit normal: the length of its shadow on it.
double depthAlong(const double bounds[6], const double normal[3]);
}

#endif
