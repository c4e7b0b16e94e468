#include "PointerNames.h"

#include "BackgroundPriority.h"
#include "TrianglePicker.h"

#include <vtkActor.h>
#include <vtkMapper.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkProp.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>
#include <vtkTextProperty.h>

#include <array>
#include <chrono>
#include <cstring>
#include <limits>

namespace pexora
{
namespace
{
constexpr int fontSize = 14;
// From the pointer's tip to the text's lower left corner: right of the tip
// and above it, where the arrow, which points up and to the left, is not.
constexpr int offset[2] = { 12, 4 };
// Nearer the window's right or upper edge the text goes to the other side.
constexpr int roomNeeded[2] = { 90, 28 };
// Below the tip, right of the arrow's widest part.
constexpr int arrowWidth = 10;

const unsigned long observedEvents[] = {
  vtkCommand::MouseMoveEvent,
  vtkCommand::LeftButtonPressEvent,
  vtkCommand::LeftButtonReleaseEvent,
  vtkCommand::MiddleButtonPressEvent,
  vtkCommand::MiddleButtonReleaseEvent,
  vtkCommand::RightButtonPressEvent,
  vtkCommand::RightButtonReleaseEvent,
  vtkCommand::MouseWheelForwardEvent,
  vtkCommand::MouseWheelBackwardEvent,
  vtkCommand::KeyPressEvent,
  vtkCommand::LeaveEvent,
  vtkCommand::TimerEvent,
};

// A display point at the near (depth 0) or far (depth 1) clipping plane, in
// world coordinates.
std::array<double, 4> displayToWorld(vtkRenderer* renderer, int x, int y, double depth)
{
  renderer->SetDisplayPoint(x, y, depth);
  renderer->DisplayToWorld();
  std::array<double, 4> world;
  renderer->GetWorldPoint(world.data());
  return world;
}

// A homogeneous world point in the model's own coordinates.
std::array<double, 3> toModel(vtkMatrix4x4* worldToModel, const std::array<double, 4>& world)
{
  double model[4];
  worldToModel->MultiplyPoint(world.data(), model);
  return { model[0] / model[3], model[1] / model[3], model[2] / model[3] };
}

bool shown(vtkActor* actor)
{
  return actor->GetVisibility() && actor->GetProperty()->GetOpacity() > 0.0;
}
}

PointerNames::PointerNames()
  : Label(vtkSmartPointer<vtkTextActor>::New())
{
  // Only watches: the trackball style keeps every event, and while it holds
  // the focus during a drag only passive observers see the events at all.
  this->PassiveObserverOn();
  vtkTextProperty* text = this->Label->GetTextProperty();
  text->SetFontSize(fontSize);
  text->SetColor(0, 0, 0);
  // Light behind the letters, so they also read over the red volume.
  text->SetBackgroundColor(1, 1, 1);
  text->SetBackgroundOpacity(0.6);
  this->Label->SetVisibility(0);
}

PointerNames::~PointerNames() = default;

void PointerNames::addModel(vtkActor* model, const std::string& name)
{
  auto* geometry = vtkPolyData::SafeDownCast(model->GetMapper()->GetInputAsDataSet());
  if (!geometry || geometry->GetNumberOfPolys() == 0)
  {
    return;
  }
  this->Models.push_back({ model, name, geometry, nullptr });
}

void PointerNames::attach(vtkRenderWindowInteractor* interactor, vtkRenderer* renderer)
{
  this->Interactor = interactor;
  this->Renderer = renderer;
  renderer->AddActor2D(this->Label);
  for (const unsigned long event : observedEvents)
  {
    interactor->AddObserver(event, this);
  }
}

void PointerNames::addCover(vtkProp* cover)
{
  this->Covers.push_back(cover);
}

void PointerNames::prepare()
{
  const bool built = !this->Models.empty() && this->Models.front().picker;
  if (this->Building.valid() || built)
  {
    return;
  }
  std::vector<std::shared_ptr<TrianglePicker>> pickers;
  for (const Model& model : this->Models)
  {
    pickers.push_back(std::make_shared<TrianglePicker>(model.geometry));
  }
  // The trees are built on the thread (at millions of triangles they take a
  // good part of a second); they only read the geometry's arrays, as the
  // renderer does.
  this->Building = std::async(std::launch::async, [pickers = std::move(pickers)] {
    runInBackground();
    for (const auto& picker : pickers)
    {
      picker->build();
    }
    return pickers;
  });
}

// The pickers from prepare() once they are built, or made here and now.
void PointerNames::takePickers()
{
  if (this->Building.valid())
  {
    std::vector<std::shared_ptr<TrianglePicker>> pickers = this->Building.get();
    for (size_t i = 0; i < pickers.size(); ++i)
    {
      this->Models[i].picker = pickers[i];
    }
  }
  for (Model& model : this->Models)
  {
    if (!model.picker)
    {
      model.picker = std::make_shared<TrianglePicker>(model.geometry);
    }
  }
}

std::string PointerNames::nameAt(int x, int y)
{
  // Another view's point, in a window of several.
  if (!this->Renderer->IsInViewport(x, y))
  {
    return std::string();
  }
  this->takePickers();
  ++this->Picks;
  std::array<double, 4> nearPoint = displayToWorld(this->Renderer, x, y, 0.0);
  std::array<double, 4> farPoint = displayToWorld(this->Renderer, x, y, 1.0);
  if (this->keepRay && !this->keepRay(nearPoint.data(), farPoint.data()))
  {
    return {};
  }

  // The ray's parameter is the same in world and model coordinates (the
  // actors' transforms are affine), so hits in different models compare.
  double nearest = std::numeric_limits<double>::infinity();
  const std::string* name = nullptr;
  vtkNew<vtkMatrix4x4> worldToModel;
  for (const Model& model : this->Models)
  {
    if (!shown(model.actor))
    {
      continue;
    }
    vtkMatrix4x4::Invert(model.actor->GetMatrix(), worldToModel);
    const std::array<double, 3> from = toModel(worldToModel, nearPoint);
    const std::array<double, 3> to = toModel(worldToModel, farPoint);
    double t = 0;
    if (model.picker->intersect(from.data(), to.data(), t) && t < nearest)
    {
      nearest = t;
      name = &model.name;
    }
  }
  return name ? *name : std::string();
}

void PointerNames::Execute(vtkObject*, unsigned long eventId, void* callData)
{
  switch (eventId)
  {
    case vtkCommand::TimerEvent:
      if (callData && this->Timer && *static_cast<int*>(callData) == this->Timer)
      {
        this->Timer = 0;
        this->onRest();
      }
      break;
    case vtkCommand::MouseMoveEvent:
      if (this->ButtonHeld)
      {
        break;
      }
      if (this->Label->GetVisibility())
      {
        this->hide();
        this->Interactor->Render();
      }
      this->restart();
      break;
    case vtkCommand::LeftButtonPressEvent:
    case vtkCommand::MiddleButtonPressEvent:
    case vtkCommand::RightButtonPressEvent:
      // No render of ours: the drag renders, and so does a release in place.
      this->ButtonHeld = true;
      this->stop();
      this->hide();
      break;
    case vtkCommand::LeftButtonReleaseEvent:
    case vtkCommand::MiddleButtonReleaseEvent:
    case vtkCommand::RightButtonReleaseEvent:
      this->ButtonHeld = false;
      this->restart();
      break;
    case vtkCommand::LeaveEvent:
      this->stop();
      if (this->Label->GetVisibility())
      {
        this->hide();
        this->Interactor->Render();
      }
      break;
    default:
      // Wheel and keys: the view or the display mode may change under the
      // pointer, and a picture (F12) is saved without the name. What the
      // key does renders; the name comes back after a rest.
      this->hide();
      if (!this->ButtonHeld)
      {
        this->restart();
      }
      break;
  }
}

void PointerNames::restart()
{
  this->stop();
  const int* position = this->Interactor->GetEventPosition();
  this->RestPosition[0] = position[0];
  this->RestPosition[1] = position[1];
  this->Timer = this->Interactor->CreateOneShotTimer(restMilliseconds);
}

void PointerNames::stop()
{
  if (this->Timer)
  {
    this->Interactor->DestroyTimer(this->Timer);
    this->Timer = 0;
  }
}

void PointerNames::hide()
{
  this->Label->SetVisibility(0);
}

void PointerNames::onRest()
{
  // Until the trees built on their thread are there, the pointer is
  // looked at again a little later rather than the window held waiting.
  if (this->Building.valid() &&
    this->Building.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
  {
    this->Timer = this->Interactor->CreateOneShotTimer(restMilliseconds / 4);
    return;
  }
  const int x = this->RestPosition[0];
  const int y = this->RestPosition[1];
  bool covered = false;
  for (vtkProp* cover : this->Covers)
  {
    covered = covered || cover->GetVisibility();
  }
  const std::string name = covered ? std::string() : this->nameAt(x, y);
  if (name.empty())
  {
    if (this->Label->GetVisibility())
    {
      this->hide();
      this->Interactor->Render();
    }
    return;
  }

  // The view's right and upper edges: the window's, unless it shows several.
  const int* size = this->Renderer->GetRenderWindow()->GetSize();
  const double* viewport = this->Renderer->GetViewport();
  vtkTextProperty* text = this->Label->GetTextProperty();
  const bool left = x + offset[0] + roomNeeded[0] > viewport[2] * size[0];
  const bool below = y + offset[1] + roomNeeded[1] > viewport[3] * size[1];
  text->SetJustification(left ? VTK_TEXT_RIGHT : VTK_TEXT_LEFT);
  text->SetVerticalJustification(below ? VTK_TEXT_TOP : VTK_TEXT_BOTTOM);
  this->Label->SetDisplayPosition(left ? x - offset[0] : x + offset[0] + (below ? arrowWidth : 0),
    below ? y - offset[1] : y + offset[1]);
  this->Label->SetInput(name.c_str());
  this->Label->SetVisibility(1);
  this->Interactor->Render();
}

vtkSmartPointer<PointerNames> attachPointerNames(vtkRenderWindowInteractor* interactor,
  vtkRenderer* renderer, const Dataset& dataset, const std::vector<vtkSmartPointer<vtkActor>>& models)
{
  vtkNew<PointerNames> names;
  for (std::size_t m = 0; m < dataset.models.size(); ++m)
  {
    names->addModel(models[m], dataset.models[m].name);
  }
  names->attach(interactor, renderer);
  return names;
}
}
