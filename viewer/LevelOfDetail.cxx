#include "LevelOfDetail.h"

#include <vtkActor.h>
#include <vtkInteractorObserver.h>
#include <vtkNew.h>
#include <vtkOutlineSource.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace pexora
{
void LevelOfDetail::watch(vtkActor* model, CoarseSource coarse, CoarseReady ready)
{
  this->Models.push_back(
    { model, model->GetMapper(), std::move(coarse), std::move(ready), nullptr, nullptr });
}

void LevelOfDetail::take(Model& model)
{
  vtkSmartPointer<vtkPolyData> geometry = model.source();
  // Asked once: the source may hold the loader and its workers.
  model.source = nullptr;
  model.ready = nullptr;
  if (geometry)
  {
    model.coarse = vtkSmartPointer<vtkPolyDataMapper>::New();
    model.coarse->SetInputData(geometry);
    model.coarse->ScalarVisibilityOff();
  }
}

void LevelOfDetail::prepare()
{
  for (Model& model : this->Models)
  {
    if (model.source)
    {
      this->take(model);
    }
  }
}

void LevelOfDetail::request()
{
  for (Model& model : this->Models)
  {
    if (model.ready)
    {
      model.ready();
      return;
    }
  }
}

bool LevelOfDetail::poll()
{
  bool all = true;
  for (Model& model : this->Models)
  {
    if (model.source && (!model.ready || model.ready()))
    {
      this->take(model);
    }
    all = all && !model.source;
  }
  return all;
}

// A new one-shot timer for each look until every copy is in, so that no
// timer is left afterwards (VTK 9.1's X interactor crashes when a timer is
// destroyed from its own tick). Observed on the style, which hands its timer
// events on while a mouse button is held.
void LevelOfDetail::follow(vtkRenderWindowInteractor* interactor)
{
  if (this->poll())
  {
    return;
  }
  this->Interactor = interactor;
  if (vtkInteractorObserver* style = interactor->GetInteractorStyle())
  {
    style->AddObserver(vtkCommand::TimerEvent, this);
  }
  this->Timer = interactor->CreateOneShotTimer(pollMilliseconds);
}

void LevelOfDetail::Execute(vtkObject* caller, unsigned long eventId, void* callData)
{
  if (eventId != vtkCommand::TimerEvent)
  {
    this->onFrame(caller);
    return;
  }
  if (!callData || !this->Timer || *static_cast<int*>(callData) != this->Timer)
  {
    return;
  }
  this->Timer = this->poll() ? 0 : this->Interactor->CreateOneShotTimer(pollMilliseconds);
}

vtkMapper* LevelOfDetail::movingMapper(Model& model)
{
  if (model.coarse)
  {
    return model.coarse;
  }
  vtkDataSet* full = model.full->GetInput();
  if (full->GetNumberOfCells() <= largestInFull)
  {
    return model.full;
  }
  if (!model.outline)
  {
    vtkNew<vtkOutlineSource> box;
    box->SetBounds(full->GetBounds());
    box->Update();
    model.outline = vtkSmartPointer<vtkPolyDataMapper>::New();
    model.outline->SetInputData(box->GetOutput());
    model.outline->ScalarVisibilityOff();
  }
  return model.outline;
}

void LevelOfDetail::onFrame(vtkObject* caller)
{
  auto* renderer = static_cast<vtkRenderer*>(caller);
  vtkRenderWindow* window = renderer->GetRenderWindow();
  vtkRenderWindowInteractor* interactor = window ? window->GetInteractor() : nullptr;
  const bool moving =
    interactor && window->GetDesiredUpdateRate() >= interactor->GetDesiredUpdateRate();
  // Peeling costs several frames' worth on a software renderer.
  renderer->SetUseDepthPeeling(!moving);

  for (Model& model : this->Models)
  {
    model.actor->SetVisibility(model.actor->GetProperty()->GetOpacity() > 0.0);
    if (!model.full || !model.full->GetInput())
    {
      continue;
    }
    if (moving && model.source && (!model.ready || model.ready()))
    {
      this->take(model);
    }
    vtkMapper* wanted = moving ? this->movingMapper(model) : model.full.Get();
    if (model.actor->GetMapper() != wanted)
    {
      model.actor->SetMapper(wanted);
    }
  }
}
}
