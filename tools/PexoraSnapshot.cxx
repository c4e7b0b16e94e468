// PexoraSnapshot: renders the viewer's scene offscreen, once per display mode,
// and writes one PNG per mode, then one of the top view (top-view.png). The
// modes are stepped through by real middle-button clicks and the top view is
// reached by a real t key, played into the viewer's own interactor, so the
// pictures are what a user of the viewer sees after each click or key.
//
// Usage: PexoraSnapshot [OUTPUT_FOLDER] [--size PIXELS]
// Run it in the folder that holds vrmlData/, like the viewer.

#include "DisplayCheck.h"
#include "EventPlayback.h"
#include "Scene.h"

#include <vtkImageResize.h>
#include <vtkNew.h>
#include <vtkPNGWriter.h>
#include <vtkWindowToImageFilter.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace
{
void writeFrame(vtkRenderWindow* window, int size, const std::string& path)
{
  vtkNew<vtkWindowToImageFilter> grabber;
  grabber->SetInput(window);
  grabber->ReadFrontBufferOff();
  grabber->ShouldRerenderOff();
  vtkNew<vtkImageResize> resize;
  resize->SetInputConnection(grabber->GetOutputPort());
  resize->SetOutputDimensions(size, size, 1);
  vtkNew<vtkPNGWriter> writer;
  writer->SetInputConnection(resize->GetOutputPort());
  writer->SetFileName(path.c_str());
  writer->Write();
}
}

int main(int argc, char* argv[])
{
  std::filesystem::path folder = "snapshots";
  int size = 800;
  for (int i = 1; i < argc; ++i)
  {
    const std::string argument = argv[i];
    if (argument == "--size" && i + 1 < argc)
    {
      size = std::atoi(argv[++i]);
    }
    else if (!argument.empty() && argument[0] != '-')
    {
      folder = argument;
    }
    else
    {
      std::cerr << "Usage: PexoraSnapshot [OUTPUT_FOLDER] [--size PIXELS]" << std::endl;
      return 2;
    }
  }
  if (size < 16 || size > 4096)
  {
    std::cerr << "PexoraSnapshot: --size must be between 16 and 4096" << std::endl;
    return 2;
  }
  if (!pexora::displayAvailable())
  {
    std::cerr << "PexoraSnapshot: no X server to render on (" << pexora::displayProblem()
              << "); VTK needs one even offscreen: run it under xvfb-run -a" << std::endl;
    return 1;
  }
  std::filesystem::create_directories(folder);

  pexora::Scene scene = pexora::buildScene();
  scene.window->SetOffScreenRendering(1);
  pexora::showFirstFrame(scene);

  for (size_t mode = 0; mode < pexora::displayModes.size(); ++mode)
  {
    if (mode > 0)
    {
      pexora::playEvents(scene.interactor, pexora::middleClickEvents);
      scene.window->Render();
    }
    const std::filesystem::path file = folder / ("mode-" + std::to_string(mode) + ".png");
    writeFrame(scene.window, size, file.string());
    std::cout << "Wrote " << file.string() << ": " << pexora::displayModes[mode].label << std::endl;
  }

  // Back to the start-up mode, then t, as from the viewer's first frame.
  pexora::playEvents(scene.interactor,
    std::string(pexora::middleClickEvents) + "KeyPressEvent 400 400 0 116 1 t\n"
                                             "CharEvent 400 400 0 116 1 t\n"
                                             "KeyReleaseEvent 400 400 0 116 1 t\n");
  scene.window->Render();
  const std::filesystem::path topView = folder / "top-view.png";
  writeFrame(scene.window, size, topView.string());
  std::cout << "Wrote " << topView.string() << ": top view" << std::endl;
  return 0;
}
