#include "BarrelName.h"
#include "Desk.h"

#include "MeshFromPolyData.h"
#include "PictureSaver.h"
#include "Scene.h"
#include "SceneTables.h"

#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>

#include <cstring>
#include <string>

namespace pexora
{
namespace
{
// Each row's barrels from arc 1 to arc 4, for the direction of the rows.
std::vector<std::vector<vtkActor*>> barrelRows(const Scene& scene)
{
  std::vector<std::vector<vtkActor*>> rows;
  for (const char row : { 'B', 'C', 'D', 'E' })
  {
    std::vector<vtkActor*> barrels;
    for (const char arc : { '1', '2', '3', '4' })
    {
      const std::string file = std::string("vrmlData/Barrel") + row + arc + ".vrml";
      for (size_t i = 0; i < barrelTable.size(); ++i)
      {
        if (file == barrelTable[i].file)
        {
          barrels.push_back(scene.barrelActors[i]);
        }
      }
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
  // The two panels lie in the same place: one at a time.
  if (std::strcmp(keySym, "h") == 0)
  {
    this->help.toggle();
    this->figures.hide();
    interactor->Render();
  }
  else if (std::strcmp(keySym, "m") == 0)
  {
    this->figures.toggle();
    this->help.hide();
    interactor->Render();
  }
  else if (std::strcmp(keySym, "t") == 0)
  {
    this->topView.toggle();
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

vtkSmartPointer<Desk> attachDesk(Scene& scene)
{
  vtkSmartPointer<Desk> desk = scene.desk ? scene.desk : makeDesk();
  desk->help.addTo(scene.renderer);
  desk->figures.addTo(scene.renderer);

  desk->legend->addLine("control", controlVolume.color, scene.controlActor);
  desk->legend->addLine("deprived", deprivedVolume.color, scene.deprivedActor);
  desk->legend->addTo(scene.renderer);
  scene.renderer->AddObserver(vtkCommand::StartEvent, desk->legend);

  std::vector<vtkActor*> field;
  for (const auto& barrel : scene.barrelActors)
  {
    field.push_back(barrel);
  }
  field.push_back(scene.deprivedActor);
  field.push_back(scene.controlActor);
  desk->topView.attach(scene.renderer, barrelRows(scene), field);

  scene.interactor->AddObserver(vtkCommand::KeyPressEvent, desk);
  // Ahead of the style, which observes characters at priority 0.
  scene.interactor->AddObserver(vtkCommand::CharEvent, desk, 1.0);
  return desk;
}

void startFigures(Scene& scene)
{
  FiguresWork::Models models;
  for (size_t i = 0; i < barrelTable.size(); ++i)
  {
    models.barrels.push_back(namedMesh(barrelName(barrelTable[i].file), scene.barrelActors[i]));
  }
  models.control = namedMesh("control", scene.controlActor);
  models.deprived = namedMesh("deprived", scene.deprivedActor);
  scene.desk->figuresWork->start(
    std::move(models), FiguresEntry(modelFiles()), &scene.desk->figures, scene.interactor);
}
}
