#include "Desk.h"

#include "PictureSaver.h"
#include "Scene.h"
#include "SceneTables.h"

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
}

Desk::Desk()
  : legend(vtkSmartPointer<Legend>::New())
{
}

void Desk::Execute(vtkObject* caller, unsigned long, void*)
{
  auto* interactor = static_cast<vtkRenderWindowInteractor*>(caller);
  const char* keySym = interactor->GetKeySym();
  if (!keySym)
  {
    return;
  }
  if (std::strcmp(keySym, "h") == 0)
  {
    this->help.toggle();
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

vtkSmartPointer<Desk> attachDesk(Scene& scene)
{
  vtkNew<Desk> desk;
  desk->help.addTo(scene.renderer);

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
  return desk;
}
}
