#include "LevelOfDetail.h"

#include <vtkActor.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace pexora
{
void LevelOfDetail::watch(vtkActor* model, CoarseSource coarse)
{
  this->Models.push_back({ model, model->GetMapper(), std::move(coarse), nullptr });
}

// The full mapper when the model has no decimated copy.
vtkMapper* LevelOfDetail::coarseMapper(Model& model)
{
  if (model.source)
  {
    vtkSmartPointer<vtkPolyData> geometry = model.source();
    // Asked once: the source may hold the loader and its workers.
    model.source = nullptr;
    if (geometry)
    {
      model.coarse = vtkSmartPointer<vtkPolyDataMapper>::New();
      model.coarse->SetInputData(geometry);
      model.coarse->ScalarVisibilityOff();
    }
  }
  return model.coarse ? model.coarse.Get() : model.full.Get();
}

void LevelOfDetail::prepare()
{
  for (Model& model : this->Models)
  {
    this->coarseMapper(model);
  }
}

void LevelOfDetail::Execute(vtkObject* caller, unsigned long, void*)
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
    vtkMapper* wanted = moving ? this->coarseMapper(model) : model.full.Get();
    if (model.actor->GetMapper() != wanted)
    {
      model.actor->SetMapper(wanted);
    }
  }
}
}
