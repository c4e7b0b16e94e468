#include "FiguresWork.h"

#include "BackgroundPriority.h"
#include "FiguresPanel.h"

#include <vtkInteractorObserver.h>
#include <vtkRenderWindowInteractor.h>

#include <exception>
#include <iostream>
#include <utility>

namespace pexora
{
namespace
{
// How often the event loop looks for the figures: the panel shows them at
// most this late, and a tick costs nothing otherwise.
constexpr unsigned long tickMilliseconds = 100;
}

void FiguresWork::start(ModelsSource models, const std::vector<std::string>& barrelNames,
  const FiguresEntry& entry, FiguresPanel* panel, vtkRenderWindowInteractor* interactor)
{
  this->Panel = panel;
  this->Interactor = interactor;

  measure::DatasetFigures cached;
  if (entry.read(cached, barrelNames))
  {
    panel->showFigures(cached);
    return;
  }

  this->Computed = std::make_shared<Result>();
  this->Computed->source = std::move(models);
  this->Thread = std::thread([result = this->Computed, entry] {
    runInBackground();
    try
    {
      const Models meshes = result->source();
      result->figures = measure::measureDataset(meshes.control, meshes.deprived, meshes.barrels);
      entry.write(result->figures);
    }
    catch (const std::exception& failure)
    {
      result->problem = failure.what();
    }
    result->done = true;
  });

  // Observed on the style rather than on the interactor: while a mouse button
  // is held the style has the focus and would take every tick itself, and its
  // own OnTimer, meant for its own timers, would act on them. With an
  // observer of its timer events it hands them on instead.
  this->TimerId = interactor->CreateOneShotTimer(tickMilliseconds);
  if (vtkInteractorObserver* style = interactor->GetInteractorStyle())
  {
    style->AddObserver(vtkCommand::TimerEvent, this);
  }
}

// A new one-shot timer for each tick until the figures are there, so that no
// timer is left afterwards: VTK 9.1's X interactor crashes when a timer is
// destroyed from its own tick.
void FiguresWork::Execute(vtkObject*, unsigned long, void* callData)
{
  if (!callData || *static_cast<int*>(callData) != this->TimerId || !this->Computed)
  {
    return;
  }
  if (!this->Computed->done)
  {
    this->TimerId = this->Interactor->CreateOneShotTimer(tickMilliseconds);
    return;
  }
  this->finish();
}

void FiguresWork::finish()
{
  this->Thread.join();
  if (this->Computed->problem.empty())
  {
    this->Panel->showFigures(this->Computed->figures);
  }
  else
  {
    std::cerr << "Cannot compute the figures: " << this->Computed->problem << std::endl;
    this->Panel->showProblem(this->Computed->problem);
  }
  this->Computed.reset();
  if (this->Panel->shown() || (this->alsoShown && this->alsoShown()))
  {
    this->Interactor->Render();
  }
}

FiguresWork::~FiguresWork()
{
  if (this->Thread.joinable())
  {
    this->Thread.detach();
  }
}
}
