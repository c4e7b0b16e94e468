#include "PageSaver.h"

#include "BackgroundPriority.h"
#include "DisplayModeTable.h"
#include "PictureFile.h"
#include "SceneDataset.h"
#include "SceneModel.h"
#include "ScenePage.h"
#include "TopView.h"
#include "TriangleBudget.h"

#include <vtkActor.h>
#include <vtkInteractorObserver.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include <atomic>
#include <ctime>
#include <iostream>
#include <thread>
#include <utility>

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

// The dataset's and the mode's, not the properties': a barrel map swaps the
// volumes' away.
float opacityIn(int mode, const DatasetModel& model)
{
  const DisplayMode& shown = displayModes.at(static_cast<std::size_t>(mode));
  if (model.role == DatasetRole::Control)
  {
    return static_cast<float>(shown.controlOpacity);
  }
  if (model.role == DatasetRole::Deprived)
  {
    return static_cast<float>(shown.deprivedOpacity);
  }
  return model.opacity;
}

PagePanel pagePanel(OpenPanel panel)
{
  switch (panel)
  {
    case OpenPanel::Help:
      return PagePanel::Help;
    case OpenPanel::Figures:
      return PagePanel::Figures;
    case OpenPanel::None:
      break;
  }
  return PagePanel::None;
}

PageCamera pageCamera(vtkRenderer* renderer)
{
  const CameraState camera = cameraState(renderer);
  return { camera.position, camera.focalPoint, camera.viewUp, camera.viewAngle };
}
}

// What is shown at the moment x is pressed, with the geometry kept alive
// for the thread that writes it.
struct PageSaver::Job
{
  PageState state;
  std::vector<ExportedModel> exported;
  std::vector<vtkSmartPointer<vtkPolyData>> geometries;
};

struct PageSaver::Writing
{
  std::thread thread;
  std::atomic<bool> done{ false };
  std::filesystem::path path; // empty when it failed
  std::string problem;        // the line on standard error then
};

namespace
{
// How often the loop looks for pages written.
constexpr int pollMilliseconds = 50;

// Builds and writes the page; the result goes to `writing`.
void writePage(const PageSaver::Job& job, PageSaver::Writing& writing)
{
  // As PexoraExport writes a page: models over its budget simplified.
  const BudgetedModels kept = withinBudget(job.exported, pageTriangleBudget);
  const std::string glb = sceneModelGlb(job.state.dataset, kept.models, GlbPositions::Quantized);
  if (glb.empty())
  {
    writing.problem = "Cannot save the page: no model has a face";
    return;
  }
  PageState state = job.state;
  state.simplified = simplifiedNote(kept.simplified, pageTriangleBudget);
  const std::string page = scenePage(state, glb);
  const WrittenFile file = writeNewFile(pictureFolder(), pictureStem(std::time(nullptr)),
    reinterpret_cast<const unsigned char*>(page.data()), page.size(), ".html");
  if (!file.problem.empty())
  {
    writing.problem = "Cannot save the page " + file.path.string() + ": " + file.problem;
    return;
  }
  writing.path = file.path;
}

// The lines come from the loop's thread only, each whole, in press order.
void report(const PageSaver::Writing& writing)
{
  if (writing.path.empty())
  {
    std::cerr << writing.problem << std::endl;
  }
  else
  {
    std::cout << "Saved page:" << writing.path.string() << std::endl;
  }
}
}

void PageSaver::attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer, const Dataset& dataset,
  const std::vector<vtkSmartPointer<vtkActor>>& models, const std::vector<std::string>& files,
  ViewStateSource view, vtkTextActor* figures)
{
  this->Data = dataset;
  this->Renderer = renderer;
  this->Models.assign(models.begin(), models.end());
  this->Files = files;
  this->Shown = std::move(view);
  this->Figures = figures;
  this->Interactor = interactor;
  // On the style, which hands the ticks on even while a mouse button is held.
  if (vtkInteractorObserver* style = interactor->GetInteractorStyle())
  {
    style->AddObserver(vtkCommand::TimerEvent, this);
  }
}

PageSaver::PageSaver() = default;

PageSaver::~PageSaver()
{
  // A page being written when the viewer closes is still written whole.
  this->finishSaving();
}

void PageSaver::Execute(vtkObject*, unsigned long, void* callData)
{
  // A new one-shot timer for each look until every page is written: VTK
  // 9.1's X interactor crashes when a timer is destroyed from its tick.
  if (callData && this->Timer && *static_cast<int*>(callData) == this->Timer)
  {
    this->Timer = this->reportWritten(false) ? 0 : this->Interactor->CreateOneShotTimer(pollMilliseconds);
  }
}

void PageSaver::startSaving()
{
  auto writing = std::make_unique<Writing>();
  Writing* started = writing.get();
  started->thread = std::thread([job = this->job(), started] {
    runInBackground();
    writePage(job, *started);
    started->done = true;
  });
  this->Pending.push_back(std::move(writing));
  if (!this->Timer && this->Interactor)
  {
    this->Timer = this->Interactor->CreateOneShotTimer(pollMilliseconds);
  }
}

bool PageSaver::reportWritten(bool wait)
{
  // In press order: a later page is reported only after the earlier ones.
  while (!this->Pending.empty() && (wait || this->Pending.front()->done))
  {
    Writing& first = *this->Pending.front();
    first.thread.join();
    report(first);
    this->Pending.erase(this->Pending.begin());
  }
  return this->Pending.empty();
}

void PageSaver::finishSaving()
{
  this->reportWritten(true);
}

std::filesystem::path PageSaver::save() const
{
  Writing writing;
  writePage(this->job(), writing);
  report(writing);
  return writing.path;
}

PageSaver::Job PageSaver::job() const
{
  Job job;
  PageState& state = job.state;
  state.dataset = std::filesystem::current_path().filename().string();
  const ViewState view = this->Shown ? this->Shown() : ViewState{};
  state.mode = view.mode;
  state.camera = pageCamera(this->Renderer);
  // A barrel map is the page's top view: the page draws no map.
  state.topView = view.view == ShownView::Top || view.map >= 0;
  state.panel = pagePanel(view.panel);
  const char* figures = this->Figures ? this->Figures->GetInput() : nullptr;
  state.figures = figures ? figures : "";

  for (std::size_t m = 0; m < this->Models.size(); ++m)
  {
    vtkPolyData* geometry = geometryOf(this->Models[m]);
    const bool shown = geometry && geometry->GetNumberOfPolys() > 0;
    state.shown.push_back(shown);
    if (!shown)
    {
      state.missing.push_back({ this->Files[m], "it gave nothing to show" });
    }
    job.geometries.emplace_back(shown ? geometry : nullptr);
    job.exported.push_back(
      { &this->Data.models[m], shown ? geometry : nullptr, opacityIn(state.mode, this->Data.models[m]), nullptr });
  }
  state.layout = this->Data;
  for (const DisplayMode& mode : displayModes)
  {
    state.modeLabels.push_back(withVolumeNames(mode.label, volumeNames(this->Data)));
  }
  // The viewer frames a dataset file's models at the start; so does the page.
  if (!this->Data.datasetFile.empty())
  {
    state.startCamera = framingPageCamera(job.exported);
  }
  return job;
}
}
