/*
 * Answers the viewer's keys and sets up what they act on. A key press reaches Execute(), which
 * looks it up in the key table and runs the row's action on the desk; the character event is used
 * only to keep some keys from the interactor style. listen() registers for both events, and until
 * attach() or one of its halves sets Attached, only rows marked whileReading count. The figures
 * take another path: startFigures() collects references to the models' geometry and hands
 * FiguresWork a callable that turns them into meshes. Throughout, `models` must run parallel to
 * dataset.models, since one index serves both.
 */
#include "Desk.h"

#include "DisplayModes.h"
#include "KeyTable.h"
#include "MeshFromPolyData.h"
#include "ResponsiveInteractor.h"
#include "SceneDataset.h"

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
std::vector<std::vector<vtkActor*>> rowActors(
  const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  std::vector<std::vector<vtkActor*>> rows;
  for (const std::vector<std::size_t>& row : barrelRows(dataset))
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

// A model's geometry under its name, taken on the loop's thread and turned
// into a mesh wherever the figures are made.
struct NamedGeometry
{
  std::string name;
  vtkSmartPointer<vtkPolyData> geometry;
};

// The geometry counterpart of FiguresWork::Models; meshesOf() converts it member by member,
// keeping the barrels' order.
struct FiguresGeometry
{
  NamedGeometry control;
  NamedGeometry deprived;
  std::vector<NamedGeometry> barrels;
};

NamedGeometry namedGeometry(const std::string& name, vtkActor* model)
{
  // The smart pointer takes a reference, so the geometry outlives this call. An input that is not
  // poly data becomes null.
  return { name, vtkPolyData::SafeDownCast(model->GetMapper()->GetInput()) };
}

// The volume of this role, or none under the role's name.
NamedGeometry volumeGeometry(const Dataset& dataset, DatasetRole role, const std::string& roleName,
  const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  const std::optional<std::size_t> m = roleIndex(dataset, role);
  return m ? namedGeometry(dataset.models[*m].name, models[*m]) : NamedGeometry{ roleName, nullptr };
}

FiguresGeometry figuresGeometry(const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  FiguresGeometry geometry;
  for (const std::size_t m : barrelIndices(dataset))
  {
    geometry.barrels.push_back(namedGeometry(dataset.models[m].name, models[m]));
  }
  // Default names, used only for a role no model in the dataset has.
  const VolumeNames roles;
  geometry.control = volumeGeometry(dataset, DatasetRole::Control, roles.control, models);
  geometry.deprived = volumeGeometry(dataset, DatasetRole::Deprived, roles.deprived, models);
  return geometry;
}

measure::NamedMesh namedMesh(const NamedGeometry& model)
{
  // The geometry is null here for a volume the dataset lacks.
  return { model.name, measure::meshFromPolyData(model.geometry) };
}

FiguresWork::Models meshesOf(const FiguresGeometry& geometry)
{
  FiguresWork::Models meshes;
  for (const NamedGeometry& barrel : geometry.barrels)
  {
    meshes.barrels.push_back(namedMesh(barrel));
  }
  meshes.control = namedMesh(geometry.control);
  meshes.deprived = namedMesh(geometry.deprived);
  return meshes;
}
}

Desk::Desk()
  : legend(vtkSmartPointer<Legend>::New())
  , figuresWork(vtkSmartPointer<FiguresWork>::New())
  , map(vtkSmartPointer<BarrelMap>::New())
  , section(vtkSmartPointer<SectionPlane>::New())
{
}

void Desk::Execute(vtkObject* caller, unsigned long eventId, void*)
{
  // Unchecked cast: this command may observe these events on interactors only.
  auto* interactor = static_cast<vtkRenderWindowInteractor*>(caller);
  const char* keySym = interactor->GetKeySym();
  if (!keySym)
  {
    return;
  }
  // The flag belongs to the command, which serves both events, so a character stopped earlier must
  // not leave it set for this one.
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
        // Stops the event before the style sees it. The row need not serve this kind of window for
        // its key to be kept.
        this->SetAbortFlag(1);
        return;
      }
      continue;
    }
    if (std::strcmp(keySym, row.keySym) != 0 || !servesWindow(row, this->views != nullptr))
    {
      // Presses match by exact case, so "X" does not run a row for "x". A row that does not serve
      // this window is passed over, and a later row with the same key can still act.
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
    // One press runs one row at most.
    return;
  }
}

void Desk::listen(vtkRenderWindowInteractor* interactor, myEventClass* modes)
{
  this->modes = modes;
  interactor->AddObserver(vtkCommand::KeyPressEvent, this);
  // Ahead of the style, which observes characters at priority 0.
  interactor->AddObserver(vtkCommand::CharEvent, this, 1.0);
  this->section->listen(interactor);
}

ViewState Desk::state() const
{
  ViewState shown;
  // Mode 0 stands in until listen() has supplied the modes.
  shown.mode = this->modes ? this->modes->modeIndex : 0;
  shown.view = this->topView.active() ? ShownView::Top : ShownView::Start;
  // Help wins if both panels are shown.
  shown.panel = this->help.shown() ? OpenPanel::Help
    : this->figures.shown()        ? OpenPanel::Figures
                                   : OpenPanel::None;
  shown.map = this->map->figure();
  shown.section = this->section->view();
  return shown;
}

vtkSmartPointer<Desk> makeDesk()
{
  return vtkSmartPointer<Desk>::New();
}

void Desk::attach(vtkRenderer* renderer, const Dataset& dataset,
  const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  this->attachPanels(renderer);
  // Done here because attachPanels() is given no dataset.
  this->figures.setDataset(dataset);
  this->attachView(renderer, dataset, models);
}

void Desk::attachPanels(vtkRenderer* renderer)
{
  this->help.addTo(renderer);
  this->figures.addTo(renderer);
  // Either half sets this, as a desk may be given only one of them.
  this->Attached = true;
}

void Desk::attachView(vtkRenderer* renderer, const Dataset& dataset,
  const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  // Stacked upwards: read from the top, the animal, then the volumes in the
  // dataset's order.
  for (std::size_t m = dataset.models.size(); m-- > 0;)
  {
    // The test comes before the decrement: three models give m = 2, 1, 0, and an empty dataset
    // gives no pass, so the unsigned index never wraps inside the loop.
    const DatasetModel& model = dataset.models[m];
    if (model.role == DatasetRole::Control || model.role == DatasetRole::Deprived)
    {
      const double color[3] = { model.colour.red, model.colour.green, model.colour.blue };
      this->legend->addLine(model.name, color, models[m]);
    }
  }
  const std::string caption = animalCaption(dataset);
  if (!caption.empty())
  {
    this->legend->addCaption(caption);
  }
  this->legend->addTo(renderer);
  // Runs the legend as a command at the start of each of this renderer's renders.
  renderer->AddObserver(vtkCommand::StartEvent, this->legend);

  // Every model, volumes included, unlike the rows beside it.
  const std::vector<vtkActor*> field(models.begin(), models.end());
  this->topView.attach(renderer, rowActors(dataset, models), field);
  this->section->attach(renderer, models);
  this->Attached = true;
}

FiguresWork::Models figuresModels(const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  // Makes the meshes before returning, on the caller's thread, where startFigures() leaves that to
  // the work.
  return meshesOf(figuresGeometry(dataset, models));
}

void Desk::startFigures(const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models,
  const std::vector<std::string>& files, vtkRenderWindowInteractor* interactor)
{
  // The map shows the figures too: it is drawn again when they come.
  BarrelMap* barrelMap = this->map;
  // Captures a plain pointer that holds no reference, so the map must live for as long as the work
  // may call this.
  this->figuresWork->alsoShown = [barrelMap] { return barrelMap->active(); };
  FiguresGeometry geometry = figuresGeometry(dataset, models);
  std::vector<std::string> barrelNames;
  for (const NamedGeometry& barrel : geometry.barrels)
  {
    // Copied before the call to start(), which moves `geometry` into its callable: arguments have
    // no fixed order of evaluation, so another one could find it already emptied.
    barrelNames.push_back(barrel.name);
  }
  // The geometry is only read meanwhile: the scene neither changes nor
  // replaces a model's input once it is shown.
  this->figuresWork->start([geometry = std::move(geometry)] { return meshesOf(geometry); }, barrelNames,
    FiguresEntry(files, GeometryCache::defaultFolder(), dataset.datasetFile), &this->figures, interactor);
}
}
