#include "PageSaver.h"

#include "DisplayModeTable.h"
#include "ModelTable.h"
#include "PictureFile.h"
#include "SceneModel.h"
#include "ScenePage.h"
#include "TopView.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include <cstring>
#include <ctime>
#include <iostream>

namespace pexora
{
namespace
{
// The full geometry: a still frame draws it, and the key is read between
// frames.
vtkPolyData* geometryOf(vtkActor* model)
{
  return model->GetMapper() ? vtkPolyData::SafeDownCast(model->GetMapper()->GetInput()) : nullptr;
}

// The table's, not the properties': a barrel map swaps the volumes' away.
float opacityIn(int mode, std::size_t m)
{
  const DisplayMode& shown = displayModes.at(static_cast<std::size_t>(mode));
  if (m == controlIndex)
  {
    return static_cast<float>(shown.controlOpacity);
  }
  if (m == deprivedIndex)
  {
    return static_cast<float>(shown.deprivedOpacity);
  }
  return modelTable[m].opacity;
}

PageCamera pageCamera(vtkRenderer* renderer)
{
  const CameraState camera = cameraState(renderer);
  return { camera.position, camera.focalPoint, camera.viewUp, camera.viewAngle };
}
}

void PageSaver::attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer,
  const std::vector<vtkSmartPointer<vtkActor>>& models, const std::vector<std::string>& files,
  myEventClass* modes, Desk* desk)
{
  this->Renderer = renderer;
  this->Models.assign(models.begin(), models.end());
  this->Files = files;
  this->Modes = modes;
  this->TheDesk = desk;
  interactor->AddObserver(vtkCommand::KeyPressEvent, this);
}

void PageSaver::Execute(vtkObject* caller, unsigned long, void*)
{
  const char* keySym = static_cast<vtkRenderWindowInteractor*>(caller)->GetKeySym();
  if (keySym && std::strcmp(keySym, "x") == 0)
  {
    this->save();
  }
}

std::filesystem::path PageSaver::save() const
{
  PageState state;
  state.dataset = std::filesystem::current_path().filename().string();
  state.mode = this->Modes->modeIndex;
  state.camera = pageCamera(this->Renderer);
  // A barrel map is the page's top view: the page draws no map.
  state.topView = this->TheDesk->topView.active() || this->TheDesk->map->active();
  state.panel = this->TheDesk->help.shown() ? PagePanel::Help
    : this->TheDesk->figures.shown()        ? PagePanel::Figures
                                            : PagePanel::None;
  const char* figures = this->TheDesk->figures.panel()->GetInput();
  state.figures = figures ? figures : "";

  std::vector<ExportedModel> exported;
  for (std::size_t m = 0; m < this->Models.size(); ++m)
  {
    vtkPolyData* geometry = geometryOf(this->Models[m]);
    const bool shown = geometry && geometry->GetNumberOfPolys() > 0;
    state.shown.push_back(shown);
    if (!shown)
    {
      state.missing.push_back({ this->Files[m], "it gave nothing to show" });
    }
    exported.push_back({ &modelTable[m], shown ? geometry : nullptr, opacityIn(state.mode, m), nullptr });
  }
  const std::string glb = sceneModelGlb(state.dataset, exported, GlbPositions::Quantized);
  if (glb.empty())
  {
    std::cerr << "Cannot save the page: no model has a face" << std::endl;
    return {};
  }
  const std::string page = scenePage(state, glb);
  const WrittenFile file = writeNewFile(pictureFolder(), pictureStem(std::time(nullptr)),
    reinterpret_cast<const unsigned char*>(page.data()), page.size(), ".html");
  if (!file.problem.empty())
  {
    std::cerr << "Cannot save the page " << file.path.string() << ": " << file.problem << std::endl;
    return {};
  }
  std::cout << "Saved page:" << file.path.string() << std::endl;
  return file.path;
}
}
