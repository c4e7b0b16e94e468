/*
 * Cuts the models with a movable plane and draws the plane's outline on the box around them.
 * step() goes from off to the near half cut away, then to the other half, then off again; Ctrl and
 * the wheel shift the plane through move(). Both change the state and the plane at once, but the
 * models take up clipping, shaders and inside properties in applyToModels(), at the start of the
 * next frame, so a change needs a render to show. attach() comes first: without models step() does
 * nothing.
 */
#include "SectionPlane.h"

#include "DirectBufferMapper.h"
#include "ResponsiveInteractor.h"
#include "SectionShading.h"

#include <vtkActor.h>
#include <vtkBoundingBox.h>
#include <vtkCamera.h>
#include <vtkCubeSource.h>
#include <vtkCutter.h>
#include <vtkMapper.h>
#include <vtkMath.h>
#include <vtkPlane.h>
#include <vtkPlaneCollection.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cmath>

namespace pexora
{
namespace
{
constexpr double traceColour[3] = { 0.15, 0.15, 0.15 };
constexpr float traceWidth = 1.5F;

// The union of the models' bounds, those without geometry left out. The
// full mappers' (the actors are not moved): after a moving frame an actor
// may still hold its decimated copy.
vtkBoundingBox fieldBox(
  const std::vector<vtkActor*>& models, const std::vector<DirectBufferMapper*>& full)
{
  vtkBoundingBox box;
  for (std::size_t m = 0; m < models.size(); ++m)
  {
    // A model whose mapper is not a DirectBufferMapper has null in `full`; the mapper it holds now
    // is asked instead.
    vtkMapper* mapper = full[m] ? full[m] : models[m]->GetMapper();
    const double* bounds = mapper ? mapper->GetBounds() : nullptr;
    if (bounds && vtkMath::AreBoundsInitialized(bounds))
    {
      box.AddBounds(bounds);
    }
  }
  return box;
}
}

double depthAlong(const double bounds[6], const double normal[3])
{
  double depth = 0;
  for (int i = 0; i < 3; ++i)
  {
    // The box's extent along the normal, which must have unit length. A box of 100 x 200 x 50 and
    // the normal (0.6, 0.8, 0) give 60 + 160 + 0 = 220. The absolute value makes a flipped normal
    // give the same depth.
    depth += std::abs(normal[i]) * (bounds[2 * i + 1] - bounds[2 * i]);
  }
  return depth;
}

SectionPlane::SectionPlane()
{
  // The mappers are given this collection, so moving the plane moves the cut in all of them.
  this->Planes->AddItem(this->Plane);
  this->Trace->SetVisibility(0);
  this->Trace->PickableOff();
  vtkProperty* line = this->Trace->GetProperty();
  line->SetColor(traceColour[0], traceColour[1], traceColour[2]);
  line->SetLineWidth(traceWidth);
  // Unlit, the lines keep their colour from every side.
  line->LightingOff();
}

SectionPlane::~SectionPlane() = default;

void SectionPlane::listen(vtkRenderWindowInteractor* interactor)
{
  // Ahead of the style, which zooms on the wheel at priority 0.
  interactor->AddObserver(vtkCommand::MouseWheelForwardEvent, this, 1.0);
  interactor->AddObserver(vtkCommand::MouseWheelBackwardEvent, this, 1.0);
}

void SectionPlane::attach(vtkRenderer* renderer, const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  this->Renderer = renderer;
  this->Models.assign(models.begin(), models.end());
  for (vtkActor* model : models)
  {
    // One for each model, as each follows its own model's outside. This list and FullMappers are
    // appended to while Models is replaced, so the shared index holds for a single attach().
    this->Insides.push_back(vtkSmartPointer<vtkProperty>::New());
    // Between frames each actor holds its full mapper (LevelOfDetail).
    this->FullMappers.push_back(DirectBufferMapper::SafeDownCast(model->GetMapper()));
  }
  // The trace of the plane on the field's box, a few segments, cut again
  // whenever the plane moves.
  vtkNew<vtkCubeSource> box;
  vtkNew<vtkCutter> cutter;
  cutter->SetInputConnection(box->GetOutputPort());
  cutter->SetCutFunction(this->Plane);
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(cutter->GetOutputPort());
  mapper->ScalarVisibilityOff();
  this->Trace->SetMapper(mapper);
  renderer->AddActor(this->Trace);
  // After the level of detail (priority 0) has chosen each model's mapper
  // for the frame.
  renderer->AddObserver(vtkCommand::StartEvent, this, -1.0);
}

void SectionPlane::step()
{
  if (!this->State.on)
  {
    vtkBoundingBox box = fieldBox(this->Models, this->FullMappers);
    if (!box.IsValid() || !this->Renderer)
    {
      return;
    }
    // Measured when the section is switched on and kept until it is switched on again, so that
    // wheel steps stay equally long.
    box.GetBounds(this->FieldBounds);
    double centre[3];
    box.GetCenter(centre);
    // Read only here: turning the camera later does not turn the plane.
    const double* direction = this->Renderer->GetActiveCamera()->GetDirectionOfProjection();
    this->State.on = true;
    this->State.flipped = false;
    for (int i = 0; i < 3; ++i)
    {
      this->State.point[i] = centre[i];
      // Away from the camera: the near half is cut away.
      this->State.normal[i] = direction[i];
    }
  }
  else if (!this->State.flipped)
  {
    this->State.flipped = true;
    for (double& n : this->State.normal)
    {
      // The point stays, so the other half appears at the same cut. move() follows the normal, so
      // the wheel now shifts the plane the opposite way.
      n = -n;
    }
  }
  else
  {
    this->State.on = false;
  }
  this->placePlane();
}

bool SectionPlane::move(int steps)
{
  if (!this->State.on)
  {
    return false;
  }
  // Positive steps go along the normal, into the half that is kept, and so cut more away; negative
  // steps give some back.
  const double along = steps * stepShare * depthAlong(this->FieldBounds, this->State.normal.data());
  for (int i = 0; i < 3; ++i)
  {
    this->State.point[i] += along * this->State.normal[i];
  }
  this->placePlane();
  return true;
}

void SectionPlane::placePlane()
{
  this->Plane->SetOrigin(this->State.point.data());
  this->Plane->SetNormal(this->State.normal.data());
  // The cutter and the box are not members: they are reached back through the pipeline that
  // attach() built, so a filter put between them would break this.
  auto* cutter = vtkCutter::SafeDownCast(this->Trace->GetMapper()->GetInputAlgorithm());
  if (cutter)
  {
    vtkCubeSource::SafeDownCast(cutter->GetInputAlgorithm())->SetBounds(this->FieldBounds);
  }
  this->Trace->SetVisibility(this->State.on);
}

void SectionPlane::applyToModels()
{
  // Only switching on or off edits the shaders; a flip or a move leaves State.on as it was.
  if (this->ShadersEdited != this->State.on)
  {
    this->ShadersEdited = this->State.on;
    for (std::size_t m = 0; m < this->Models.size(); ++m)
    {
      shadeCut(this->Models[m], this->FullMappers[m], this->State.on);
    }
  }
  for (std::size_t m = 0; m < this->Models.size(); ++m)
  {
    vtkActor* model = this->Models[m];
    vtkMapper* mapper = model->GetMapper();
    vtkPlaneCollection* planes = this->State.on ? this->Planes.Get() : nullptr;
    // Checked in every frame, since the actor may hold its decimated copy in one and its full
    // mapper in the next. Setting the planes only when they differ avoids marking the mapper as
    // modified each time.
    if (mapper && mapper->GetClippingPlanes() != planes)
    {
      mapper->SetClippingPlanes(planes);
    }
    vtkProperty* inside = this->State.on ? this->Insides[m].Get() : nullptr;
    if (inside)
    {
      // Repeated in every frame with the section on, because the display modes can change the
      // outside between frames.
      followOutside(inside, model->GetProperty());
    }
    if (model->GetBackfaceProperty() != inside)
    {
      model->SetBackfaceProperty(inside);
    }
  }
}

bool SectionPlane::keepSegment(double from[3], double to[3]) const
{
  if (!this->State.on)
  {
    return true;
  }
  // Positive is the side that clipping keeps; a point on the plane counts as kept.
  const double fromSide = this->Plane->EvaluateFunction(from);
  const double toSide = this->Plane->EvaluateFunction(to);
  if (fromSide < 0 && toSide < 0)
  {
    return false;
  }
  if (fromSide >= 0 && toSide >= 0)
  {
    return true;
  }
  // The signs differ here, so the divisor is never 0. With fromSide -2 and toSide 6, t is -2 / -8
  // = 0.25: `from` moves a quarter of the way to `to`.
  const double t = fromSide / (fromSide - toSide);
  double* cut = fromSide < 0 ? from : to;
  double crossing[3];
  for (int i = 0; i < 3; ++i)
  {
    crossing[i] = from[i] + t * (to[i] - from[i]);
  }
  for (int i = 0; i < 3; ++i)
  {
    // Overwrites the caller's end on the cut side; the other end stays.
    cut[i] = crossing[i];
  }
  return true;
}

void SectionPlane::onWheel(vtkRenderWindowInteractor* interactor, int steps)
{
  // Without Ctrl, or with the section off, the event is not aborted and goes on to the style,
  // which zooms. The key is tested first, so that a plain wheel turn never moves the plane.
  if (!interactor->GetControlKey() || !this->move(steps))
  {
    return;
  }
  answerAtOnce(interactor);
  interactor->Render();
  // After the frame, whose start this command observes too: the style must
  // not zoom as well.
  this->SetAbortFlag(1);
}

void SectionPlane::Execute(vtkObject* caller, unsigned long eventId, void*)
{
  // One command for several events: an abort is only ever this event's.
  this->SetAbortFlag(0);
  switch (eventId)
  {
    case vtkCommand::StartEvent:
      this->applyToModels();
      break;
    case vtkCommand::MouseWheelForwardEvent:
      // The cast holds because listen() registers the wheel events on an interactor; StartEvent
      // comes from the renderer and leaves `caller` unused.
      this->onWheel(static_cast<vtkRenderWindowInteractor*>(caller), 1);
      break;
    case vtkCommand::MouseWheelBackwardEvent:
      this->onWheel(static_cast<vtkRenderWindowInteractor*>(caller), -1);
      break;
    default:
      break;
  }
}
}
