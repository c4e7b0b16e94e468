#include "LevelOfDetail.h"

#include <vtkActor.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkQuadricClustering.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace pexora
{
namespace
{
// Bins per axis of the clustering grid: a volume keeps some ten thousand
// triangles, enough to follow the camera with its shape intact.
constexpr int clusteringBins = 64;
}

void LevelOfDetail::watch(vtkActor* model)
{
  this->Models.push_back({ model, model->GetMapper(), nullptr });
}

vtkPolyDataMapper* LevelOfDetail::coarseMapper(Model& model)
{
  if (!model.coarse)
  {
    vtkNew<vtkQuadricClustering> clustering;
    clustering->SetInputData(vtkPolyData::SafeDownCast(model.full->GetInput()));
    clustering->SetNumberOfDivisions(clusteringBins, clusteringBins, clusteringBins);
    clustering->Update();
    model.coarse = vtkSmartPointer<vtkPolyDataMapper>::New();
    model.coarse->SetInputData(clustering->GetOutput());
    model.coarse->ScalarVisibilityOff();
  }
  return model.coarse;
}

void LevelOfDetail::prepare()
{
  for (Model& model : this->Models)
  {
    if (model.full && model.full->GetInput())
    {
      this->coarseMapper(model);
    }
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
