/*
 * Builds one window holding several views and runs it until it closes. buildSideBySide() starts a
 * loader per dataset, puts each view's renderer in a grid cell, links the keys and cameras, then
 * collects the models in dataset order and last attaches the parts that need them. The SideBySide
 * object ties these together, and some callbacks keep a reference to it. runSideBySide() stages
 * the full detail, draws the first frame through showFirstFrame() and then enters the event loop.
 */
#include "SideBySide.h"

#include "LoadingProgress.h"
#include "ModelLoader.h"
#include "ResponsiveInteractor.h"
#include "SceneParts.h"
#include "ViewGrid.h"
#include "ViewTexts.h"
#include "WindowLayout.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkMath.h>
#include <vtkNew.h>

#include <algorithm>

namespace pexora
{
namespace
{
using Loaders = std::vector<std::shared_ptr<ModelLoader>>;

// Two datasets named A and B give the window's name followed by ": A | B".
std::string windowTitle(const std::vector<ViewerDataset>& shown)
{
  std::string title = std::string(windowName) + ":";
  for (std::size_t v = 0; v < shown.size(); ++v)
  {
    title += (v ? " | " : " ") + shown[v].name;
  }
  return title;
}

// Views of different datasets share a camera: each fits its own clipping
// range to its models before it draws.
void fitClippingRange(vtkObject* caller, unsigned long, void*, void*)
{
  // The cast holds because addRenderers() registers this callback on renderers alone.
  static_cast<vtkRenderer*>(caller)->ResetCameraClippingRange();
}

// One view's parts before its models: no credit but the window's one.
Scene startView(const ViewerDataset& given, int side)
{
  Scene view;
  // Has to come first: the next line already uses the cycler's label.
  startSceneParts(view, given.dataset, given.folder);
  placeInView(view.displayModeCycler->modeLabel, side);
  view.creditActor = nullptr;
  return view;
}

// Needs window.views filled, as their number decides which cells get a view and which stay blank.
void addRenderers(SideBySide& window, const ViewGrid& grid)
{
  // One callback serves all views; each renderer's observer list holds a reference to it, so it
  // outlives this function.
  vtkNew<vtkCallbackCommand> clipping;
  clipping->SetCallback(fitClippingRange);
  for (std::size_t cell = 0; cell < grid.cells.size(); ++cell)
  {
    vtkSmartPointer<vtkRenderer> renderer = makeSceneRenderer();
    renderer->SetViewport(grid.cells[cell][0], grid.cells[cell][1], grid.cells[cell][2], grid.cells[cell][3]);
    window.window->AddRenderer(renderer);
    // Views take the cells in order and the rest are blank: with three views in four cells, cell 3
    // is. Being non-interactive, a blank cell is passed over when the interactor looks for the
    // renderer under the pointer.
    if (cell >= window.views.size())
    {
      renderer->InteractiveOff();
      window.blanks.push_back(renderer);
      continue;
    }
    renderer->AddObserver(vtkCommand::StartEvent, clipping);
    Scene& view = window.views[cell];
    view.renderer = renderer;
    view.window = window.window;
    view.interactor = window.interactor;
  }
  window.overlay = vtkSmartPointer<vtkRenderer>::New();
  // Layer 1 draws over the views in layer 0. The window has a single layer by default, so the
  // count has to be raised to 2 below.
  window.overlay->SetLayer(1);
  window.overlay->InteractiveOff();
  window.overlay->AddActor2D(makeWindowCredit());
  window.window->SetNumberOfLayers(2);
  window.window->AddRenderer(window.overlay);
}

// The views' props, models first, and their names over them.
void addViewProps(SideBySide& window)
{
  for (std::size_t v = 0; v < window.views.size(); ++v)
  {
    addProps(window.views[v]);
    window.views[v].renderer->AddActor2D(window.names[v]);
  }
}

// Given to the camera link as its callback, and also called before the first frames, when no
// camera movement has turned the labels yet.
void faceLabels(SideBySide& window)
{
  for (Scene& view : window.views)
  {
    faceLabelsToCamera(view);
  }
}

// The start camera: the reference layout's; with any other dataset, one
// that shows every view's models whole.
void fitStartCamera(SideBySide& window)
{
  const bool allBuiltIn = std::all_of(window.views.begin(), window.views.end(),
    [](const Scene& view) { return builtIn(view.dataset); });
  // The camera from makeStartCamera() is then left as it is.
  if (allBuiltIn)
  {
    return;
  }
  double all[6];
  vtkMath::UninitializeBounds(all);
  for (Scene& view : window.views)
  {
    double bounds[6];
    view.renderer->ComputeVisiblePropBounds(bounds);
    for (int axis = 0; vtkMath::AreBoundsInitialized(bounds) && axis < 3; ++axis)
    {
      const bool first = !vtkMath::AreBoundsInitialized(all);
      all[2 * axis] = first ? bounds[2 * axis] : std::min(all[2 * axis], bounds[2 * axis]);
      all[2 * axis + 1] = first ? bounds[2 * axis + 1] : std::max(all[2 * axis + 1], bounds[2 * axis + 1]);
    }
  }
  // With no visible geometry in any view the camera is left alone. Otherwise ResetCamera() keeps
  // its direction and moves it to frame the box; going through the first view's renderer is enough
  // while the views share a camera.
  if (vtkMath::AreBoundsInitialized(all))
  {
    window.views.front().renderer->ResetCamera(all);
  }
}

// The window open while the files are read, answering its input.
std::vector<std::unique_ptr<LoadingProgress>> openWhileLoading(SideBySide& window, Loaders& loaders, int side)
{
  addViewProps(window);
  faceLabels(window);
  // As buildScene() does: shown once the interactor asked for the events.
  window.window->SetShowWindow(false);
  window.interactor->Initialize();
  window.window->SetShowWindow(true);
  window.desk->help.addHintTo(window.overlay);
  window.window->Render();
  std::vector<std::unique_ptr<LoadingProgress>> progress;
  // The callbacks below capture this raw pointer, which window.interactor keeps alive. They let a
  // loader handle window events while it waits for its files, until buildSideBySide() replaces
  // them with empty ones.
  vtkRenderWindowInteractor* interactor = window.interactor;
  for (std::size_t v = 0; v < loaders.size(); ++v)
  {
    progress.push_back(std::make_unique<LoadingProgress>(window.views[v].renderer, window.window));
    placeInView(progress.back()->line(), side);
    progress.back()->follow(*loaders[v]);
    loaders[v]->whileWaiting(
      displayConnection(interactor), [interactor] { interactor->ProcessEvents(); }, answerWhileReading);
  }
  return progress;
}

// Each view's legend, top view, figures panel, page and names under the
// pointer; the window's help panel over them all.
void attachViews(SideBySide& window, int side)
{
  window.desk->attachPanels(window.overlay);
  for (Scene& view : window.views)
  {
    view.desk = makeDesk();
    // The page saver's callback reads the desk's state through this raw pointer, so the desk has
    // to live as long as the saver.
    Desk* desk = view.desk;
    view.desk->modes = view.displayModeCycler;
    view.desk->attachView(view.renderer, view.dataset, view.models);
    for (std::size_t line = 0; line < view.desk->legend->lineCount(); ++line)
    {
      placeInView(view.desk->legend->line(line), side);
    }
    view.desk->figures.addTo(view.renderer);
    view.desk->figures.setDataset(view.dataset);
    scaleToView(view.desk->figures.panel(), side);
    view.pageSaver = vtkSmartPointer<PageSaver>::New();
    view.pageSaver->attach(window.interactor, view.renderer, view.dataset, view.models, view.modelFiles,
      [desk] { return desk->state(); }, view.desk->figures.panel());
    view.desk->pages = view.pageSaver;
    view.pointerNames = attachPointerNames(window.interactor, view.renderer, view.dataset, view.models);
    view.pointerNames->addCover(window.desk->help.panel());
    view.pointerNames->addCover(view.desk->figures.panel());
  }
}
}

std::unique_ptr<SideBySide> buildSideBySide(const std::vector<ViewerDataset>& shown, WindowOpening opening)
{
  // On the heap so that its address stays the same when the pointer is returned: the desk and the
  // camera callback below both refer to it.
  auto built = std::make_unique<SideBySide>();
  SideBySide& window = *built;
  const ViewGrid grid = viewGrid(shown.size());
  // Every dataset's files are read at once, before any window exists.
  Loaders loaders;
  for (std::size_t v = 0; v < shown.size(); ++v)
  {
    window.views.push_back(startView(shown[v], grid.cellSide));
    // Shared, because this list ends with the function while watchDetail() is handed the loader
    // for the decimated copies made after the first frame.
    loaders.push_back(std::make_shared<ModelLoader>(window.views.back().modelFiles));
    loaders.back()->decimateWhenAsked();
    window.names.push_back(makeViewName(shown[v].name));
  }

  window.window = makeSceneWindow(grid.windowSize[0], grid.windowSize[1], windowTitle(shown));
  window.interactor = makeResponsiveInteractor();
  window.interactor->SetRenderWindow(window.window);
  addRenderers(window, grid);

  // One press, one line: the first view's cycler steps the others.
  myEventClass* modes = window.views.front().displayModeCycler;
  // Starts at 1 so that the leading cycler does not follow itself; with four views it steps views
  // 1, 2 and 3.
  for (std::size_t v = 1; v < window.views.size(); ++v)
  {
    modes->followers.push_back(window.views[v].displayModeCycler);
  }
  window.interactor->AddObserver(vtkCommand::MiddleButtonPressEvent, modes, 0.0);
  window.desk = makeDesk();
  window.desk->views = &window;
  window.desk->help.listSeveralViews();
  window.desk->listen(window.interactor, modes);

  vtkNew<vtkInteractorStyleTrackballCamera> style;
  style->SetInteractor(window.interactor);
  window.interactor->SetInteractorStyle(style);
  window.style = style;

  // Set before the cameras are linked, so that the link starts with the first view at the start
  // camera.
  window.views.front().renderer->SetActiveCamera(makeStartCamera());
  std::vector<vtkRenderer*> renderers;
  for (Scene& view : window.views)
  {
    renderers.push_back(view.renderer);
  }
  window.cameras.attach(renderers, [&window] { faceLabels(window); });

  std::vector<std::unique_ptr<LoadingProgress>> progress;
  vtkNew<QuitRequest> quitRequest;
  // With AfterLoading the interactor stays uninitialised here and no exit observer is added;
  // removing it below then does nothing, and the window is first drawn by showFirstFrame().
  if (opening == WindowOpening::WhileLoading)
  {
    window.interactor->AddObserver(vtkCommand::ExitEvent, quitRequest);
    progress = openWhileLoading(window, loaders, grid.cellSide);
  }
  // Takes the loaders in dataset order, whichever finishes reading first, so the printed lines
  // keep that order. A request to quit does not cut the build short: it is recorded for the caller
  // to check.
  for (std::size_t v = 0; v < loaders.size(); ++v)
  {
    addModels(window.views[v], *loaders[v], window.interactor);
    loaders[v]->whileWaiting(-1, {}, answerWhileReading);
  }
  window.interactor->RemoveObserver(quitRequest);
  window.quitWhileLoading = quitRequest->requested;
  // Destroys the progress objects while the loaders they follow still exist.
  progress.clear();
  // After opening while loading this is the second call: the first one ran before there were
  // models to add.
  addViewProps(window);
  for (std::size_t v = 0; v < loaders.size(); ++v)
  {
    watchDetail(window.views[v], loaders[v]);
  }
  // Comes after the props are added, since the bounds are computed from what the renderers hold.
  fitStartCamera(window);
  // The top views keep the camera as it is now as the start camera.
  attachViews(window, grid.cellSide);
  return built;
}

void showFirstFrame(SideBySide& window)
{
  faceLabels(window);
  // An interactor initialised during loading draws the frame itself; otherwise the window is
  // rendered directly.
  if (window.interactor->GetInitialized())
  {
    window.interactor->Render();
  }
  else
  {
    window.window->Render();
  }
  // Requested after the frame is drawn, so that making the decimated copies does not compete with
  // it.
  for (Scene& view : window.views)
  {
    view.levelOfDetail->request();
  }
}

int runSideBySide(const std::vector<ViewerDataset>& shown)
{
  std::unique_ptr<SideBySide> window = buildSideBySide(shown, WindowOpening::WhileLoading);
  // Closing the window during loading counts as a normal end, with status 0 and no first frame.
  if (window->quitWhileLoading)
  {
    return 0;
  }
  for (Scene& view : window->views)
  {
    view.levelOfDetail->stageFullDetail();
  }
  showFirstFrame(*window);
  // Handles the input that is already pending and returns, before the level of detail starts to
  // follow the interactor.
  window->interactor->ProcessEvents();
  for (Scene& view : window->views)
  {
    view.levelOfDetail->follow(window->interactor);
    view.pointerNames->prepare();
  }
  window->interactor->Start();
  return 0;
}
}
