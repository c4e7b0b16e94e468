#include "Scene.h"

#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "ResponsiveInteractor.h"
#include "SceneDataset.h"
#include "SceneParts.h"
#include "WindowLayout.h"

#include <vtkCamera.h>
#include <vtkNew.h>

#include <memory>

namespace pexora
{
Scene buildScene(const Dataset& dataset, const std::string& folder, WindowOpening opening,
  std::function<void(vtkRenderWindow*)> progressShown)
{
  Scene scene;
  startSceneParts(scene, dataset, folder);

  // All the files are read at once, in child processes, before any window
  // exists; the results are taken in the dataset's order once the window is
  // built.
  auto sharedLoader = std::make_shared<ModelLoader>(scene.modelFiles);
  // The decimated copies are made after the first frame (showFirstFrame asks
  // for them), which would otherwise share the cores with them.
  sharedLoader->decimateWhenAsked();

  vtkSmartPointer<vtkRenderer> renderer = makeSceneRenderer();
  scene.renderer = renderer;

  vtkSmartPointer<vtkRenderWindow> window = makeSceneWindow(windowSize[0], windowSize[1], windowTitle(dataset));
  window->AddRenderer(renderer);
  scene.window = window;

  vtkSmartPointer<vtkRenderWindowInteractor> interactor = makeResponsiveInteractor();
  interactor->SetRenderWindow(window);
  scene.interactor = interactor;

  myEventClass* cycler = scene.displayModeCycler;
  interactor->AddObserver(vtkCommand::MiddleButtonPressEvent, cycler, 0.0);

  // The keys, from the window's first appearance on: the display modes step
  // while the files are read.
  scene.desk = makeDesk();
  scene.desk->listen(interactor, cycler);

  vtkNew<vtkInteractorStyleTrackballCamera> style;
  style->SetInteractor(interactor);
  interactor->SetInteractorStyle(style);
  scene.style = style;

  renderer->SetActiveCamera(makeStartCamera());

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

  addModels(scene, *sharedLoader, interactor);
  sharedLoader->whileWaiting(-1, {}, answerWhileReading);
  interactor->RemoveObserver(quitRequest);
  scene.quitWhileLoading = quitRequest->requested;
  // Its line is gone before the first frame.
  progress.reset();
  addProps(scene);

  // The workers send each decimated copy after its model.
  watchDetail(scene, sharedLoader);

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
