#include "Desk.h"

#include "DisplayModes.h"
#include "KeyTable.h"
#include "MeshFromPolyData.h"
#include "ModelTable.h"
#include "ResponsiveInteractor.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

#include <cstring>
#include <string>
#include <strings.h>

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
  const bool character = eventId == vtkCommand::CharEvent;
  for (const KeyRow& row : keyTable)
  {
    if (!row.keySym || !(row.whileReading || this->Attached))
    {
      continue;
    }
    if (character)
    {
      // X names a shifted letter's key in upper case.
      if (row.keptFromStyle && strcasecmp(keySym, row.keySym) == 0)
      {
        this->SetAbortFlag(1);
        return;
      }
      continue;
    }
    if (std::strcmp(keySym, row.keySym) != 0)
    {
      continue;
    }
    row.act(*this, interactor);
    if (row.answer == KeyAnswer::AtOnce)
    {
      answerAtOnce(interactor);
    }
    if (row.answer != KeyAnswer::None)
    {
      interactor->Render();
    }
    return;
  }
}

void Desk::listen(vtkRenderWindowInteractor* interactor, myEventClass* modes)
{
  this->modes = modes;
  interactor->AddObserver(vtkCommand::KeyPressEvent, this);
  // Ahead of the style, which observes characters at priority 0.
  interactor->AddObserver(vtkCommand::CharEvent, this, 1.0);
}

ViewState Desk::state() const
{
  ViewState shown;
  shown.mode = this->modes ? this->modes->modeIndex : 0;
  shown.view = this->topView.active() ? ShownView::Top : ShownView::Start;
  shown.panel = this->help.shown() ? OpenPanel::Help
    : this->figures.shown()        ? OpenPanel::Figures
                                   : OpenPanel::None;
  shown.map = this->map->figure();
  return shown;
}

vtkSmartPointer<Desk> makeDesk()
{
  return vtkSmartPointer<Desk>::New();
}

void Desk::attach(vtkRenderer* renderer, const std::vector<vtkSmartPointer<vtkActor>>& models)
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
  this->Attached = true;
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
