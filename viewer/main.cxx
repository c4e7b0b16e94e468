#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Scene.h"
#include "SideBySide.h"

#include <iostream>

int main(int argc, char* argv[])
{
  std::vector<pexora::ViewerDataset> viewed;
  if (const std::optional<int> status = pexora::applyCommandLine(argc, argv, viewed))
  {
    return *status;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraCore: no display to open a window on (" << pexora::displayProblem()
              << "); see README for pictures without a display" << std::endl;
    return 1;
  }
  if (viewed.size() > 1)
  {
    return pexora::runSideBySide(viewed);
  }

  const pexora::ViewerDataset& shown = viewed.front();
  pexora::Scene scene = pexora::buildScene(shown.dataset, shown.folder, pexora::WindowOpening::WhileLoading);
  if (scene.quitWhileLoading)
  {
    return 0;
  }
  // A volume of millions of triangles is its copy or box until the event
  // loop has built its buffers between input: the first frame does not
  // build them all at once.
  scene.levelOfDetail->stageFullDetail();
  // Input that arrives meanwhile is answered between the steps of the start.
  pexora::showFirstFrame(scene);
  scene.interactor->ProcessEvents();
  pexora::startFigures(scene);
  scene.interactor->ProcessEvents();
  // The decimated copies come in while the event loop runs.
  scene.levelOfDetail->follow(scene.interactor);
  scene.pointerNames->prepare();
  scene.interactor->Start();
  return 0;
}
