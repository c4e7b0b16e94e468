/*
 * Assembles the view of one dataset in a Scene, from the labels and volume properties to the
 * actors, their decimated copies and the barrel map. startSceneParts() comes first: addModels()
 * needs its file paths and properties. addProps(), watchDetail() and attachBarrelMap() in turn
 * need the actors and the scene's renderer, and the map also needs its desk. The dataset's models,
 * modelFiles and the scene's models share one index throughout, so their order must not change
 * between the steps.
 */
#include "SceneParts.h"

#include "DatasetFolder.h"
#include "DisplayCheck.h"
#include "FrameMemory.h"
#include "ModelLoader.h"
#include "PeelingRenderer.h"
#include "ResponsiveInteractor.h"
#include "SceneDataset.h"
#include "SceneLayout.h"
#include "SceneModels.h"
#include "SceneProps.h"
#include "VolumeProperty.h"

#include <vtkCamera.h>
#include <vtkNew.h>

namespace pexora
{
namespace
{
// The actor of the dataset's model m, also kept in the scene by its role.
vtkSmartPointer<vtkActor> makeModel(Scene& scene, std::size_t m, ModelLoader& loader)
{
  const DatasetModel& model = scene.dataset.models[m];
  const std::string& file = scene.modelFiles[m];
  const bool control = model.role == DatasetRole::Control;
  const bool volume = control || model.role == DatasetRole::Deprived;
  // A null property tells makeSceneModel() to give the actor one of its own, from the model's
  // colour and opacity. A volume gets the property that the display modes change.
  vtkProperty* property = !volume ? nullptr : control ? scene.controlProperty : scene.deprivedProperty;
  const vtkSmartPointer<vtkActor> actor = makeSceneModel(scene.dataset, model, file, property, loader);
  if (model.role == DatasetRole::Barrel)
  {
    // attachBarrelMap() pairs these actors by position with barrelIndices(), so they are added in
    // the dataset's order.
    scene.barrelActors.push_back(actor);
  }
  else if (volume)
  {
    (control ? scene.controlActor : scene.deprivedActor) = actor;
  }
  return actor;
}
}

bool builtIn(const Dataset& dataset)
{
  return dataset.datasetFile.empty();
}

vtkSmartPointer<vtkRenderer> makeSceneRenderer()
{
  vtkSmartPointer<vtkRenderer> renderer = makePeelingRenderer();
  renderer->SetBackground(1, 1, 1);
  // Translucent barrels and volumes in depth order: VTK's default blend loses
  // the order among translucent surfaces. Moving frames blend instead (see
  // LevelOfDetail).
  renderer->SetUseDepthPeeling(1);
  // At most eight layers are peeled, and fewer once a pass changes no more than about a tenth of
  // the pixels. Higher limits are more exact but cost time in every still frame.
  renderer->SetMaximumNumberOfPeels(8);
  renderer->SetOcclusionRatio(0.1);
  keepFrameMemory();
  return renderer;
}

vtkSmartPointer<vtkRenderWindow> makeSceneWindow(int width, int height, const std::string& title)
{
  vtkNew<vtkRenderWindow> window;
  // The display must be set before the window is first created on it. Without a shared one, VTK
  // opens its own.
  if (void* display = sharedDisplay())
  {
    window->SetDisplayId(display);
  }
  window->SetSize(width, height);
  window->SetWindowName(title.c_str());
  // Depth peeling needs alpha planes, and with multisampling on Mesa draws no
  // translucent surface at all.
  window->SetAlphaBitPlanes(1);
  window->SetMultiSamples(0);
  return window;
}

vtkSmartPointer<vtkCamera> makeStartCamera()
{
  vtkNew<vtkCamera> camera;
  camera->SetFocalPoint(cameraFocalPoint[0], cameraFocalPoint[1], cameraFocalPoint[2]);
  camera->SetPosition(cameraPosition[0], cameraPosition[1], cameraPosition[2]);
  camera->SetViewUp(cameraViewUp[0], cameraViewUp[1], cameraViewUp[2]);
  return camera;
}

void startSceneParts(Scene& scene, const Dataset& dataset, const std::string& folder)
{
  scene.dataset = dataset;
  scene.modelFiles = modelPaths(folder, dataset);
  scene.e3Label = makeLabel(labelTable[0]);
  scene.c1Label = makeLabel(labelTable[1]);
  scene.creditActor = makeCredit();
  scene.axesActor = makeAxes();
  // The labels name two barrels where the reference layout has them.
  if (!builtIn(dataset))
  {
    // Hidden rather than left out: addProps(), attachBarrelMap() and faceLabelsToCamera() use both
    // labels without asking whether they exist.
    scene.e3Label->SetVisibility(0);
    scene.c1Label->SetVisibility(0);
  }
  scene.deprivedProperty = makeVolumeProperty(volumeModel(dataset, DatasetRole::Deprived));
  scene.controlProperty = makeVolumeProperty(volumeModel(dataset, DatasetRole::Control));
  vtkNew<myEventClass> cycler;
  cycler->deprivedProperty = scene.deprivedProperty;
  cycler->controlProperty = scene.controlProperty;
  cycler->setVolumeNames(volumeNames(dataset));
  scene.displayModeCycler = cycler;
}

void addModels(Scene& scene, ModelLoader& loader, vtkRenderWindowInteractor* interactor)
{
  for (std::size_t m = 0; m < scene.dataset.models.size(); ++m)
  {
    scene.models.push_back(makeModel(scene, m, loader));
  }
  if (!scene.controlActor)
  {
    scene.controlActor = makeAbsentVolume(scene.controlProperty);
  }
  if (!scene.deprivedActor)
  {
    scene.deprivedActor = makeAbsentVolume(scene.deprivedProperty);
  }
  // Still frames look for input before each model: they give way to it.
  for (vtkActor* model : scene.models)
  {
    // Done before watchDetail(), while each actor still holds the mapper it was made with.
    abortStillFramesFor(interactor, model->GetMapper());
  }
}

void addProps(Scene& scene)
{
  vtkRenderer* renderer = scene.renderer;
  // The renderer may already hold the texts and axes. VTK does not add a prop twice, so without
  // clearing they would keep their old places ahead of the models.
  renderer->RemoveAllViewProps();
  for (vtkActor* model : scene.models)
  {
    renderer->AddActor(model);
  }
  renderer->AddActor(scene.c1Label);
  renderer->AddActor(scene.e3Label);
  renderer->AddActor(scene.axesActor);
  if (scene.creditActor)
  {
    renderer->AddActor(scene.creditActor);
  }
  renderer->AddActor(scene.displayModeCycler->modeLabel);
}

void watchDetail(Scene& scene, const std::shared_ptr<ModelLoader>& loader)
{
  vtkNew<LevelOfDetail> levelOfDetail;
  for (size_t i = 0; i < scene.models.size(); ++i)
  {
    const std::string& file = scene.modelFiles[i];
    const Placement placement = placementOf(scene.dataset, scene.dataset.models[i]);
    // Both functions hold copies of the file name and placement, not references into the scene,
    // which may have moved by the time they are called. Their shared pointers keep the loader
    // alive.
    levelOfDetail->watch(
      scene.models[i], [loader, placement, file] { return placedCoarse(placement, file, *loader); },
      [loader, file] { return loader->coarseReady(file); });
  }
  // Registered at the default priority 0. SectionPlane observes the same event at -1, so that it
  // sees the mapper chosen for the frame.
  scene.renderer->AddObserver(vtkCommand::StartEvent, levelOfDetail);
  scene.renderer->AddObserver(vtkCommand::EndEvent, levelOfDetail);
  scene.levelOfDetail = levelOfDetail;
}

// The volumes, context models, labels and axes are hidden while a map is
// shown; the barrels are recoloured.
void attachBarrelMap(Scene& scene)
{
  BarrelMap::Parts parts;
  parts.renderer = scene.renderer;
  parts.barrels.assign(scene.barrelActors.begin(), scene.barrelActors.end());
  for (const std::size_t m : barrelIndices(scene.dataset))
  {
    // Names and places run parallel to parts.barrels: entry i of each belongs to the same barrel.
    parts.names.push_back(scene.dataset.models[m].name);
    parts.places.push_back({ scene.dataset.models[m].row, scene.dataset.models[m].arc });
  }
  parts.volumes = { scene.controlActor, scene.deprivedActor };
  // Context models are not mapped: hidden as the volumes are.
  for (std::size_t m = 0; m < scene.dataset.models.size(); ++m)
  {
    if (scene.dataset.models[m].role == DatasetRole::Context)
    {
      parts.volumes.push_back(scene.models[m]);
    }
  }
  parts.others = { scene.c1Label, scene.e3Label, scene.axesActor };
  parts.modeLabel = scene.displayModeCycler->modeLabel;
  // The functions below capture these raw pointers rather than `scene`, since a Scene is returned
  // by value and a reference to it could dangle. The pointers hold as long as the scene keeps its
  // cycler and desk.
  myEventClass* modes = scene.displayModeCycler;
  parts.modeText = [modes](int mode) { return modes->label(mode); };
  Desk* desk = scene.desk;
  parts.view = [desk] { return desk->state(); };
  parts.topView = &scene.desk->topView;
  parts.figures = &scene.desk->figures;
  scene.desk->map->attach(parts);
}

void faceLabelsToCamera(Scene& scene)
{
  // A follower turns to the camera object it was given. If the renderer gets another active
  // camera, this must be called again.
  scene.c1Label->SetCamera(scene.renderer->GetActiveCamera());
  scene.e3Label->SetCamera(scene.renderer->GetActiveCamera());
}
}
