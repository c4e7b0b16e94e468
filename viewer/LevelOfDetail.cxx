#include "LevelOfDetail.h"

#include "DirectBufferMapper.h"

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
namespace
{
// Between two models' builds the loop handles the input that came.
constexpr int buildMilliseconds = 10;
}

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
  if (!this->poll())
  {
    this->watchTimers(interactor);
    this->Timer = interactor->CreateOneShotTimer(pollMilliseconds);
  }
  for (const Model& model : this->Models)
  {
    if (model.fullWaits)
    {
      this->watchTimers(interactor);
      this->BuildTimer = interactor->CreateOneShotTimer(buildMilliseconds);
      return;
    }
  }
}

void LevelOfDetail::watchTimers(vtkRenderWindowInteractor* interactor)
{
  this->Interactor = interactor;
  vtkInteractorObserver* style = interactor->GetInteractorStyle();
  if (style && !this->ObservesStyle)
  {
    style->AddObserver(vtkCommand::TimerEvent, this);
    this->ObservesStyle = true;
  }
}

void LevelOfDetail::stageFullDetail()
{
  for (Model& model : this->Models)
  {
    vtkDataSet* full = model.full ? model.full->GetInput() : nullptr;
    auto* mapper = DirectBufferMapper::SafeDownCast(model.full);
    model.fullWaits = mapper && full && full->GetNumberOfCells() > largestInFull;
    if (model.fullWaits)
    {
      mapper->setUploadSlice(DirectBufferMapper::defaultUploadSlice);
    }
  }
}

bool LevelOfDetail::shownModelWaits() const
{
  for (const Model& model : this->Models)
  {
    if (model.fullWaits && model.actor->GetVisibility())
    {
      return true;
    }
  }
  return false;
}

bool LevelOfDetail::waitsForFullDetail(vtkActor* actor) const
{
  for (const Model& model : this->Models)
  {
    if (model.actor == actor)
    {
      return model.fullWaits;
    }
  }
  return false;
}

// A step is a model's normals, its other vertex buffers, its index buffer's
// allocation, or a slice of its indices. The models shown now first: a hidden volume's
// buffers matter only once a display mode shows it.
bool LevelOfDetail::buildNextFullDetail()
{
  if (!this->Renderer)
  {
    return false;
  }
  for (const bool visibleOnes : { true, false })
  {
    for (Model& model : this->Models)
    {
      if (model.fullWaits && (model.actor->GetVisibility() != 0) == visibleOnes)
      {
        auto* mapper = DirectBufferMapper::SafeDownCast(model.full);
        this->Renderer->GetRenderWindow()->MakeCurrent();
        if (model.fullSteps == 0)
        {
          mapper->uploadNormals(this->Renderer);
        }
        else if (model.fullSteps == 1)
        {
          mapper->buildBuffers(this->Renderer, model.actor);
        }
        else
        {
          mapper->uploadNextSlice();
        }
        ++model.fullSteps;
        model.fullWaits = model.fullSteps < 2 || !mapper->uploaded();
        return true;
      }
    }
  }
  return false;
}

void LevelOfDetail::Execute(vtkObject* caller, unsigned long eventId, void* callData)
{
  if (eventId == vtkCommand::TimerEvent)
  {
    if (callData)
    {
      this->onTimer(*static_cast<int*>(callData));
    }
  }
  else if (eventId == vtkCommand::EndEvent)
  {
    this->onFrameEnd();
  }
  else
  {
    this->onFrame(caller);
  }
}

void LevelOfDetail::onTimer(int timer)
{
  if (this->Timer && timer == this->Timer)
  {
    this->Timer = this->poll() ? 0 : this->Interactor->CreateOneShotTimer(pollMilliseconds);
    return;
  }
  if (!this->BuildTimer || timer != this->BuildTimer)
  {
    return;
  }
  this->BuildTimer = 0;
  const bool shownWaited = this->shownModelWaits();
  this->buildNextFullDetail();
  // A still frame once the models shown are built, not each step: a frame
  // at millions of triangles costs far more than a step, and a hidden
  // volume's buffers can follow unseen.
  if (shownWaited && !this->shownModelWaits())
  {
    this->Interactor->Render();
  }
  for (const Model& model : this->Models)
  {
    if (model.fullWaits)
    {
      this->BuildTimer = this->Interactor->CreateOneShotTimer(buildMilliseconds);
      return;
    }
  }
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
  this->Renderer = renderer;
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
    const bool light = moving || model.fullWaits;
    if (light && model.source && (!model.ready || model.ready()))
    {
      this->take(model);
    }
    vtkMapper* wanted = light ? this->movingMapper(model) : model.full.Get();
    if (model.actor->GetMapper() != wanted)
    {
      model.actor->SetMapper(wanted);
    }
  }
}

// A model whose full detail waits was drawn light; its actor holds its full
// mapper again for whatever reads it before the next frame.
void LevelOfDetail::onFrameEnd()
{
  for (Model& model : this->Models)
  {
    if (model.fullWaits && model.actor->GetMapper() != model.full)
    {
      model.actor->SetMapper(model.full);
    }
  }
}
}
