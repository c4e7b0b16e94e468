#include "Desk.h"

#include "MeshFromPolyData.h"
#include "ModelTable.h"
#include "PictureSaver.h"
#include "ResponsiveInteractor.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cstring>
#include <string>

namespace pexora
{
namespace
{
// Each row's barrels from arc 1 on, for the direction of the rows.
std::vector<std::vector<vtkActor*>> rowActors(const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  std::vector<std::vector<vtkActor*>> rows;
  for (const std::vector<std::size_t>& row : barrelRows())
  {
    std::vector<vtkActor*> barrels;
    for (const std::size_t m : row)
    {
      barrels.push_back(models[m]);
    }
    rows.push_back(barrels);
  }
  return rows;
}

measure::NamedMesh namedMesh(const std::string& name, vtkActor* model)
{
  return { name, measure::meshFromPolyData(vtkPolyData::SafeDownCast(model->GetMapper()->GetInput())) };
}
}

Desk::Desk()
  : legend(vtkSmartPointer<Legend>::New())
  , figuresWork(vtkSmartPointer<FiguresWork>::New())
  , map(vtkSmartPointer<BarrelMap>::New())
{
}

void Desk::Execute(vtkObject* caller, unsigned long eventId, void*)
{
  auto* interactor = static_cast<vtkRenderWindowInteractor*>(caller);
  const char* keySym = interactor->GetKeySym();
  if (!keySym)
  {
    return;
  }
  this->SetAbortFlag(0);
  if (eventId == vtkCommand::CharEvent)
  {
    // The style's animation toggle, on m and M, never sees them.
    if (std::strcmp(keySym, "m") == 0 || std::strcmp(keySym, "M") == 0)
    {
      this->SetAbortFlag(1);
    }
    return;
  }
  // Each key is answered by a moving frame at once and its still frame at
  // rest: a still frame takes several tenths of a second.
  // The two panels lie in the same place: one at a time.
  if (std::strcmp(keySym, "h") == 0)
  {
    this->help.toggle();
    this->figures.hide();
    answerAtOnce(interactor);
    interactor->Render();
  }
  else if (std::strcmp(keySym, "m") == 0)
  {
    this->figures.toggle();
    this->help.hide();
    answerAtOnce(interactor);
    interactor->Render();
  }
  else if (std::strcmp(keySym, "t") == 0)
  {
    this->topView.toggle();
    answerAtOnce(interactor);
    interactor->Render();
  }
  else if (std::strcmp(keySym, "b") == 0)
  {
    this->map->step();
    answerAtOnce(interactor);
    interactor->Render();
  }
  else if (std::strcmp(keySym, "F12") == 0)
  {
    savePicture(interactor->GetRenderWindow());
  }
}

vtkSmartPointer<Desk> makeDesk()
{
  return vtkSmartPointer<Desk>::New();
}

void Desk::attach(vtkRenderer* renderer, vtkRenderWindowInteractor* interactor,
  const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  this->help.addTo(renderer);
  this->figures.addTo(renderer);

  // Stacked upwards: read from the top, the volumes come in table order.
  for (std::size_t m = modelTable.size(); m-- > 0;)
  {
    const Model& model = modelTable[m];
    if (model.role == ModelRole::Volume)
    {
      const double color[3] = { model.color.red, model.color.green, model.color.blue };
      this->legend->addLine(model.name, color, models[m]);
    }
  }
  this->legend->addTo(renderer);
  renderer->AddObserver(vtkCommand::StartEvent, this->legend);

  const std::vector<vtkActor*> field(models.begin(), models.end());
  this->topView.attach(renderer, rowActors(models), field);

  interactor->AddObserver(vtkCommand::KeyPressEvent, this);
  // Ahead of the style, which observes characters at priority 0.
  interactor->AddObserver(vtkCommand::CharEvent, this, 1.0);
}

FiguresWork::Models figuresModels(const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  FiguresWork::Models meshes;
  for (std::size_t m = 0; m < barrelCount(); ++m)
  {
    meshes.barrels.push_back(namedMesh(modelTable[m].name, models[m]));
  }
  meshes.control = namedMesh(modelTable[controlIndex].name, models[controlIndex]);
  meshes.deprived = namedMesh(modelTable[deprivedIndex].name, models[deprivedIndex]);
  return meshes;
}

void Desk::startFigures(const std::vector<vtkSmartPointer<vtkActor>>& models,
  const std::vector<std::string>& files, vtkRenderWindowInteractor* interactor)
{
  // The map shows the figures too: it is drawn again when they come.
  BarrelMap* barrelMap = this->map;
  this->figuresWork->alsoShown = [barrelMap] { return barrelMap->active(); };
  this->figuresWork->start(figuresModels(models), FiguresEntry(files), &this->figures, interactor);
}
}
