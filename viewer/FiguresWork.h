#ifndef PEXORA_FIGURES_WORK_H
#define PEXORA_FIGURES_WORK_H

#include "Figures.h"
#include "FiguresEntry.h"

#include <vtkCommand.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class vtkRenderWindowInteractor;

namespace pexora
{
class FiguresPanel;

// Gives the dataset's figures to the figures panel without holding up the
// event loop: at once from the geometry cache when it has them, else computed
// on a thread of their own and then written into the cache. The models are
// turned into meshes on that thread too, and only when the cache lacks the
// figures: at 10 million triangles a volume the turning alone held the loop
// for seconds. The event loop looks for them on an interactor timer and draws
// the panel again if it is shown.
class FiguresWork : public vtkCommand
{
public:
  static FiguresWork* New() { return new FiguresWork; }

  struct Models
  {
    measure::NamedMesh control;
    measure::NamedMesh deprived;
    std::vector<measure::NamedMesh> barrels;
  };

  // Gives the models, called once on the work's thread: it may only read
  // geometry that nothing changes meanwhile.
  using ModelsSource = std::function<Models()>;

  // The panel and the interactor are not owned; both outlive the work.
  void start(ModelsSource models, const std::vector<std::string>& barrelNames,
    const FiguresEntry& entry, FiguresPanel* panel, vtkRenderWindowInteractor* interactor);
  bool computing() const { return this->Thread.joinable(); }
  // Whether something other than the panel shows the figures now, so that
  // their coming is drawn.
  std::function<bool()> alsoShown;

  // The timer's tick.
  void Execute(vtkObject* caller, unsigned long eventId, void* callData) override;

protected:
  // Quitting while the figures are computed does not wait for them: the
  // thread owns everything it touches and is left to end on its own.
  ~FiguresWork() override;

private:
  struct Result
  {
    // Kept here, so that it is let go on the loop's thread once the work is
    // joined.
    ModelsSource source;
    std::atomic<bool> done{ false };
    measure::DatasetFigures figures;
    std::string problem;
  };

  void finish();

  std::shared_ptr<Result> Computed;
  std::thread Thread;
  FiguresPanel* Panel = nullptr;
  vtkRenderWindowInteractor* Interactor = nullptr;
  int TimerId = 0;
};
}

#endif
