#include "CommandLine.h"
#include "DisplayCheck.h"
#include "Scene.h"

#include <iostream>

int main(int argc, char* argv[])
{
  if (const std::optional<int> status = pexora::applyCommandLine(argc, argv))
  {
    return *status;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraCore: no display to open a window on (" << pexora::displayProblem()
              << "); see README for pictures without a display" << std::endl;
    return 1;
  }

  pexora::Scene scene = pexora::buildScene(pexora::WindowOpening::WhileLoading);
  if (scene.quitWhileLoading)
  {
    return 0;
  }
  pexora::showFirstFrame(scene);
  pexora::startFigures(scene);
  // The decimated copies come in while the event loop runs.
  scene.levelOfDetail->follow(scene.interactor);
  scene.pointerNames->prepare();
  scene.interactor->Start();
  return 0;
}
