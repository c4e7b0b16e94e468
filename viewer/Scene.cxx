#include "Scene.h"

#include "DatasetFolder.h"
#include "DisplayCheck.h"
#include "FrameMemory.h"
#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "ModelLoading.h"
#include "PeelingRenderer.h"
#include "ResponsiveInteractor.h"
#include "SceneDataset.h"
#include "SceneLayout.h"
#include "SceneModels.h"
#include "SceneProps.h"
#include "SlicedMapper.h"
#include "VolumeProperty.h"
#include "WindowLayout.h"

#include <vtkCamera.h>
#include <vtkNew.h>

#include <chrono>
#include <memory>

namespace pexora
{
namespace
{
// The longest a key waits while the files are read.
constexpr std::chrono::milliseconds answerWhileReading{ 20 };

// Asked to quit while the files are read, the viewer quits once they are
// in, as it did when such a key waited for the event loop.
class QuitRequest : public vtkCommand
{
public:
  static QuitRequest* New() { return new QuitRequest; }
  void Execute(vtkObject*, unsigned long, void*) override { this->requested = true; }
  bool requested = false;
};

// The actor of the dataset's model m, also kept in the scene by its role.
vtkSmartPointer<vtkActor> makeModel(Scene& scene, std::size_t m, ModelLoader& loader)
{
  const DatasetModel& model = scene.dataset.models[m];
  const std::string& file = scene.modelFiles[m];
  const bool control = model.role == DatasetRole::Control;
  const bool volume = control || model.role == DatasetRole::Deprived;
  vtkProperty* property = !volume ? nullptr : control ? scene.controlProperty : scene.deprivedProperty;
  const vtkSmartPointer<vtkActor> actor = makeSceneModel(scene.dataset, model, file, property, loader);
  if (model.role == DatasetRole::Barrel)
  {
    scene.barrelActors.push_back(actor);
  }
  else if (volume)
  {
    (control ? scene.controlActor : scene.deprivedActor) = actor;
  }
  return actor;
}

void addModels(Scene& scene, ModelLoader& loader)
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
    abortStillFramesFor(scene.interactor, model->GetMapper());
  }
}

// The renderer's props in their drawing order, models first.
void addProps(Scene& scene)
{
  vtkRenderer* renderer = scene.renderer;
  renderer->RemoveAllViewProps();
  for (vtkActor* model : scene.models)
  {
    renderer->AddActor(model);
  }
  renderer->AddActor(scene.c1Label);
  renderer->AddActor(scene.e3Label);
  renderer->AddActor(scene.axesActor);
  renderer->AddActor(scene.creditActor);
  renderer->AddActor(scene.displayModeCycler->modeLabel);
}

// b: the figures as barrel maps, over the barrels of the scene, which it
// recolours; the volumes, context models, labels and axes are hidden
// meanwhile.
void attachBarrelMap(Scene& scene)
{
  BarrelMap::Parts parts;
  parts.renderer = scene.renderer;
  parts.barrels.assign(scene.barrelActors.begin(), scene.barrelActors.end());
  for (const std::size_t m : barrelIndices(scene.dataset))
  {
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
  myEventClass* modes = scene.displayModeCycler;
  parts.modeText = [modes](int mode) { return modes->label(mode); };
  Desk* desk = scene.desk;
  parts.view = [desk] { return desk->state(); };
  parts.topView = &scene.desk->topView;
  parts.figures = &scene.desk->figures;
  scene.desk->map->attach(parts);
}

bool builtIn(const Dataset& dataset)
{
  return dataset.datasetFile.empty();
}

void faceLabelsToCamera(Scene& scene)
{
  scene.c1Label->SetCamera(scene.renderer->GetActiveCamera());
  scene.e3Label->SetCamera(scene.renderer->GetActiveCamera());
}
}

Scene buildScene(const Dataset& dataset, const std::string& folder, WindowOpening opening,
  std::function<void(vtkRenderWindow*)> progressShown)
{
  Scene scene;
  scene.dataset = dataset;

  // All the files are read at once, in child processes, before any window
  // exists; the results are taken in the dataset's order once the window is
  // built.
  scene.modelFiles = modelPaths(folder, dataset);
  auto sharedLoader = std::make_shared<ModelLoader>(scene.modelFiles);
  // The decimated copies are made after the first frame (showFirstFrame asks
  // for them), which would otherwise share the cores with them.
  sharedLoader->decimateWhenAsked();

  scene.e3Label = makeLabel(labelTable[0]);
  scene.c1Label = makeLabel(labelTable[1]);
  scene.creditActor = makeCredit();
  scene.axesActor = makeAxes();
  // The labels name two barrels where the reference layout has them.
  if (!builtIn(dataset))
  {
    scene.e3Label->SetVisibility(0);
    scene.c1Label->SetVisibility(0);
  }

  vtkSmartPointer<vtkRenderer> renderer = makePeelingRenderer();
  renderer->SetBackground(1, 1, 1);
  // Translucent barrels and volumes in depth order: VTK's default blend loses
  // the order among translucent surfaces. Moving frames blend instead (see
  // LevelOfDetail).
  renderer->SetUseDepthPeeling(1);
  renderer->SetMaximumNumberOfPeels(8);
  renderer->SetOcclusionRatio(0.1);
  keepFrameMemory();
  scene.renderer = renderer;

  vtkNew<vtkRenderWindow> window;
  if (void* display = sharedDisplay())
  {
    window->SetDisplayId(display);
  }
  window->AddRenderer(renderer);
  window->SetSize(windowSize[0], windowSize[1]);
  window->SetWindowName(windowTitle(dataset).c_str());
  // Depth peeling needs alpha planes, and with multisampling on Mesa draws no
  // translucent surface at all.
  window->SetAlphaBitPlanes(1);
  window->SetMultiSamples(0);
  scene.window = window;

  vtkSmartPointer<vtkRenderWindowInteractor> interactor = makeResponsiveInteractor();
  interactor->SetRenderWindow(window);
  scene.interactor = interactor;

  scene.deprivedProperty = makeVolumeProperty(volumeModel(dataset, DatasetRole::Deprived));
  scene.controlProperty = makeVolumeProperty(volumeModel(dataset, DatasetRole::Control));
  vtkNew<myEventClass> cycler;
  cycler->deprivedProperty = scene.deprivedProperty;
  cycler->controlProperty = scene.controlProperty;
  cycler->setVolumeNames(volumeNames(dataset));
  interactor->AddObserver(vtkCommand::MiddleButtonPressEvent, cycler, 0.0);
  scene.displayModeCycler = cycler;

  // The keys, from the window's first appearance on: the display modes step
  // while the files are read.
  scene.desk = makeDesk();
  scene.desk->listen(interactor, cycler);

  vtkNew<vtkInteractorStyleTrackballCamera> style;
  style->SetInteractor(interactor);
  interactor->SetInteractorStyle(style);
  scene.style = style;

  vtkNew<vtkCamera> camera;
  camera->SetFocalPoint(cameraFocalPoint[0], cameraFocalPoint[1], cameraFocalPoint[2]);
  camera->SetPosition(cameraPosition[0], cameraPosition[1], cameraPosition[2]);
  camera->SetViewUp(cameraViewUp[0], cameraViewUp[1], cameraViewUp[2]);
  renderer->SetActiveCamera(camera);

  std::unique_ptr<LoadingProgress> progress;
  vtkNew<QuitRequest> quitRequest;
  if (opening == WindowOpening::WhileLoading)
  {
    // Window, GL context, shaders and texts cost about as much as reading the
    // files: done while the workers read, they are paid for only once.
    addProps(scene);
    renderer->ResetCameraClippingRange();
    faceLabelsToCamera(scene);
    // X drops the events of a window that no client has asked for them. The
    // interactor asks as it creates the window, after the GL context, which
    // takes a while: the window is shown only once it has asked, so that a
    // key pressed while the files are read is kept.
    window->SetShowWindow(false);
    interactor->Initialize();
    window->SetShowWindow(true);
    // The corner that says where help is, from the first frame on.
    scene.desk->help.addHintTo(renderer);
    window->Render();
    progress = std::make_unique<LoadingProgress>(renderer, window);
    progress->frameShown = std::move(progressShown);
    progress->follow(*sharedLoader);
    // The window answers its input while the files are read: the display
    // modes step, the camera turns. A quit waits for the files.
    interactor->AddObserver(vtkCommand::ExitEvent, quitRequest);
    sharedLoader->whileWaiting(
      displayConnection(interactor), [interactor] { interactor->ProcessEvents(); }, answerWhileReading);
  }

  addModels(scene, *sharedLoader);
  sharedLoader->whileWaiting(-1, {}, answerWhileReading);
  interactor->RemoveObserver(quitRequest);
  scene.quitWhileLoading = quitRequest->requested;
  // Its line is gone before the first frame.
  progress.reset();
  addProps(scene);

  // The workers send each decimated copy after its model; the loader lives
  // until the last copy is taken.
  vtkNew<LevelOfDetail> levelOfDetail;
  for (size_t i = 0; i < scene.models.size(); ++i)
  {
    const std::string& file = scene.modelFiles[i];
    const Placement placement = placementOf(dataset, dataset.models[i]);
    levelOfDetail->watch(
      scene.models[i], [sharedLoader, placement, file] { return placedCoarse(placement, file, *sharedLoader); },
      [sharedLoader, file] { return sharedLoader->coarseReady(file); });
  }
  renderer->AddObserver(vtkCommand::StartEvent, levelOfDetail);
  renderer->AddObserver(vtkCommand::EndEvent, levelOfDetail);
  scene.levelOfDetail = levelOfDetail;

  // The reference layout's start camera is fixed; any other dataset's
  // looks at it from the same side, all of it in view.
  if (!builtIn(dataset))
  {
    renderer->ResetCamera();
  }
  // The camera's default clipping range (0.01 to 1000.01) would clip away the
  // whole scene 5000 units off; fit it once so the first frame shows it all.
  renderer->ResetCameraClippingRange();

  // The top view keeps the camera as it is now as the start camera.
  scene.desk->attach(scene.renderer, scene.dataset, scene.models);
  attachBarrelMap(scene);
  scene.pageSaver = vtkSmartPointer<PageSaver>::New();
  Desk* desk = scene.desk;
  scene.pageSaver->attach(scene.interactor, scene.renderer, scene.dataset, scene.models, scene.modelFiles,
    [desk] { return desk->state(); }, scene.desk->figures.panel());
  scene.desk->pages = scene.pageSaver;

  // Before the level of detail swaps in any decimated copy: names are
  // picked on the full geometry. Its text is drawn over all others.
  scene.pointerNames = attachPointerNames(scene.interactor, scene.renderer, scene.dataset, scene.models);
  scene.pointerNames->addCover(scene.desk->help.panel());
  scene.pointerNames->addCover(scene.desk->figures.panel());
  // What the section plane cuts away is not named either.
  SectionPlane* section = scene.desk->section;
  scene.pointerNames->keepRay = [section](double* from, double* to) {
    return section->keepSegment(from, to);
  };

  return scene;
}

void showFirstFrame(Scene& scene)
{
  // Facing the camera before the first render: unturned, the vector text
  // would be seen exactly edge-on in the first frame.
  faceLabelsToCamera(scene);
  // Through the interactor once it runs, so that input that arrives during
  // the frame is not kept waiting for it.
  if (scene.interactor->GetInitialized())
  {
    scene.interactor->Render();
  }
  else
  {
    scene.window->Render();
  }
  // Sets the workers decimating, now that the frame no longer needs the cores.
  scene.levelOfDetail->request();
}

void startFigures(Scene& scene)
{
  scene.desk->startFigures(scene.dataset, scene.models, scene.modelFiles, scene.interactor);
}
}
